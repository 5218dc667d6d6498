// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// A line typed at the terminal without showing it (a password), or read as it comes when the
// input is no terminal (a pipe, a file), so that a script or a test can give it.
namespace hiddeninput
{

// Reads one line from the standard input, without its line ending; nothing at the input's end.
// At a terminal the typing is not echoed, and the line break the user typed is shown afterwards.
std::optional<QString> readLine();

// Whether the standard input is a terminal (or Windows' console), where a prompt is worth showing.
bool isTerminal();

} // namespace hiddeninput
