#pragma once

#include "toolkit/canvas.h"

#include <QWidget>

// A picture control: shows its Canvas at the top left. When transparent, the pixels that have the
// colour of the bitmap's bottom-left pixel are not painted, so whatever lies below shows through.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr, bool transparent = false);

    // Every drawing call goes through canvas(), so asking for it schedules a repaint.
    Canvas &canvas()
    {
        update();
        return m_canvas;
    }
    const Canvas &canvas() const { return m_canvas; }

    // Replaces the picture (e.g. loaded artwork); the bitmap keeps the given size.
    void setPicture(const QImage &image);

    void setTransparent(bool transparent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Canvas m_canvas;
    bool m_transparent = false;
    QImage m_masked;
    qint64 m_maskedKey = -1;
};
