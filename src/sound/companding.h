// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/quantisation.h"
#include "sound/coders.h"

#include <vector>

// The lab's A-law and G.711's µ-law side by side: what the explorer's characteristic, error and
// protection charts and ikmcoder's tables show for the law chosen. For the A-law every table is the
// quantisation model's own, byte for byte; the µ-law's are laid out the same.
namespace companding
{

// Law::Alaw or Law::Mulaw.
using sound::Law;

struct Interval {
    double from = 0; // included for a positive word, excluded for a negative one
    double to = 0;
    int code = 0; // -127..+127
    QString word; // sign, segment in three bits, step in four
    double decoded = 0;
    double step = 0; // the width of the interval, у.е.
};

// All 256 words from -127 to +127 with the levels they cover between -2048 and +2048 у.е.
std::vector<Interval> intervals(Law law);

// Where segment 0..7 of the law begins and ends, у.е. (the last one ends at the limit 2048).
double segmentStart(Law law, int segment);
double segmentEnd(Law law, int segment);

// The smooth law scaled to the output code (the A-law's ±2048 у.е. and the µ-law's overload point
// 8159/4 у.е. give ±128): the A-law with A = 87.6, the µ-law ln(1 + µ|x|)/ln(1 + µ) with µ = 255.
double curve(Law law, double level);
QString curveName(Law law); // "A-закон, A = 87,6" or "µ-закон, µ = 255"
QString coderName(Law law); // "Кодер ИКМ-30" or "Кодер µ-закона"

// The tone SNR rows of quantisation::snrCurve() with the column `alaw` holding the companding coder
// of the law chosen (the A-law's rows are the standard curve's, computed once).
std::vector<quantisation::SnrRow> snrRows(Law law);

// The test tone's SNR (1020 Hz, 8000 samples, phase 0.1 rad) through any of the four coders.
double toneSnr(Law law, double dbm0);

quantisation::Table characteristicTable(Law law);
quantisation::Table errorTable(Law law);
// quantisation::snrTable() with the companding coder's column of the law chosen.
quantisation::Table snrTable(Law law, const std::vector<quantisation::SnrRow> &rows);

// The G.712 limits of the signal-to-total-distortion ratio of a sine (method 2), dB: each holds
// from its level up to the next one's, the last up to 0 dBm0.
struct DistortionLimit {
    double dbm0 = 0;
    double codingHalf = 0; // a coder and decoder pair alone
    double channel = 0;    // a whole channel
};
inline constexpr DistortionLimit kG712Limits[] = {{-45, 24, 22}, {-40, 29, 27}, {-30, 35, 33}};
constexpr double kG712HighestDbm0 = 0;

// The SNR of speech against its level: a piece of speech brought to each level and coded through
// each coder, over levels from `from` to `to` dBm0 in steps of `step` dB.
struct SpeechRow {
    double dbm0 = 0;
    double snr[4] = {}; // by sound::Law
};
std::vector<SpeechRow> speechSnrCurve(const std::vector<double> &speech, double from, double to, double step);

} // namespace companding
