// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The ИКМ-30 coder's digital part: the eight register bits P1..P8, the clock-cycle counter that sits
// in front of them, and the digital expander (ReadH) that turns P2..P8 into the eleven control bits
// H1..H11 of the reference-signal shapers. Levels are in conventional units (у.е.); the limiting
// threshold is 2048 у.е. and the register can express at most 1024 + 15 * 64 = 1984 у.е.
struct CoderModel {
    // Cleared together with RegisterBits; the narrations keep their cycle number here.
    std::uint8_t CycleCount = 0;
    // P1..P8 at indexes 0..7. P1 = 1 for a sample of 0 or above.
    std::array<std::uint8_t, 8> RegisterBits{};
    // H1..H11 at indexes 0..10; Hi switches on the reference source of 2^(11-i) у.е.
    std::array<std::uint8_t, 11> ExpanderCode{};
    // Summed reference signal with the sign of P1, as of the last ReadH().
    std::int32_t ReferenceSignal = 0;
    std::uint8_t SegmentNumber = 0; // 4*P2 + 2*P3 + P4, set when the segment stage ends
    std::uint8_t QuantStep = 0;     // step of SegmentNumber, set with it

    // Bit Pn for n = 1..8.
    std::uint8_t &P(int n) { return RegisterBits[static_cast<std::size_t>(n - 1)]; }
    std::uint8_t P(int n) const { return RegisterBits[static_cast<std::size_t>(n - 1)]; }

    // Clears CycleCount and RegisterBits (the nine bytes of the run reset).
    void clearRegister();
    // The digital expander: writes ExpanderCode and ReferenceSignal from RegisterBits.
    void ReadH();
    // Derives SegmentNumber and QuantStep from P2..P4, as at the end of the segment stage.
    void deriveSegment();
};

namespace coder
{

constexpr int kLimit = 2048; // Uогр, у.е.

// Weight of expander output Hi (i = 1..11): 2^(11-i) у.е.
constexpr int expanderWeight(int i)
{
    return 1 << (11 - i);
}
// Main reference (lower boundary) of segment 0..7: 0, 16, 32, ..., 1024.
constexpr int mainReference(int segment)
{
    return segment == 0 ? 0 : 8 << segment;
}
// Upper boundary of segment 0..7, where the next one begins: 16, 32, ..., 1024, and the limiting
// threshold for segment 7.
constexpr int upperBoundary(int segment)
{
    return segment == 7 ? kLimit : mainReference(segment + 1);
}
// Quantisation step of segment 0..7: 1, 1, 2, 4, ..., 64.
constexpr int quantStep(int segment)
{
    return segment == 0 ? 1 : 1 << (segment - 1);
}
// Weight in quantisation levels of bit P5..P8 (bit = 5..8): 8, 4, 2, 1.
constexpr int levelWeight(int bit)
{
    return 1 << (8 - bit);
}
// Additional reference of bit P5..P8 (bit = 5..8) in a segment: 8, 4, 2, 1 times the step.
constexpr int additionalReference(int segment, int bit)
{
    return quantStep(segment) * levelWeight(bit);
}

// The code word as eight characters "0"/"1" in the order P1..P8.
QString codeWordText(const std::array<std::uint8_t, 8> &bits);

} // namespace coder
