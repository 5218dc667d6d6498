// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/codepage.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <QStringDecoder>
#include <QStringEncoder>
#endif

namespace codepage
{

#ifdef Q_OS_WIN

namespace
{
constexpr UINT kWindows1251 = 1251;
constexpr char kSubstitute = '\x1A';
} // namespace

QString fromWindows1251(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    // A single-byte code page: one UTF-16 unit for every byte.
    QString text(bytes.size(), Qt::Uninitialized);
    const int written = MultiByteToWideChar(kWindows1251, 0, bytes.data(), int(bytes.size()),
                                            reinterpret_cast<wchar_t *>(text.data()), int(text.size()));
    text.resize(written);
    return text;
}

QByteArray toWindows1251(QStringView text, bool *complete)
{
    QByteArray out;
    out.reserve(text.size());
    bool all = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isSurrogate()) {
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            out.append(kSubstitute);
            all = false;
            continue;
        }
        // Without WC_NO_BEST_FIT_CHARS the system would write a look-alike ("a" for "ä"), which
        // the reader would take for the character itself.
        const wchar_t wide = wchar_t(c.unicode());
        char byte = 0;
        BOOL usedDefault = FALSE;
        const int n = WideCharToMultiByte(kWindows1251, WC_NO_BEST_FIT_CHARS, &wide, 1, &byte, 1, nullptr,
                                          &usedDefault);
        if (n == 1 && !usedDefault) {
            out.append(byte);
        } else {
            out.append(kSubstitute);
            all = false;
        }
    }
    if (complete)
        *complete = all;
    return out;
}

#else

QString fromWindows1251(QByteArrayView bytes)
{
    QStringDecoder decoder("windows-1251", QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

QByteArray toWindows1251(QStringView text, bool *complete)
{
    QStringEncoder encoder("windows-1251", QStringConverter::Flag::Stateless);
    QByteArray out = encoder.encode(text);
    const bool all = !encoder.hasError();
    if (!all) {
        // ICU writes nothing at all for some characters it lacks (a zero-width space, a variation
        // selector): code point by code point, each becomes SUB, as on Windows.
        out.clear();
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype n =
                text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
            QStringEncoder one("windows-1251", QStringConverter::Flag::Stateless);
            const QByteArray b = one.encode(text.sliced(i, n));
            out.append(one.hasError() || b.size() != 1 ? QByteArray(1, '\x1A') : b);
            i += n - 1;
        }
    }
    if (complete)
        *complete = all;
    return out;
}

#endif

} // namespace codepage
