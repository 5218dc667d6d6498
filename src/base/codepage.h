// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1251, the code page of the test's files and of settings saved as "ANSI". The one place
// that converts it: Qt's converters know it through ICU on Linux, but a Qt for Windows without
// ICU does not, so there the system's own conversion does it. Both give the same characters.
namespace codepage
{

// Each byte is one character; 0x98, which the code page leaves unassigned, becomes U+0098.
QString fromWindows1251(QByteArrayView bytes);

// The text in Windows-1251. Every code point the code page has no byte for (a surrogate pair
// is one code point, a lone surrogate another) becomes the control byte SUB (0x1A), and
// *complete, if given, says whether there was none.
QByteArray toWindows1251(QStringView text, bool *complete = nullptr);

} // namespace codepage
