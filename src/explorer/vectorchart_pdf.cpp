// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explorer/vectorchart.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

namespace vectorchart
{

QString suffix()
{
    return QStringLiteral("pdf");
}

QString kind()
{
    return QStringLiteral("PDF");
}

QByteArray render(QWidget &view, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // One page the chart's size, a point to each of its pixels.
        QPdfWriter pdf(&buffer);
        pdf.setResolution(72);
        pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(view.size()), QPageSize::Point), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
        pdf.setTitle(title);
        QPainter painter(&pdf);
        view.render(&painter);
    }
    return bytes;
}

} // namespace vectorchart
