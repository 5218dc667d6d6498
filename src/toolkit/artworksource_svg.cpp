// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/artworksource.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

namespace artworksource
{

// Loads and parses the drawing anew at each call, keeping nothing between calls. The antialiasing
// hint stays set on the caller's painter afterwards.
void draw(QPainter &painter, const QString &path, const QRectF &target)
{
    QSvgRenderer renderer(path);
    painter.setRenderHint(QPainter::Antialiasing, true);
    renderer.render(&painter, target);
}

QImage titlePage(const QByteArray &source, const QList<HeaderLine> &header, const QSize &size,
                 const QColor &ground, QImage::Format format, qreal ratio)
{
    QString svg = QString::fromUtf8(source);
    // The header group of the file holds the neutral lines; the given ones replace them.
    const QString open = QStringLiteral("<g id=\"header\"");
    // One past the end of the group's opening tag. The content runs to the first closing tag after
    // it, so the group must hold no nested group. A drawing without the group fails the check
    // below and is rendered as it stands.
    const qsizetype start = svg.indexOf(QLatin1Char('>'), svg.indexOf(open)) + 1;
    const qsizetype end = svg.indexOf(QStringLiteral("</g>"), start);
    if (start > 0 && end > start) {
        QString lines;
        for (const HeaderLine &line : header) {
            const QString style = line.bold ? QStringLiteral(" font-weight=\"bold\"")
                                            : QStringLiteral(" font-style=\"italic\" fill=\"#b8c7e3\"");
            // Style and text go in together in the last call, so a "%1" inside a name is not taken
            // for a placeholder. Escaping keeps "&" and "<" in a name from breaking the XML.
            lines += QStringLiteral("<text x=\"168.5\" y=\"%1\" font-size=\"%2\"%3>%4</text>\n")
                         .arg(line.y, 0, 'f', 1)
                         .arg(line.size)
                         .arg(style, line.text.toHtmlEscaped());
        }
        svg.replace(start, end - start, QLatin1Char('\n') + lines);
    }
    QImage image(qCeil(size.width() * ratio), qCeil(size.height() * ratio), format);
    image.setDevicePixelRatio(ratio);
    image.fill(ground);
    QSvgRenderer renderer(svg.toUtf8());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace artworksource
