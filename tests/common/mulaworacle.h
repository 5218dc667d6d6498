// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

// A µ-law coder written from the G.711 table of the µ-law characteristic, for tests to compare the
// program's coder with. On G.711's 14-bit scale (±8159, here 4 to one у.е., so that 8192 is the
// lab's 2048 у.е.) the eight segments end at the decision values 31, 95, 223, 479, 991, 2015, 4063
// and 8159 with steps of 2, 4, ..., 256; each step puts out its middle, and the first step of the
// first segment, from 0 to the decision value 1, puts out 0. Everything from 8159 up is the top
// word (its output 8031).
namespace mulaworacle
{

constexpr int segmentEnds[8] = {31, 95, 223, 479, 991, 2015, 4063, 8159};
constexpr int segmentSteps[8] = {2, 4, 8, 16, 32, 64, 128, 256};

struct Code {
    int sign = 1;                                   // 1 for 0 and above
    int segment = 0;                                // 0..7
    int step = 0;                                   // 0..15
    int output = 0;                                 // the decoder's output on the 14-bit scale, with the sign
    double decoded() const { return output / 4.0; } // у.е.
};

inline Code code(double level)
{
    Code c;
    c.sign = level < 0 ? 0 : 1;
    const double x = std::fabs(level) * 4;
    if (x >= segmentEnds[7]) {
        c.segment = 7;
        c.step = 15;
    } else {
        while (x >= segmentEnds[c.segment])
            ++c.segment;
        // The first segment's steps start at -1, so that its first one, centred on 0, is half inside.
        const int lower = c.segment == 0 ? -1 : segmentEnds[c.segment - 1];
        c.step = static_cast<int>(std::floor((x - lower) / segmentSteps[c.segment]));
    }
    const int lower = c.segment == 0 ? -1 : segmentEnds[c.segment - 1];
    const int magnitude = lower + c.step * segmentSteps[c.segment] + segmentSteps[c.segment] / 2;
    c.output = c.sign ? magnitude : -magnitude;
    return c;
}

} // namespace mulaworacle
