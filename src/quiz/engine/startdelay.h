// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTime>
#include <QtGlobal>

// The pause between starting a test and showing its questions: they appear once the clock has
// passed the start's whole second plus one second, so from a tenth of a second to a little over
// a second after the click. The pause is measured on a monotonic clock, so that it ends the same
// way across midnight or when the wall clock is set.
class StartDelay
{
public:
    // start: the wall-clock time of the start; monotonicMs: a monotonic clock reading then.
    void start(const QTime &startTime, qint64 monotonicMs);
    bool hasPassed(qint64 monotonicMs) const;

private:
    qint64 m_startMs = 0;
    qint64 m_durationMs = 0;
};
