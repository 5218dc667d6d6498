// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alignedtable.h"

#include <algorithm>

namespace console
{

// Works in two passes: the header and all rows are measured first, and only then is text built,
// since a column's width is known only after its last cell. Rows may differ in length; a short one
// just ends early, and the widths count UTF-16 units.
QString alignedTable(const QStringList &header, const QList<QStringList> &rows, const QList<Align> &alignment)
{
    QList<qsizetype> widths;
    auto measure = [&widths](const QStringList &cells) {
        if (widths.size() < cells.size())
            widths.resize(cells.size(), 0);
        for (qsizetype c = 0; c < cells.size(); ++c)
            widths[c] = std::max(widths[c], cells[c].size());
    };
    measure(header);
    for (const QStringList &row : rows)
        measure(row);

    auto line = [&](const QStringList &cells) {
        QString text;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            if (c > 0)
                text += QStringLiteral("  ");
            text += alignment.value(c, Align::Left) == Align::Right ? cells[c].rightJustified(widths[c])
                                                                    : cells[c].leftJustified(widths[c]);
        }
        // Strips the padding of a left-aligned last column; empty cells at the end go with it.
        while (text.endsWith(u' '))
            text.chop(1);
        return text + u'\n';
    };
    QString text = line(header);
    for (const QStringList &row : rows)
        text += line(row);
    return text;
}

} // namespace console
