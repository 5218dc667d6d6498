// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "alaworacle.h"

#include <QString>

#include <algorithm>
#include <cmath>

// The explorer's measurements computed apart from the program: code words from the one
// independent A-law coder (tests/common/alaworacle.h), the test tone's protection, and the
// uniform quantisers.
namespace oracle
{

struct Word {
    int sign = 1;
    int segment = 0;
    int level = 0;
    int step = 1;
    int lower = 0;
    QString text() const
    {
        QString t = QString::number(sign);
        for (int b = 2; b >= 0; --b)
            t += QString::number((segment >> b) & 1);
        for (int b = 3; b >= 0; --b)
            t += QString::number((level >> b) & 1);
        return t;
    }
    int code() const { return (sign ? 1 : -1) * (16 * segment + level); }
    double reference() const { return (sign ? 1 : -1) * double(lower + level * step); }
    double decoded() const { return (sign ? 1 : -1) * (lower + level * step + step / 2.0); }
};

inline Word encode(double x)
{
    const alaworacle::Code c = alaworacle::code(x);
    Word w;
    w.sign = c.sign;
    w.segment = c.segment;
    w.level = c.level;
    w.step = alaworacle::segmentStep(c.segment);
    w.lower = alaworacle::segmentStart(c.segment);
    return w;
}

// The test tone's signal-to-noise ratio for any quantiser q(x).
template <class Quantiser> double toneSnr(double dbm0, Quantiser q)
{
    const double amplitude = 2048 * std::pow(10.0, (dbm0 - 3.14) / 20);
    double s = 0, n = 0;
    for (int k = 0; k < 8000; ++k) {
        const double x = amplitude * std::sin(2 * M_PI * 1020 * k / 8000.0 + 0.1);
        const double e = x - q(x);
        s += x * x;
        n += e * e;
    }
    return 10 * std::log10(s / n);
}

inline double uniform(double x, double step, double halfRange)
{
    const double top = halfRange - step / 2;
    const double y = (std::floor(x / step) + 0.5) * step;
    return std::clamp(y, -top, top);
}

} // namespace oracle
