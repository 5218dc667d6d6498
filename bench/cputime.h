// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/resource.h>

// The process's CPU time so far, in milliseconds: shared by the benchmark and the bare window's
// moving-label floor, so both are counted the same way.
namespace cputime
{

inline double totalMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0) +
           (static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0);
}

inline double systemMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (static_cast<double>(usage.ru_stime.tv_sec) * 1000.0) +
           (static_cast<double>(usage.ru_stime.tv_usec) / 1000.0);
}

} // namespace cputime
