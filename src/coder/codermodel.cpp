// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "coder/codermodel.h"

// Turns the register's bits into the signed reference they stand for. ReadH expands P2..P8 into
// eleven switches and adds up the weights of those that are on, while deriveSegment needs only
// P2..P4. Neither follows the register by itself: after any change, clearRegister included, the
// derived fields keep their old values until both are called.
void CoderModel::clearRegister()
{
    CycleCount = 0;
    RegisterBits.fill(0);
}

void CoderModel::ReadH()
{
    const int p1 = P(1), p2 = P(2), p3 = P(3), p4 = P(4);
    const int p5 = P(5), p6 = P(6), p7 = P(7), p8 = P(8);
    const int n4 = 1 - p4;

    // Segment-pair selectors; within a pair P4 = 1 picks the upper segment.
    const int A = p2 & p3;             // segments 6, 7
    const int B = p2 & (1 - p3);       // segments 4, 5
    const int C = (1 - p2) & p3;       // segments 2, 3
    const int D = (1 - p2) & (1 - p3); // segments 0, 1

    // The terms of each sum exclude one another, so "|" is the Boolean sum here.
    std::array<int, 11> h{};
    // With P2..P8 = 1011010, segment 5, B and P4 switch on H3 (256), P5 H4 (128) and P7 H6 (32).
    // The sum 416 is the main reference 256 plus 10 steps of 16.
    h[0] = A & p4;
    h[1] = A & (n4 | (p4 & p5));
    h[2] = (A & ((n4 & p5) | (p4 & p6))) | (B & p4);
    h[3] = (B & (n4 | (p4 & p5))) | (A & ((n4 & p6) | (p4 & p7)));
    h[4] = (B & ((n4 & p5) | (p4 & p6))) | (C & p4) | (A & ((n4 & p7) | (p4 & p8)));
    h[5] = (C & (n4 | (p4 & p5))) | (B & ((n4 & p6) | (p4 & p7))) | (A & n4 & p8);
    h[6] = (C & ((n4 & p5) | (p4 & p6))) | (D & p4) | (B & ((n4 & p7) | (p4 & p8)));
    h[7] = (C & ((n4 & p6) | (p4 & p7))) | (D & p5) | (B & n4 & p8);
    h[8] = (C & ((n4 & p7) | (p4 & p8))) | (D & p6);
    h[9] = (D & p7) | (C & n4 & p8);
    h[10] = D & p8;

    int sum = 0;
    for (int i = 0; i < 11; ++i) {
        ExpanderCode[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(h[static_cast<std::size_t>(i)]);
        sum += h[static_cast<std::size_t>(i)] * coder::expanderWeight(i + 1);
    }
    // Maps P1 = 1 to +1 and P1 = 0 to -1.
    ReferenceSignal = sum * (2 * p1 - 1);
}

void CoderModel::deriveSegment()
{
    SegmentNumber = static_cast<std::uint8_t>(4 * P(2) + 2 * P(3) + P(4));
    QuantStep = static_cast<std::uint8_t>(coder::quantStep(SegmentNumber));
}

namespace coder
{

// Any nonzero byte is written as "1".
QString codeWordText(const std::array<std::uint8_t, 8> &bits)
{
    QString text;
    for (auto bit : bits)
        text += bit ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

} // namespace coder
