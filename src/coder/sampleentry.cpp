// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "coder/sampleentry.h"

#include "coder/numtext.h"

#include <QRandomGenerator>

#include <cmath>

namespace sampleentry
{

std::optional<double> readLevel(const QString &text)
{
    return numtext::read(text);
}

bool isFarOutOfRange(double level)
{
    return std::fabs(level) > kLargestTypedLevel;
}

int randomLevel(QRandomGenerator &generator)
{
    return kRandomLowest + static_cast<int>(generator.bounded(kRandomHighest - kRandomLowest + 1));
}

int randomLevel()
{
    return randomLevel(*QRandomGenerator::global());
}

QString normalisedText(double level)
{
    const QString fixed = numtext::fixed(level, 6, 2);
    // The fixed text always reads back; the fallback only guards against a future format change.
    return numtext::general(numtext::read(fixed).value_or(level), 6);
}

double compressedOrdinate(double level)
{
    const double a = std::fabs(level);
    const double s = level < 0 ? -1.0 : 1.0;
    if (a <= 32)
        return level / 16;
    if (a > 2048) {
        // Divided by 3.14, not by pi: the overload rows the students compare against come from
        // that rounded constant, and at most a fraction of a pixel separates the two.
        const double lift = std::atan((a - 2048) / 1024) / 3.14;
        return s * (8 + lift * lift);
    }
    // 2^(k+4) < a <= 2^(k+5), k = 1..6: one unit of Y per segment.
    int k = 1;
    while (a > std::ldexp(1.0, k + 5))
        ++k;
    return s * (k + a / std::ldexp(1.0, k + 4));
}

} // namespace sampleentry
