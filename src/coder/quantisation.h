// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/codingrun.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// The coder seen over its whole range: the characteristic, the quantisation error and the
// protection from quantisation noise of the ИКМ-30 coder, compared with uniform quantisers; and a
// sampled sine. Levels are in conventional units (у.е.), the limiting threshold ±2048 у.е.
namespace quantisation
{

constexpr double kSampleRate = 8000; // samples per second
constexpr double kAlawA = 87.6;
// A tone of 0 dBm0 has the amplitude 2048 * 10^(-3.14/20) у.е.: full load is +3,14 dBm0.
constexpr double kFullLoadDbm0 = 3.14;
// The least protection from quantisation noise the coder must give over its dynamic range, dB.
constexpr double kRequiredSnr = 26;

// The test tone of the protection measurement.
constexpr double kToneFrequency = 1020; // Hz
constexpr int kToneSamples = 8000;
constexpr double kTonePhase = 0.1; // rad

// Sample levels are kept to this resolution, far below the coder's least half step (0,5 у.е.), so a
// level that is mathematically a whole number or zero is coded and shown as exactly that.
constexpr double kLevelResolution = 1e-9; // у.е.

// A level coded into a code word, as the coding run gives it, with its place on the output scale.
struct Coded : coder::CodedSample {
    // The output code -127..+127: P2..P8 as a number with the sign of P1 (both zeros give 0).
    int code() const;
};

// Codes a level with the coding run, as the lab's walkthrough does: P1 = 1 for 0 and above (and
// for -0), then each of P2..P8 is set on trial and kept when |level| is at least |reference
// signal|. Levels beyond the threshold give the outermost word of their sign.
Coded encode(double level);

// The coding run's decisions read off it once, for coding many samples: the level at which each
// of the 128 magnitudes begins (the reference signal its trial bit is weighed against) and the
// coded sample of each of the 256 words. code() weighs a level against them bit by bit, as the run
// does, so it gives the run's word for every level, NaN and overload included.
class CodeBook
{
public:
    static const CodeBook &instance();

    const Coded &code(double level) const;
    // Where magnitude 0..127 begins, у.е.; threshold(128) is the limit, 2048.
    int threshold(int magnitude) const { return m_begins[static_cast<std::size_t>(magnitude)]; }
    // The coded sample of P1 (0 or 1) and the magnitude 0..127.
    const Coded &word(int p1, int magnitude) const
    {
        return m_words[static_cast<std::size_t>(128 * p1 + magnitude)];
    }

private:
    CodeBook();

    int m_signReference = 0;
    std::array<int, 129> m_begins{};
    std::array<Coded, 256> m_words{};
};

// The decoder's level of a code word: its reference signal plus half the step with the code's sign.
double decodedLevel(const std::array<std::uint8_t, 8> &bits);

// The smooth A-law characteristic (A = 87.6) scaled to the coder's output code: ±2048 у.е. maps
// to ±128, so the curve passes code k near the level where the code k begins.
double alawCurve(double level);

enum class Quantiser { Alaw, Uniform8, Uniform12 };

// The uniform quantisers split -2048..+2048 into 2^bits equal steps: 16 у.е. for 8 bits, 1 у.е. for 12.
constexpr int kUniform8Bits = 8;
constexpr int kUniform12Bits = 12;
constexpr double uniformStep(int bits)
{
    return 2.0 * coder::kLimit / (1 << bits);
}
constexpr double kUniform8Step = uniformStep(kUniform8Bits);   // у.е.
constexpr double kUniform12Step = uniformStep(kUniform12Bits); // у.е.

// The output level of a quantiser. The uniform ones put out the middle of the step and clip at
// the range's ends.
double quantise(Quantiser quantiser, double level);

// Amplitude in у.е. of a sine of `dbm0`: 2048 * 10^((L - 3.14)/20).
double amplitudeOfDbm0(double dbm0);

// A·sin(2π·f·t + φ), t in seconds.
double sine(double amplitude, double frequency, double phase, double seconds);

// A·sin(2π·f·n/8000 + φ) for the sample n: the turns are taken from f·n within one period of the
// sine, so a sample at a whole or half turn falls on a zero of the sine; the level is rounded to
// kLevelResolution (and a zero is +0).
double sampleLevel(double amplitude, double frequency, double phase, int n);

// One interval of input levels that gives one code word. The interval runs from `from` (included
// for a positive word, excluded for a negative one) to `to`; the outermost words end at ±2048.
struct Interval {
    double from = 0;
    double to = 0;
    Coded coded;
};

// All 256 code words in the order of the output code, from 01111111 (-127) through 00000000 and
// 10000000 to 11111111 (+127), with the levels they cover between -2048 and +2048.
std::vector<Interval> intervals();

struct SnrRow {
    double dbm0 = 0;
    double amplitude = 0;
    double alaw = 0;
    double uniform8 = 0;
    double uniform12 = 0;
};

// The signal-to-quantisation-noise ratio in dB of each quantiser for the test tone (1020 Hz, 8000
// samples at 8 kHz, phase 0.1 rad) of the level `dbm0`: 10·log10(Σx² / Σ(x - x̂)²).
SnrRow snrRow(double dbm0);

// The protection over levels from `from` to `to` dBm0 in steps of `step` dB (the last row at `to`).
std::vector<SnrRow> snrCurve(double from = -70, double to = 6, double step = 1);
// snrCurve() over its defaults, computed once for the whole program.
const std::vector<SnrRow> &standardSnrCurve();

// The levels between which a quantiser meets the requirement: the widest run of rows at or above
// `required`, its ends moved to where the curve crosses the requirement between rows (linear).
struct Range {
    bool met = false;
    double from = 0;
    double to = 0;
};
Range meetingRange(const std::vector<SnrRow> &rows, Quantiser quantiser, double required = kRequiredSnr);

struct SignalSample {
    int index = 0;
    double milliseconds = 0;
    double level = 0; // rounded to kLevelResolution
    Coded coded;
    // The level with two decimals, as the lab's level field takes it: the sample's own level rounded,
    // or, where that would cross a decision threshold, the hundredth on the sample's side of it. The
    // lab codes it into the sample's word.
    double labLevel = 0;
};

struct SignalParameters {
    double amplitude = 1000; // у.е., may exceed the threshold
    double frequency = 1000; // Hz, 0 < f <= 4000
    double milliseconds = 2; // how long the signal is sampled
    double phase = 0;        // rad
};

// The samples at 8 kHz from t = 0 while t < milliseconds (at least one sample).
std::vector<SignalSample> signalSamples(const SignalParameters &parameters);

// The data behind each chart as a table of texts in the program's number conventions.
struct Table {
    QStringList header;
    std::vector<QStringList> rows;
};

// The staircase's corners: two rows per code word (where it begins and ends), with the A-law
// curve at the same levels.
Table characteristicTable();
// The error of the codec at the same corners (a sawtooth) and the step of the segment.
Table errorTable();
Table snrTable(const std::vector<SnrRow> &rows);
// The samples' data: times, levels and errors to the levels' resolution.
Table signalTable(const std::vector<SignalSample> &samples);
// The same table as a student reads it: the level as the lab takes it and the error, each with
// two decimals.
Table signalReadingTable(const std::vector<SignalSample> &samples);
// Every code word's levels for a list of samples.
Table encodeTable(const std::vector<double> &levels);

// The table as a CSV file in the program's one dialect (csvwriter.h).
QByteArray csv(const Table &table);

// A number as the tables write it: general format, 10 significant digits.
QString number(double value);

} // namespace quantisation
