// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lab/codingframe.h"

class PictureBox;
class QPlainTextEdit;

// Draws a coding frame into the lab window's narration box, amplitude plot and level plot. It keeps
// nothing of its own: each frame is drawn whole.
class CodingView
{
public:
    CodingView(QPlainTextEdit *narrationBox, PictureBox *plot, PictureBox *levelPlot);

    void draw(const CodingFrame &frame);

private:
    void drawPlot(const CodingFrame &frame);
    void drawLevelPlot(const CodingFrame &frame);

    QPlainTextEdit *m_narrationBox;
    PictureBox *m_plot;
    PictureBox *m_levelPlot;
};
