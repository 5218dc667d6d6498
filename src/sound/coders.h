// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

// Sound through the coders: pieces of 16-bit samples at 8 kHz, coded and decoded sample by sample.
// A sample's value and a level in у.е. are one scale: the 16-bit full scale is the lab's limiting
// threshold, so 32768 is 2048 у.е. and one у.е. is 16. Every output of the four coders below is a
// whole number on that scale (the A-law's half steps are 8), so a coded piece is exact.
namespace sound
{

constexpr int kRate = 8000;  // samples per second
constexpr int kPerUnit = 16; // sample values per у.е.
using Piece = std::vector<std::int16_t>;

enum class Law {
    Alaw,     // the lab's 13-segment A-87.6/13 coder, decoded with the half step
    Mulaw,    // G.711 µ-law (µ = 255), its overload point at the same 2048 у.е.
    Uniform8, // 256 steps of 16 у.е. over -2048..+2048, the middle of the step put out
    Uniform12 // 4096 steps of 1 у.е. over the same range
};

// What a coder and its decoder put out for the level `level` (у.е.).
double decoded(Law law, double level);

// The piece after coding and decoding, sample by sample.
Piece coded(Law law, const Piece &original);

// The error alone: coded minus original, at the same scale, times 10 when `plus20dB` (so that it
// can be heard at low levels); values beyond the 16-bit range are held at its ends.
Piece error(const Piece &original, const Piece &coded, bool plus20dB = false);

// The ratio of the original's power to the error's over the piece, 10·log10(Σx² / Σ(x - x̂)²) in dB;
// +infinity when nothing is lost, NaN for a silent piece.
double snr(const Piece &original, const Piece &coded);

// The G.711 µ-law coder, written from its segments: the magnitude on the 14-bit scale of ±8192
// (here 4 to one у.е.), biased by 33, falls in segment s = 0..7 where the biased value lies in
// [32·2^s, 64·2^s), and in its step q = 0..15 of 2^(s+1); from 8159 up everything is the top word.
namespace mulaw
{

struct Word {
    int sign = 1;       // 1 for 0 and above, as the A-law's P1
    int segment = 0;    // 0..7
    int step = 0;       // 0..15 within the segment
    double decoded = 0; // the middle of the word's interval, у.е., with the sign
    // The output code -127..+127 in the order the A-law's code runs.
    int code() const { return (sign ? 1 : -1) * (16 * segment + step); }
};

Word encode(double level);
// Where the magnitude 0..127 (16·segment + step) begins, у.е.; begins(128) is the overload point
// 8159/4 у.е.
double begins(int magnitude);
// The width of the magnitude's interval, у.е.
double stepSize(int magnitude);

} // namespace mulaw

} // namespace sound
