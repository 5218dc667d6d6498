// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/sampleentry.h"

#include <cmath>
#include <cstdlib>

// Rows of the amplitude plot (pixels of a 385-pixel-high picture, y downwards): 20 pixels per
// segment, the zero line at row 210, so ±2048 у.е. fall on the frame at rows 50 and 370.
namespace plotrows
{

constexpr int kZeroRow = 210;
constexpr int kRowsPerSegment = 20;

// Rounding to nearest with ties to even, as the plot's arithmetic rounds; std::nearbyint follows
// the default rounding mode, which is exactly that.
inline int roundEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

// Row of a reference signal R in у.е. (a power of two for every node of the search tree): 210 for
// 0, else 20 rows per octave above 8 у.е., above the zero line for positive R.
inline int referenceRow(int reference)
{
    if (reference == 0)
        return kZeroRow;
    const int sign = reference > 0 ? 1 : -1;
    const double octaves = std::log2(std::abs(static_cast<double>(reference))) - 3;
    return kZeroRow - sign * kRowsPerSegment * roundEven(octaves);
}

// Row of the sample line: 210 - round(20 * Y(U)); it meets referenceRow() at every segment boundary.
inline int sampleRow(double level)
{
    return kZeroRow - roundEven(kRowsPerSegment * sampleentry::compressedOrdinate(level));
}

} // namespace plotrows
