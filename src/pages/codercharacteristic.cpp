// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Figure 1: the amplitude characteristic of the coder, with a magnifying inset over its start.

#include "pages/characteristicaxes.h"
#include "pages/figurepaint.h"
#include "pages/theoryfigures.h"
#include "toolkit/palette.h"

#include <QPainter>

#include <algorithm>

namespace theoryfigures
{

namespace
{

using namespace characteristicaxes;
using namespace figurepaint;
using colours::kBlack;

constexpr int kWidth = 433;
constexpr int kHeight = 374;

// The signal across in у.е., the level up.
const PlotFrame kPlot{QPointF(212, 186), 180.0 / 2048, 148.0 / 128};

void drawAxesAndNames(QPainter &p)
{
    drawAxes(p, kPlot, 14, kWidth - 8, kHeight - 36, 8);
    uLabel(p, QPointF(kWidth - 30, kPlot.origin.y() - 8), QStringLiteral("вх"), 15);
    drawLevelName(p, QPointF(kPlot.origin.x() + 8, 18));
    drawOriginZero(p, kPlot);
}

// The signal ticks carry their values below the axis, every other one a line lower so that
// neighbours do not touch; the level ticks carry theirs beside the axis.
void drawTicks(QPainter &p)
{
    for (int sgn : {-1, 1}) {
        int row = 0;
        for (int u : kLimitTicks) {
            const QPointF t = kPlot.at(sgn * u, 0);
            drawTick(p, t, true);
            limitLabel(p, t + QPointF(0, 13 + 13 * (row % 2)), limitCoefficient(sgn, u), 12);
            ++row;
        }
        for (int n : kLevelTicks) {
            const QPointF t = kPlot.at(0, sgn * n);
            drawTick(p, t, false);
            p.setFont(textSerif(12));
            if (sgn > 0)
                textAt(p, t + QPointF(-6, 0), QString::number(n), Qt::AlignRight | Qt::AlignVCenter);
            else
                textAt(p, t + QPointF(6, 0), signedLevel(sgn, n), Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
}

// A broken line through the segment boundaries.
void drawCurve(QPainter &p)
{
    QPolygonF curve;
    for (int n = -128; n <= 128; n += 16)
        curve << kPlot.at(n < 0 ? -levelBoundary(-n) : levelBoundary(n), n);
    p.setPen(QPen(kBlack, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(curve);
}

// Beside each segment of the positive half, the small ones stacked on the right with leaders so
// that they stay legible.
void drawSegmentNames(QPainter &p)
{
    p.setPen(QPen(kBlack, 1));
    for (int seg = 0; seg < 8; ++seg) {
        const int n0 = seg * 16;
        const QPointF a = kPlot.at(levelBoundary(n0), n0);
        const QPointF b = kPlot.at(levelBoundary(n0 + 16), n0 + 16);
        const QPointF mid = (a + b) / 2;
        QPointF label(kPlot.origin.x() + 52, mid.y() + (seg == 0 ? 1 : 5));
        if (seg >= 6)
            label = QPointF(mid.x() + 6, mid.y() + 18);
        p.setPen(QPen(kBlack, 1));
        if (label.x() - mid.x() > 14)
            p.drawLine(mid, label + QPointF(-2, -5));
        p.setPen(kBlack);
        segmentLabel(p, label, seg, 15);
    }
}

// The magnifying inset: the start of the characteristic, up to 48 у.е. and level 40, with its
// staircase of quantisation levels: segments l0, l1 and the first half of l2.
constexpr int kInsetU = 48;
constexpr int kInsetN = 40;
const QPointF kLensCentre(95, 95);
constexpr qreal kLensRadius = 72;
const QRectF kInsetBox(kLensCentre.x() - 46, kLensCentre.y() - 48, 100, 100);

QPointF insetAt(qreal u, qreal n)
{
    return QPointF(kInsetBox.left() + u * kInsetBox.width() / kInsetU,
                   kInsetBox.bottom() - n * kInsetBox.height() / kInsetN);
}

// The source region circled on the main plot, the lens' rays and the lens itself.
void drawLens(QPainter &p)
{
    const QPointF c = kLensCentre;
    const qreal r = kLensRadius;
    const QRectF src(kPlot.at(0, kInsetN).x() - 3, kPlot.at(0, kInsetN).y() - 3,
                     kPlot.at(kInsetU, 0).x() - kPlot.origin.x() + 6,
                     kPlot.at(0, 0).y() - kPlot.at(0, kInsetN).y() + 6);
    p.setPen(QPen(kBlack, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(src);
    p.drawLine(QPointF(src.left(), src.top()), QPointF(c.x() + r * 0.6, c.y() - r * 0.8));
    p.drawLine(QPointF(src.left(), src.bottom()), QPointF(c.x() + r * 0.85, c.y() + r * 0.53));
    p.setBrush(Qt::white);
    p.setPen(QPen(kBlack, 1.5));
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
}

// The inset's axes, with guides and values at the ends of segments 0 and 1.
void drawInsetAxes(QPainter &p)
{
    p.setPen(QPen(kBlack, 1));
    arrowLine(p, insetAt(0, 0) + QPointF(-4, 0), insetAt(kInsetU, 0) + QPointF(12, 0), 6, 2.5);
    arrowLine(p, insetAt(0, 0) + QPointF(0, 4), insetAt(0, kInsetN) + QPointF(0, -12), 6, 2.5);
    p.setPen(dottedPen());
    for (int n : {16, 32}) {
        p.drawLine(insetAt(0, n), insetAt(levelBoundary(n), n));
        p.drawLine(insetAt(levelBoundary(n), 0), insetAt(levelBoundary(n), n));
    }
    p.setPen(kBlack);
    p.setFont(textSerif(10));
    for (int n : {16, 32}) {
        textAt(p, insetAt(levelBoundary(n), 0) + QPointF(0, 11), QString::number(levelBoundary(n)),
               Qt::AlignHCenter);
        textAt(p, insetAt(0, n) + QPointF(-3, 0), QString::number(n), Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Level n holds from its lower boundary to the next one.
void drawStaircase(QPainter &p)
{
    QPolygonF stairs;
    stairs << insetAt(0, 0);
    for (int n = 0; levelBoundary(n) < kInsetU; ++n) {
        const qreal u0 = levelBoundary(n);
        const qreal u1 = std::min<qreal>(levelBoundary(n + 1), kInsetU);
        stairs << insetAt(u0, n) << insetAt(u1, n);
        if (levelBoundary(n + 1) < kInsetU)
            stairs << insetAt(u1, n + 1);
    }
    p.setPen(QPen(kBlack, 1.2));
    p.drawPolyline(stairs);
    for (int seg = 0; seg < 3; ++seg) {
        const qreal u = (levelBoundary(seg * 16) + std::min(levelBoundary(seg * 16 + 16), kInsetU)) / 2.0;
        const qreal n = seg * 16 + (seg < 2 ? 8 : 4);
        segmentLabel(p, insetAt(u, n) + QPointF(seg == 2 ? -2 : 5, seg == 2 ? 18 : 12), seg, 13);
    }
}

} // namespace

QImage coderCharacteristic(qreal ratio)
{
    QImage img = blank(kWidth, kHeight, ratio);
    QPainter p(&img);
    beginPainter(p);
    drawGuides(p, kPlot, false);
    drawAxesAndNames(p);
    drawTicks(p);
    drawCurve(p);
    drawSegmentNames(p);
    drawLens(p);
    drawInsetAxes(p);
    drawStaircase(p);
    caption(p, kWidth, kHeight - 8, QStringLiteral("Рис. 1. Амплитудная характеристика кодера"));
    return img;
}

} // namespace theoryfigures
