// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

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
        drawPictureWhenNeeded();
        update();
        return m_canvas;
    }
    // Reading draws a picture still waiting to be drawn, as painting would: its pixels are those
    // the control stands for from the start.
    const Canvas &canvas() const
    {
        const_cast<PictureBox *>(this)->drawPictureWhenNeeded();
        return m_canvas;
    }

    // Replaces the picture (e.g. loaded artwork), and one still waiting to be drawn; the bitmap keeps
    // the given size. A source draws the picture afresh for a finer screen; without one the bitmap
    // is enlarged there.
    void setPicture(const QImage &image, Canvas::PictureSource source = {});

    // A picture that `source` draws only when it is first needed: when the control is first
    // painted or its canvas is asked for, so a page of many pictures draws those that come into
    // view. With `seeThroughOnWhite`, a picture whose ground (its bottom-left pixel) is white is
    // shown transparent.
    void setPictureWhenNeeded(Canvas::PictureSource source, bool seeThroughOnWhite);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawPictureWhenNeeded();

    Canvas m_canvas;
    Canvas::PictureSource m_whenNeeded; // a picture not drawn yet
    bool m_seeThroughOnWhite = false;
    bool m_transparent = false;
    Canvas::Rendering m_finer;
    QImage m_masked;
    QRegion m_shown; // the pixels not of the key colour, at one device pixel per pixel
    qint64 m_maskedKey = -1;
    bool m_maskedBlank = false; // every pixel of the masked copy is see-through
};
