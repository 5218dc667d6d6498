// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/characteristicaxes.h"

#include "coder/quantisation.h"
#include "pages/figurepaint.h"
#include "pages/theoryfigures.h"
#include "toolkit/palette.h"

#include <QPainter>

#include <algorithm>

namespace characteristicaxes
{

using namespace figurepaint;

// Supplies the levels, label texts and line work that both characteristic figures build on.
// levelReached turns a marked signal into its level through the code book, and drawGuides uses it
// to end the guides on the curve. Plot values become pixels through PlotFrame::at. The painter's
// state is shared: drawGuides leaves the dotted pen set and drawAxes puts a solid one back, while
// drawTick draws with whatever pen is current, so ticks belong after the axes.
int levelReached(int u)
{
    // Level 128 is one more than the seven bits P2 to P8 can express, so it cannot come from a
    // code word.
    if (u >= coder::kLimit)
        return 128;
    // Below the threshold the level reached is the magnitude of the word the coder gives.
    return std::max(0, quantisation::CodeBook::instance().code(u).code());
}

QString limitCoefficient(int sign, int u)
{
    // For 2048 with a negative sign only the minus remains, which then stands directly before the
    // U.
    return (sign < 0 ? minus() : QString()) + (u == 512    ? QStringLiteral("0,25")
                                               : u == 1024 ? QStringLiteral("0,5")
                                                           : QString());
}

QString signedLevel(int sign, int n)
{
    return (sign < 0 ? minus() : QString()) + QString::number(n);
}

void drawGuides(QPainter &p, const PlotFrame &frame, bool levelsAcross)
{
    p.setPen(dottedPen());
    for (int sgn : {-1, 1}) {
        for (int u : kLimitTicks) {
            // The sign goes onto both coordinates, which mirrors the guides through the origin. In
            // either layout the two lines meet at the curve's point for u.
            const int n = levelReached(u);
            if (levelsAcross) {
                p.drawLine(frame.at(0, sgn * u), frame.at(sgn * n, sgn * u));
                p.drawLine(frame.at(sgn * n, 0), frame.at(sgn * n, sgn * u));
            } else {
                p.drawLine(frame.at(sgn * u, 0), frame.at(sgn * u, sgn * n));
                p.drawLine(frame.at(0, sgn * n), frame.at(sgn * u, sgn * n));
            }
        }
    }
}

void drawAxes(QPainter &p, const PlotFrame &frame, qreal left, qreal right, qreal bottom, qreal top)
{
    p.setPen(QPen(colours::kBlack, 1));
    arrowLine(p, QPointF(left, frame.origin.y()), QPointF(right, frame.origin.y()));
    arrowLine(p, QPointF(frame.origin.x(), bottom), QPointF(frame.origin.x(), top));
}

void drawLevelName(QPainter &p, const QPointF &baseline)
{
    p.setFont(textSerif(15, true));
    p.drawText(baseline, QStringLiteral("n"));
}

void drawOriginZero(QPainter &p, const PlotFrame &frame)
{
    p.setFont(textSerif(12));
    p.drawText(QPointF(frame.origin.x() - 11, frame.origin.y() + 13), QStringLiteral("0"));
}

void drawTick(QPainter &p, const QPointF &at, bool horizontalAxis)
{
    if (horizontalAxis)
        p.drawLine(at + QPointF(0, -3), at + QPointF(0, 3));
    else
        p.drawLine(at + QPointF(-3, 0), at + QPointF(3, 0));
}

} // namespace characteristicaxes
