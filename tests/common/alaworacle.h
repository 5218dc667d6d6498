// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>

// An A-law coder written from the closed-form definition of the 13-segment characteristic, for
// tests to compare the program's coder with: segment N (0..7) starts at 0, 16, 32, 64, ..., 1024 у.е.
// and has 16 levels of 1, 1, 2, 4, ..., 64 у.е.; the code word is the sign (1 for 0 and above), the
// segment in three bits and the level in four, with everything from 2048 у.е. up at the top code.
namespace alaworacle
{

constexpr int segmentStart(int segment)
{
    return segment == 0 ? 0 : 16 << (segment - 1);
}

constexpr int segmentStep(int segment)
{
    return segment < 2 ? 1 : 1 << (segment - 1);
}

// The lower edge of a level's interval in у.е., without sign.
constexpr int levelStart(int segment, int level)
{
    return segmentStart(segment) + level * segmentStep(segment);
}

// The limiting threshold: the upper edge of the top segment.
constexpr int limit = levelStart(7, 16);

struct Code {
    int sign = 1;    // P1
    int segment = 0; // P2..P4
    int level = 0;   // P5..P8
    // The lower edge of the level's quantisation interval, with the sample's sign.
    int reference = 0;
    // Middle of that interval, with the sample's sign: what a decoder puts out.
    double decoded = 0;
    QString word;
};

inline Code code(double sample)
{
    Code c;
    c.sign = sample < 0 ? 0 : 1; // -0 is coded as 0 and above
    const double magnitude = std::fabs(sample);
    while (c.segment < 7 && magnitude >= segmentStart(c.segment + 1))
        ++c.segment;
    const int step = segmentStep(c.segment);
    c.level = std::min(15, static_cast<int>(std::floor((magnitude - segmentStart(c.segment)) / step)));
    const int sign = c.sign ? 1 : -1;
    c.reference = sign * (segmentStart(c.segment) + c.level * step);
    c.decoded = c.reference + sign * step / 2.0;
    c.word = QString::number(c.sign) + QString::number(c.segment, 2).rightJustified(3, QLatin1Char('0')) +
             QString::number(c.level, 2).rightJustified(4, QLatin1Char('0'));
    return c;
}

inline QString codeWord(double sample)
{
    return code(sample).word;
}

// A code word read back: "11000101" gives sign 1, segment 4, level 5, reference 168.
inline Code decode(const QString &word)
{
    Code c;
    c.sign = word.at(0) == QLatin1Char('1');
    c.segment = word.mid(1, 3).toInt(nullptr, 2);
    c.level = word.mid(4, 4).toInt(nullptr, 2);
    const int sign = c.sign ? 1 : -1;
    c.reference = sign * levelStart(c.segment, c.level);
    c.decoded = c.reference + sign * segmentStep(c.segment) / 2.0;
    c.word = word;
    return c;
}

// Magnitudes of the trial references of P2..P8: the bits decided before each trial, the trial
// bit set and the bits after it clear, read as a code word.
inline QList<int> trials(double sample)
{
    const QString word = codeWord(sample);
    QList<int> result;
    for (int bit = 2; bit <= 8; ++bit) {
        const QString trial = (word.left(bit - 1) + QLatin1Char('1')).leftJustified(8, QLatin1Char('0'));
        result << std::abs(decode(trial).reference);
    }
    return result;
}

} // namespace alaworacle
