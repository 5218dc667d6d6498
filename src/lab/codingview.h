// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/codingframe.h"

#include <QSize>

class Canvas;
class PictureBox;
class QPlainTextEdit;

// Draws a coding frame into the lab window's narration box, amplitude plot and level plot. It keeps
// nothing of its own: each frame is drawn whole.
class CodingView
{
public:
    CodingView(QPlainTextEdit *narrationBox, PictureBox *plot, PictureBox *levelPlot);

    void draw(const CodingFrame &frame);

    // The frame's amplitude plot and zoomed level plot, each drawn whole on a canvas of its size:
    // the window's pictures, or a page of the lab's report, so the two never differ.
    static constexpr QSize kPlotSize{313, 385};
    static constexpr QSize kLevelPlotSize{311, 385};
    static void drawPlot(Canvas &canvas, const CodingFrame &frame);
    static void drawLevelPlot(Canvas &canvas, const CodingFrame &frame);

private:
    QPlainTextEdit *m_narrationBox;
    PictureBox *m_plot;
    PictureBox *m_levelPlot;
};
