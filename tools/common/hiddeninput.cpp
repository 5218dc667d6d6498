// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/hiddeninput.h"

#include "base/secret.h"

#include <QByteArray>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <termios.h>
#include <unistd.h>
#endif

namespace hiddeninput
{

namespace
{

QString takeLine(QByteArray &bytes)
{
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    QString line = QString::fromUtf8(bytes);
    // What was read is a password: its buffer is overwritten before it is freed.
    secret::overwrite(bytes.data(), bytes.size());
    return line;
}

// Everything that knows the platform is below: how the echo is turned off and on, and how one byte
// or character is read without a buffer of the C library keeping a copy of it.
#ifdef _WIN32

bool readByte(HANDLE input, char &c)
{
    DWORD got = 0;
    return ReadFile(input, &c, 1, &got, nullptr) && got == 1;
}

std::optional<QString> readConsoleLine(HANDLE input, DWORD mode)
{
    SetConsoleMode(input, (mode & ~ENABLE_ECHO_INPUT) | ENABLE_LINE_INPUT | ENABLE_PROCESSED_INPUT);
    QString line;
    bool ended = false;
    wchar_t c = 0;
    DWORD got = 0;
    // The console's own characters, so that a password in any script reads the same as in the
    // program's box.
    while (ReadConsoleW(input, &c, 1, &got, nullptr) && got == 1) {
        if (c == L'\n') {
            ended = true;
            break;
        }
        if (c != L'\r')
            line.append(QChar(char16_t(c)));
    }
    SetConsoleMode(input, mode);
    // The line break typed was not echoed either.
    DWORD written = 0;
    WriteConsoleW(GetStdHandle(STD_ERROR_HANDLE), L"\r\n", 2, &written, nullptr);
    if (!ended && line.isEmpty())
        return std::nullopt;
    return line;
}

#else

struct termios savedTerminal;

// A Ctrl+C while the echo is off must not leave the terminal without it.
void restoreAndStop(int signal)
{
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

bool readByte(char &c)
{
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, &c, 1);
        if (got == 1)
            return true;
        if (got < 0 && errno == EINTR)
            continue;
        return false;
    }
}

#endif

} // namespace

std::optional<QString> readLine()
{
    QByteArray bytes;
    // Room enough that the buffer is never moved, leaving a copy behind, as the line grows.
    bytes.reserve(1024);
    bool ended = false;
#ifdef _WIN32
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(input, &mode))
        return readConsoleLine(input, mode);
    char c = 0;
    while (readByte(input, c)) {
#else
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &savedTerminal) == 0;
    void (*interrupted)(int) = SIG_DFL;
    void (*terminated)(int) = SIG_DFL;
    if (terminal) {
        interrupted = std::signal(SIGINT, restoreAndStop);
        terminated = std::signal(SIGTERM, restoreAndStop);
        struct termios quiet = savedTerminal;
        // No echo of the typing, but of the line break that ends it, so the next text starts on
        // a line of its own.
        quiet.c_lflag &= ~tcflag_t(ECHO);
        quiet.c_lflag |= ECHONL;
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    char c = 0;
    while (readByte(c)) {
#endif
        if (c == '\n') {
            ended = true;
            break;
        }
        bytes.append(c);
    }
#ifndef _WIN32
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
        std::signal(SIGINT, interrupted);
        std::signal(SIGTERM, terminated);
    }
#endif
    c = 0;
    if (!ended && bytes.isEmpty())
        return std::nullopt;
    return takeLine(bytes);
}

bool isTerminal()
{
#ifdef _WIN32
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode);
#else
    return isatty(STDIN_FILENO);
#endif
}

} // namespace hiddeninput
