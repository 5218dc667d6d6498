// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explorer/vectorchart.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

namespace vectorchart
{

// Draws a widget into an in-memory SVG document and names that format for callers.
QString suffix()
{
    return QStringLiteral("svg");
}

QString kind()
{
    return QStringLiteral("SVG");
}

QByteArray render(QWidget &view, const QString &title)
{
    // The inner block ends the painter first, then the generator and buffer, so the document is
    // finished before `bytes` is returned. The generator opens the buffer itself.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(view.size());
        svg.setViewBox(QRect(QPoint(0, 0), view.size()));
        svg.setTitle(title);
        QPainter painter(&svg);
        view.render(&painter);
    }
    return bytes;
}

} // namespace vectorchart
