// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

// What the command-line tools print: UTF-8, flushed at once, so that their output and their
// error messages keep their order when both go to one terminal or log. Into a file or a pipe the
// bytes are the same on Windows as on Linux (LF, not CR LF); a Windows console window, whose code
// page is not UTF-8, is given the characters themselves.
namespace console
{

inline void print(FILE *stream, const QString &text)
{
#ifdef _WIN32
    std::fflush(stream);
    const HANDLE handle = HANDLE(_get_osfhandle(_fileno(stream)));
    DWORD consoleMode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &consoleMode)) {
        DWORD written = 0;
        WriteConsoleW(handle, reinterpret_cast<const wchar_t *>(text.utf16()), DWORD(text.size()), &written,
                      nullptr);
        return;
    }
    _setmode(_fileno(stream), _O_BINARY);
#endif
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// A file's exact bytes, such as a CSV whose CR LF must not become CR CR LF in Windows' text mode.
inline void printBytes(FILE *stream, const QByteArray &bytes)
{
#ifdef _WIN32
    std::fflush(stream);
    _setmode(_fileno(stream), _O_BINARY);
#endif
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

inline void out(const QString &text)
{
    print(stdout, text + u'\n');
}

inline void err(const QString &text)
{
    print(stderr, text + u'\n');
}

} // namespace console
