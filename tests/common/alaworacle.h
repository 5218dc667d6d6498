#pragma once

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

} // namespace alaworacle
