// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QString>

class QPainter;

// The axes, guides and ticks that figures 1 and 2 share. Figure 1 puts the signal (у.е.) across
// and the quantisation level up, figure 2 the other way round; both are symmetric about the origin.
namespace characteristicaxes
{

// Where a plot value stands in the picture: the origin and the pixels per unit of each axis,
// y growing upwards.
struct PlotFrame {
    QPointF origin;
    qreal kx = 1;
    qreal ky = 1;
    QPointF at(qreal x, qreal y) const { return QPointF(origin.x() + x * kx, origin.y() - y * ky); }
};

// The signals the guides and ticks mark: a quarter, a half and the whole limiting threshold.
constexpr int kLimitTicks[] = {512, 1024, 2048};
// The levels marked on the level axis.
constexpr int kLevelTicks[] = {96, 112, 128};

// The highest level whose lower boundary the signal u (у.е.) reaches; 128 at the threshold.
int levelReached(int u);
// The tick value's coefficient of Uогр, signed: "0,25", "−0,5", "" (the threshold itself).
QString limitCoefficient(int sign, int u);
// A level number with a typographic minus below zero.
QString signedLevel(int sign, int n);

// Dotted guides from both axes to the points where the characteristic passes each marked
// signal, in both halves. levelsAcross: the levels are on the x axis (figure 2).
void drawGuides(QPainter &p, const PlotFrame &frame, bool levelsAcross);
// Both axes with arrow heads, in one-pixel ink: x from `left` to `right`, y from `bottom` up to `top`.
void drawAxes(QPainter &p, const PlotFrame &frame, qreal left, qreal right, qreal bottom, qreal top);
// The italic n that names the level axis, and the 0 at the origin.
void drawLevelName(QPainter &p, const QPointF &baseline);
void drawOriginZero(QPainter &p, const PlotFrame &frame);
// A tick of six pixels across the x axis (horizontalAxis) or the y axis.
void drawTick(QPainter &p, const QPointF &at, bool horizontalAxis);

} // namespace characteristicaxes
