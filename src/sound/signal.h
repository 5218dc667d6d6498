// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/coders.h"

#include <QString>

#include <vector>

// What is played through the coders: a signal at 8 kHz, in sample values of any scale, brought to a
// level in dBm0 as the explorer counts it (a sine of 0 dBm0 has the amplitude 2048·10^(-3.14/20) у.е.).
namespace sound
{

constexpr double kHighestDbm0 = 3;
constexpr double kLowestDbm0 = -60;
constexpr double kLowestToneHz = 300;
constexpr double kHighestToneHz = 3400;
constexpr int kToneSamples = 3 * kRate; // a tone lasts 3 s, as the test phrase about does

// The signal scaled so that its mean power is that of a sine of `dbm0` (so a sine of that level
// keeps its amplitude), rounded to 16 bits; what lies beyond the 16-bit range is held at its ends,
// as an overloaded input would be. A silent signal stays silent.
Piece atLevel(const std::vector<double> &signal, double dbm0);

// A signal brought to a level and sent through a coder: what the explorer lets a student hear and
// `ikmcoder sound` writes, so that both give the same bytes.
struct Heard {
    Piece original;
    Piece coded;
    Piece error;    // the error alone, made louder by 20 dB when asked (see error())
    double snr = 0; // of the coded piece against the original (see snr())
};
Heard hear(const std::vector<double> &signal, Law law, double dbm0, bool louderError = false);

// sin(2π·f·n/8000) for `samples` samples, of unit amplitude.
std::vector<double> sine(double frequency, int samples);

// A piece's samples as a signal to scale again.
std::vector<double> signalOf(const Piece &piece);

// A WAV file as a signal at 8 kHz: its channels' mean, brought to 8 kHz. A file fault throws
// IoError; a file that is no WAV the program reads, or a rate this build cannot convert, gives the
// problem in Russian and no samples.
struct Loaded {
    std::vector<double> signal;
    QString problem;
};
Loaded load(const QString &path);
Loaded load(const QByteArray &wavBytes);

} // namespace sound
