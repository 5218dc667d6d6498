// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

// The windows name their fonts by the families their texts were laid out in ("MS Sans Serif",
// "Times New Roman", ...); these map them to installed fonts with the same metrics, so every text
// still fits the box it was measured for. A size is the character height in pixels (the em,
// without internal leading).
namespace fonts
{

// "MS Sans Serif", "Times New Roman", "Arial", "Courier New" and "Symbol" map to Liberation
// (or DejaVu) faces; any other family is passed through.
QFont font(const QString &family, int pixelHeight, bool bold = false, bool italic = false);

// "MS Sans Serif" of the given character height: the face of every window.
inline QFont sans(int pixelHeight, bool bold = false)
{
    return font(QStringLiteral("MS Sans Serif"), pixelHeight, bold);
}
inline QFont serif(int pixelHeight, bool bold = false)
{
    return font(QStringLiteral("Times New Roman"), pixelHeight, bold);
}

// The default font of every window: "MS Sans Serif", 11 pixels.
inline QFont windowFont()
{
    return sans(11);
}
// Message and input boxes.
QFont dialogFont();

// The installed family that stands in for such a family name.
QString mappedFamily(const QString &family);

} // namespace fonts
