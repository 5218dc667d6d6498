// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files of the test (question texts, the report) are Windows-1251 with CR LF line ends,
// because the teachers who prepare them and read them work with that code page.
namespace cp1251
{

// Decodes Windows-1251 bytes and splits them into lines ended by CR LF, a lone CR or a lone LF.
// A terminator at the very end does not start another (empty) line.
QStringList splitLines(const QByteArray &bytes);

// Encodes every line followed by CR LF. Characters outside the code page become '?', so a
// written file never carries a byte the reader would decode differently.
QByteArray joinLines(const QStringList &lines);

// True when every character of text has a Windows-1251 code.
bool isRepresentable(const QString &text);

} // namespace cp1251
