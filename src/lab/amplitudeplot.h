// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/palette.h"

#include <QColor>
#include <QString>

class Canvas;

// The coding tab's amplitude plot on the 313 x 385 picture: axes, frame and grid in black, the
// binary search tree of the segment stage in blue with its bit labels and end codes, and the red
// line of the sample. The rows come from coder/plotrows.h, which the narration shares.
namespace amplitudeplot
{

inline QColor axisColor()
{
    return colours::kBlack;
}
inline QColor treeColor()
{
    return colours::kBlue;
}
inline QColor sampleColor()
{
    return colours::kRed;
}

// Text on both plots of the coding tab: MS Sans Serif, 11 pixels, on white.
void setTextStyle(Canvas &canvas, const QColor &color);

// The vertical caption beside the segment numbers: one character per line.
QString verticalCaption();

// Axes with their arrows, frame, the clock-cycle and segment grid.
void drawGrid(Canvas &canvas);
// The search tree of clock cycles 1 to 4.
void drawTree(Canvas &canvas);
// "1" / "0" beside every branch, then the four-bit codes of the sixteen end nodes.
void drawLabels(Canvas &canvas);
// Everything but the sample line, in the order the grid lies over that line.
void drawStatic(Canvas &canvas);
// The red sample line across the frame at the level's row.
void drawSampleLine(Canvas &canvas, double level);

} // namespace amplitudeplot
