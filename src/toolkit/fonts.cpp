// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/fonts.h"

#include <QStringList>

namespace fonts
{

// Matching ignores case, so "ARIAL" gives "Liberation Sans"; a family with no match comes back in
// its own spelling, not the lowered one.
QString mappedFamily(const QString &family)
{
    const QString f = family.toLower();
    if (f == QLatin1String("ms sans serif") || f == QLatin1String("arial") || f == QLatin1String("symbol"))
        return QStringLiteral("Liberation Sans");
    if (f == QLatin1String("times new roman"))
        return QStringLiteral("Liberation Serif");
    if (f == QLatin1String("courier new"))
        return QStringLiteral("Liberation Mono");
    return family;
}

QFont font(const QString &family, int pixelHeight, bool bold, bool italic)
{
    QFont result(mappedFamily(family));
    // Pixels rather than points, so the text keeps its size whatever the screen's DPI.
    result.setPixelSize(pixelHeight);
    result.setBold(bold);
    result.setItalic(italic);
    // Metric faces first, then whatever sans the system has, so Cyrillic always renders.
    result.setFamilies(QStringList{mappedFamily(family), QStringLiteral("DejaVu Sans")});
    // The hint is taken from the requested name, not the mapped one, and matters when neither
    // listed family is installed.
    result.setStyleHint(family.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0
                            ? QFont::Serif
                            : QFont::SansSerif);
    return result;
}

QFont dialogFont()
{
    // One pixel taller than windowFont(), which uses 11.
    return sans(12);
}

} // namespace fonts
