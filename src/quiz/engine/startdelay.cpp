// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startdelay.h"

// Waits out the rest of the start's second: a start at .250 waits 750 ms, an invalid time 1000.
void StartDelay::start(const QTime &startTime, qint64 monotonicMs)
{
    m_startMs = monotonicMs;
    m_durationMs = 1000 - (startTime.isValid() ? startTime.msec() : 0);
}

bool StartDelay::hasPassed(qint64 monotonicMs) const
{
    return monotonicMs - m_startMs > m_durationMs;
}
