// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questiondbcheck.h"

#include <QString>

// Reading the question database as it lies on disk, for a test and for ikmdb alike. The bank lies in
// a folder students may write: its files are opened without following a link or waiting on a FIFO,
// only regular files are read, and none larger than kMaxFileBytes.
namespace questiondb
{

// Larger than any database the test can use (255 questions of at most 42 lines, each as wide as the
// question area), so that a larger file is refused rather than read into memory.
inline constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// Looks the three files up in `dir` whatever their letter case and reads each one there. A missing
// file is left not present; one that cannot be read throws IoError naming it.
void readFiles(const QString &dir, bank::RawDatabase &db);

} // namespace questiondb
