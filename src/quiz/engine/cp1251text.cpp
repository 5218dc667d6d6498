// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cp1251text.h"

#include "base/codepage.h"

namespace cp1251
{

// Converts between Windows-1251 bytes and lines of text through the codepage converter.
// splitLines() decodes first and then cuts, while joinLines() encodes a line at a time and goes
// character by character only where a line does not convert whole.
QStringList splitLines(const QByteArray &bytes)
{
    const QString text = codepage::fromWindows1251(bytes);
    QStringList lines;
    qsizetype begin = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(begin, i - begin));
        // CR LF is one terminator: without this skip "a\r\nb" would give an empty line between a
        // and b.
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        begin = i + 1;
    }
    // Text after the last terminator is still a line; for "a\r\n" begin equals size and nothing is
    // added.
    if (begin < size)
        lines.append(text.mid(begin));
    return lines;
}

QByteArray joinLines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        bool complete = false;
        const QByteArray whole = codepage::toWindows1251(line, &complete);
        if (complete) {
            out.append(whole);
        } else {
            // The converter substitutes an invisible control byte; a question mark shows the
            // reader that something could not be stored.
            for (const QChar c : line) {
                bool one = false;
                const QByteArray b = codepage::toWindows1251(QStringView(&c, 1), &one);
                out.append(!one || b.size() != 1 ? QByteArray("?") : b);
            }
        }
        out.append("\r\n");
    }
    return out;
}

bool isRepresentable(const QString &text)
{
    bool complete = false;
    codepage::toWindows1251(text, &complete);
    return complete;
}

} // namespace cp1251
