// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/codermodel.h"
#include "lab/amplitudeplot.h"
#include "toolkit/palette.h"

#include <QColor>
#include <QPoint>
#include <QString>

class Canvas;

// Geometry and drawing of the coding tab's weighing: the red path over the amplitude plot's
// search tree and the zoomed plot of the sample's segment. Coordinates are the plots' pixels.
namespace codingdraw
{

// The sample line's red, which the path, the decided digits and the sample's label share.
inline const QColor kRed = amplitudeplot::sampleColor();
inline const QColor kBlue = colours::kBlue;
inline const QColor kTeal = colours::kTeal;

// Where the digit decided in segment cycle 1..3 goes: over the blue label "1" or "0" of the branch
// that the decision selects at the trial node (column x = 40 * cycle + 40, row `row`). The "1"
// always marks the branch away from zero, so on the negative half it lies below the node.
QPoint segmentDigitPos(int cycle, int row, int p1, int digit);
// Where the four-digit code P1..P4 of the segment's end node stands. Segment 0's two end nodes
// share the zero row, so its codes are placed apart.
QPoint segmentCodePos(int segment, int p1, int endRow);

// The zoomed plot: the segment's 16 quantisation levels, 15 pixels each, level L at y = 300 - 15L.
constexpr int kLevelBase = 300;
constexpr int kLevelPixels = 15;
constexpr int kOverloadOffset = 252; // just above the upper boundary
// The sample's offset above the lower boundary in pixels (ties to even), 252 for an overload.
int sampleOffset(double sample, int segment, int quantStep);
// The offset of the sample's label: lifted clear of the two boundary texts.
int labelOffset(int offset);

// The weighing bar of level cycle 4..7 (CycleCount after its increment): from the levels already
// accepted in P5..P(cycle) up by the trial bit's weight, each cycle's bar 40 pixels further right.
struct Bar {
    int x1, y1, x2, y2;
};
Bar weighingBar(int cycle, const CoderModel &model);

// Drawing on the zoomed plot. The canvas keeps its pen, brush and font colour as the last call left
// them, as the narration expects.
// The whole plot of the level stage's start: axes, ticks, boundary texts, the sample and its label,
// the formula with its first line.
void drawLevelPlot(Canvas &canvas, int segment, int offset, const QString &magnitudeText,
                   const QString &formula);
void drawSampleLine(Canvas &canvas, int offset);
void drawBar(Canvas &canvas, const Bar &bar, const QColor &color);
void writeFormula(Canvas &canvas, const QString &text, bool eraseFirst);

} // namespace codingdraw
