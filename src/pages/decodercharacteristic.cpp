// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Figure 2: the amplitude characteristic of the decoder.

#include "pages/characteristicaxes.h"
#include "pages/figurepaint.h"
#include "pages/theoryfigures.h"
#include "toolkit/palette.h"

#include <QFontMetricsF>
#include <QPainter>

namespace theoryfigures
{

namespace
{

using namespace characteristicaxes;
using namespace figurepaint;
using colours::kBlack;

constexpr int kWidth = 396;
constexpr int kHeight = 421;

// The level across, the output signal up in у.е.
const PlotFrame kPlot{QPointF(196, 205), 160.0 / 128, 182.0 / 2048};

void drawAxesAndNames(QPainter &p)
{
    drawAxes(p, kPlot, 10, kWidth - 8, kHeight - 30, 6);
    uLabel(p, QPointF(kPlot.origin.x() + 8, 16), QStringLiteral("вых"), 15);
    drawLevelName(p, QPointF(kWidth - 18, kPlot.origin.y() - 8));
    drawOriginZero(p, kPlot);
}

// The signal ticks carry their values outside the curve's quadrant; the level ticks below the
// axis on the right and above it on the left, the middle one shifted off the curve.
void drawTicks(QPainter &p)
{
    for (int sgn : {-1, 1}) {
        for (int u : kLimitTicks) {
            const QPointF t = kPlot.at(0, sgn * u);
            drawTick(p, t, false);
            const QString coef = limitCoefficient(sgn, u);
            const qreal w =
                QFontMetricsF(textSerif(12)).horizontalAdvance(coef) + uLabelWidth(QStringLiteral("огр"), 12);
            limitLabel(p, t + QPointF(sgn > 0 ? -(w / 2 + 6) : (w / 2 + 6), 0), coef, 12);
        }
        for (int n : kLevelTicks) {
            const QPointF t = kPlot.at(sgn * n, 0);
            drawTick(p, t, true);
            p.setFont(textSerif(12));
            const qreal dy = sgn > 0 ? (n == 112 ? 27 : 15) : (n == 112 ? -18 : -6);
            textAt(p, t + QPointF(0, dy), signedLevel(sgn, n), Qt::AlignHCenter);
        }
    }
}

// The decoder's output levels joined level by level.
void drawCurve(QPainter &p)
{
    QPolygonF curve;
    for (int n = -127; n <= 127; ++n)
        curve << kPlot.at(n, n < 0 ? -decodedLevel(-n) : decodedLevel(n));
    p.setPen(QPen(kBlack, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(curve);
}

// The first five segments are too short to name beside the curve: their names stand in a row
// above the axis with leaders.
void drawSegmentNames(QPainter &p)
{
    p.setPen(QPen(kBlack, 1));
    for (int seg = 0; seg < 8; ++seg) {
        const QPointF a = kPlot.at(seg * 16, decodedLevel(seg * 16));
        const QPointF b = kPlot.at(seg * 16 + 15, decodedLevel(seg * 16 + 15));
        const QPointF mid = (a + b) / 2;
        QPointF label = seg < 5    ? QPointF(mid.x() - 5, kPlot.origin.y() - 27)
                        : seg == 5 ? QPointF(mid.x() + 8, mid.y() + 14)
                                   : QPointF(mid.x() - 24, mid.y() + 4);
        if (seg < 5) {
            p.setPen(QPen(kBlack, 1));
            p.drawLine(mid + QPointF(0, -3), label + QPointF(4, 4));
            p.setPen(kBlack);
        }
        segmentLabel(p, label, seg, 15);
    }
}

} // namespace

QImage decoderCharacteristic(qreal ratio)
{
    QImage img = blank(kWidth, kHeight, ratio);
    QPainter p(&img);
    beginPainter(p);
    drawGuides(p, kPlot, true);
    drawAxesAndNames(p);
    drawTicks(p);
    drawCurve(p);
    drawSegmentNames(p);
    caption(p, kWidth, kHeight - 8, QStringLiteral("Рис. 2. Амплитудная характеристика декодера"));
    return img;
}

} // namespace theoryfigures
