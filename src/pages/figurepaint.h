// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QString>

class QPainter;

// The small drawing steps every theory figure is made of: a white sheet, black ink without
// antialiasing (the figures are 16-colour pictures: black on white, a few lines red), text
// anchored by a point, arrows, the "U with an index" axis names and the figure caption.
namespace figurepaint
{

QFont sansFont(int pixelSize, bool bold = false);
QFont textSerif(int pixelSize, bool italic = false);
// The font as the figures draw it: without antialiasing, so no glyph leaves a grey edge.
QFont inkFont(QFont font);

// A white sheet of the figure's size in pixels, with `ratio` device pixels to each: a painter on it
// draws in the figure's pixels.
QImage blank(int w, int h, qreal ratio = 1);
// Black ink of one pixel, without antialiasing for shapes and text.
void beginPainter(QPainter &p);

// Text anchored by a point: align picks which side of the text touches the point (the baseline
// unless AlignVCenter or AlignTop is given).
void textAt(QPainter &p, const QPointF &pt, const QString &text, Qt::Alignment align);

// A filled arrow head at tip, pointing away from `from`; the line stops short under the head.
void arrowHead(QPainter &p, const QPointF &tip, const QPointF &from, qreal length = 8, qreal halfWidth = 3);
void arrowLine(QPainter &p, const QPointF &from, const QPointF &to, qreal length = 8, qreal halfWidth = 3);

// The x and y names of figures 1 and 2: an italic U with an upright index.
void uLabel(QPainter &p, const QPointF &baseline, const QString &index, int px);
qreal uLabelWidth(const QString &index, int px);
// A "0,25Uогр" tick value centred on a point: coefficient upright, U italic, огр as its index.
void limitLabel(QPainter &p, const QPointF &center, const QString &coefficient, int px);
// A segment name: italic l with the segment number as its index.
void segmentLabel(QPainter &p, const QPointF &baseline, int n, int px);
// The figure's caption, centred under it.
void caption(QPainter &p, int w, int baselineY, const QString &text);

// Black dots for guide lines.
QPen dottedPen();

QString minus();
QString dot();

} // namespace figurepaint
