// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Start-up seen from outside, on the X server the benchmark runs under: an unmodified program is
// started and watched until the first drawing reaches one of its windows.
struct FirstPaint {
    bool ok = false;
    double ms = 0;  // from just before the process is started to its first drawing on the screen
    long hwmKb = 0; // the process's peak resident memory (VmHWM) at that moment
};

// Starts `program` with `arguments` in `directory` and stops it again once its first paint has
// been seen (the process is frozen at once, so its peak memory is read as it was then).
FirstPaint watchFirstPaint(const QString &program, const QStringList &arguments, const QString &directory);
