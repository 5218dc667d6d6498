// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

// A signal brought to the coders' 8 kHz. The rate conversion is libsoxr's (its high quality: a
// passband flat to 0.01 dB up to 91 % of the lower rate's half, aliasing below -100 dB); a build
// without it (IKM_SOUND off) takes only signals already at 8 kHz.
namespace resampler
{

// Whether this build converts rates at all.
bool available();

struct Result {
    std::vector<double> samples;
    QString problem; // why it could not be done, in Russian; empty on success
};

// `signal` sampled at `rate` per second, at 8000 per second.
Result to8kHz(const std::vector<double> &signal, int rate);

} // namespace resampler
