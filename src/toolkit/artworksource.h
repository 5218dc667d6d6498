// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// Where the drawings under content/ are drawn from, the one place the builds differ in it: with
// Qt Svg (Linux) it draws the SVG files themselves; the Qt for Windows built here has no Qt Svg,
// so that build plays back what the host's Qt Svg recorded of them while the program was built
// (tools/ikmartwork): the icons and glyphs as vector pictures, the title page as its pixels at
// the device pixel ratios screens use, the header's lines drawn over it.
namespace artworksource
{

// A line of the title page's header, centred on the page; its baseline at y.
struct HeaderLine {
    QString text;
    qreal y = 0;
    qreal size = 0;
    bool bold = false;   // the institution's lines, bold in the page's light colour
    bool italic = false; // the department's, italic in its paler blue
};

// The drawing `path` (":/content/<name>.svg") drawn to fill `target`, antialiased.
void draw(QPainter &painter, const QString &path, const QRectF &target);

// The title page of the drawing `source` with `header` in place of the file's header lines, of
// `size` pixels with `ratio` device pixels to each, over `ground`.
QImage titlePage(const QByteArray &source, const QList<HeaderLine> &header, const QSize &size,
                 const QColor &ground, QImage::Format format, qreal ratio);

} // namespace artworksource
