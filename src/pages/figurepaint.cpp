// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/figurepaint.h"

#include "toolkit/fonts.h"
#include "toolkit/palette.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <cmath>

namespace figurepaint
{

using colours::kBlack;

// Provides the fonts, blank images, arrows and labels from which the figures are drawn, with
// smoothing switched off for both lines and text. Coordinates are logical pixels; blank alone
// deals with the device ratio. The label functions set their own fonts and leave the last one on
// the painter, whereas textAt measures and draws with the font already set, so callers choose it
// first.
QFont sansFont(int pixelSize, bool bold)
{
    return inkFont(fonts::sans(pixelSize, bold));
}

QFont textSerif(int pixelSize, bool italic)
{
    return inkFont(fonts::font(QStringLiteral("Times New Roman"), pixelSize, false, italic));
}

QFont inkFont(QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QImage blank(int w, int h, qreal ratio)
{
    // Rounding up keeps a fractional ratio from cutting off the last column: 377 at 1.25 is 471.25
    // and becomes 472. The device pixel ratio set next lets painting go on in logical units.
    QImage img(qCeil(w * ratio), qCeil(h * ratio), QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::white);
    return img;
}

void beginPainter(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setPen(QPen(kBlack, 1));
}

void textAt(QPainter &p, const QPointF &pt, const QString &text, Qt::Alignment align)
{
    const QFontMetricsF fm(p.font());
    const qreal w = fm.horizontalAdvance(text);
    const qreal capTop = fm.capHeight();
    qreal x = pt.x();
    if (align & Qt::AlignHCenter)
        x -= w / 2;
    else if (align & Qt::AlignRight)
        x -= w;
    qreal y = pt.y(); // baseline by default (AlignBottom)
    // y grows downwards, so adding half the capital height centres capitals and digits on the
    // point; descenders are not counted.
    if (align & Qt::AlignVCenter)
        y += capTop / 2;
    else if (align & Qt::AlignTop)
        y += capTop;
    p.drawText(QPointF(x, y), text);
}

void arrowHead(QPainter &p, const QPointF &tip, const QPointF &from, qreal length, qreal halfWidth)
{
    const QPointF d = tip - from;
    const qreal len = std::hypot(d.x(), d.y());
    // Coinciding points give no direction, and the division below would be by zero.
    if (len == 0)
        return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    // With the tip at (10, 0), from at the origin, length 7 and half width 2.5, the base centre is
    // (3, 0) and the corners are (3, 2.5) and (3, -2.5).
    const QPointF base = tip - u * length;
    QPolygonF tri{tip, base + n * halfWidth, base - n * halfWidth};
    p.save();
    // The colour has to be read before the pen is replaced by NoPen, which loses it.
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawPolygon(tri);
    p.restore();
}

void arrowLine(QPainter &p, const QPointF &from, const QPointF &to, qreal length, qreal halfWidth)
{
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    // The shaft ends inside the head, 4.2 pixels short of the tip for length 7, so its square end
    // does not blunt the point.
    p.drawLine(from, to - d / len * (length * 0.6));
    arrowHead(p, to, from, length, halfWidth);
}

void uLabel(QPainter &p, const QPointF &baseline, const QString &index, int px)
{
    p.setFont(textSerif(px, true));
    p.drawText(baseline, QStringLiteral("U"));
    const qreal w = QFontMetricsF(p.font()).horizontalAdvance(QStringLiteral("U"));
    // Integer arithmetic truncates the index size: 15 gives 10.
    p.setFont(textSerif(px * 7 / 10));
    p.drawText(baseline + QPointF(w + 0.5, px * 0.24), index);
}

qreal uLabelWidth(const QString &index, int px)
{
    // Repeats the fonts and the 0.5 gap of uLabel; change both together, or limitLabel goes off
    // centre.
    return QFontMetricsF(textSerif(px, true)).horizontalAdvance(QStringLiteral("U")) + 0.5 +
           QFontMetricsF(textSerif(px * 7 / 10)).horizontalAdvance(index);
}

void limitLabel(QPainter &p, const QPointF &center, const QString &coefficient, int px)
{
    const QFont coefFont = textSerif(px);
    const qreal cw = QFontMetricsF(coefFont).horizontalAdvance(coefficient);
    const qreal total = cw + uLabelWidth(QStringLiteral("огр"), px);
    // An empty coefficient has no width, so the U with its index is then centred alone.
    const QPointF base(center.x() - total / 2, center.y() + px * 0.33);
    p.setFont(coefFont);
    p.drawText(base, coefficient);
    uLabel(p, base + QPointF(cw, 0), QStringLiteral("огр"), px);
}

void segmentLabel(QPainter &p, const QPointF &baseline, int n, int px)
{
    p.setFont(textSerif(px, true));
    p.drawText(baseline, QStringLiteral("l"));
    const qreal w = QFontMetricsF(p.font()).horizontalAdvance(QStringLiteral("l"));
    p.setFont(textSerif(px * 7 / 10));
    p.drawText(baseline + QPointF(w + 1, px * 0.24), QString::number(n));
}

void caption(QPainter &p, int w, int baselineY, const QString &text)
{
    p.setPen(kBlack);
    p.setFont(textSerif(13));
    textAt(p, QPointF(w / 2.0, baselineY), text, Qt::AlignHCenter | Qt::AlignBottom);
}

QPen dottedPen()
{
    QPen pen(kBlack, 1, Qt::CustomDashLine);
    // Dash lengths count in pen widths, so a wider pen would also stretch the pattern.
    pen.setDashPattern({2, 3});
    return pen;
}

QString minus()
{
    return QStringLiteral("\u2212");
}

QString dot()
{
    return QStringLiteral("\u00b7");
}

} // namespace figurepaint
