#pragma once

#include "toolkit/canvas.h"

#include <QRegion>
#include <QWidget>

// A picture control: shows its Canvas at the top left. When transparent, the pixels that have the
// colour of the bitmap's bottom-left pixel are not painted, so whatever lies below shows through.
// On a screen with more than one device pixel per pixel it shows the canvas's finer rendering, so
// its lines and text are as sharp as the rest of the window.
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

    // Replaces the picture (e.g. loaded artwork); the bitmap keeps the given size. A source draws
    // the picture afresh for a finer screen; without one the bitmap is enlarged there.
    void setPicture(const QImage &image, Canvas::PictureSource source = {});

    void setTransparent(bool transparent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Canvas m_canvas;
    bool m_transparent = false;
    Canvas::Rendering m_finer;
    QImage m_masked;
    QRegion m_shown; // the pixels not of the key colour, at one device pixel per pixel
    qint64 m_maskedKey = -1;
    bool m_maskedBlank = false; // every pixel of the masked copy is see-through
};
