/*
 * Converts between Windows-1251 bytes and lists of Unicode lines. Lines of storable characters
 * that hold no CR or LF come back unchanged from joinLines followed by splitLines.
 */
#include "cp1251text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace cp1251
{

QStringList splitLines(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1251");
    const QString text = decoder.decode(bytes);
    QStringList lines;
    qsizetype begin = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(begin, i - begin));
        // CR LF counts as one terminator: without the skip, "a\r\nb" would give an empty line
        // between its two.
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        begin = i + 1;
    }
    // After a final terminator begin equals size, so "a\r\n" gives one line and empty input gives
    // none.
    if (begin < size)
        lines.append(text.mid(begin));
    return lines;
}

QByteArray joinLines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        // A fresh encoder for each line keeps an error in one from marking the next.
        QStringEncoder encoder("windows-1251", QStringConverter::Flag::Stateless);
        const QByteArray whole = encoder.encode(line);
        if (!encoder.hasError()) {
            out.append(whole);
        } else {
            // The converter substitutes an invisible control byte; a question mark shows the
            // reader that something could not be stored.
            for (const QChar c : line) {
                QStringEncoder one("windows-1251", QStringConverter::Flag::Stateless);
                const QByteArray b = one.encode(QStringView(&c, 1));
                // Each UTF-16 unit adds exactly one byte, so a surrogate pair takes up two.
                out.append(one.hasError() || b.size() != 1 ? QByteArray("?") : b);
            }
        }
        out.append("\r\n");
    }
    return out;
}

bool isRepresentable(const QString &text)
{
    QStringEncoder encoder("windows-1251", QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    Q_UNUSED(bytes);
    return !encoder.hasError();
}

} // namespace cp1251
