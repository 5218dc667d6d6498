// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/resampler.h"

#include "sound/coders.h"

#include <soxr.h>

#include <cmath>

namespace resampler
{

// Converts a whole signal to 8 kHz in one libsoxr call, into a buffer sized beforehand and then
// cut to what was written.
bool available()
{
    return true;
}

Result to8kHz(const std::vector<double> &signal, int rate)
{
    Result r;
    if (rate == sound::kRate || signal.empty()) {
        r.samples = signal;
        return r;
    }
    // The rate divides here, so it must not be zero. One sample at 48000 Hz rounds to length 0,
    // hence the minimum of one.
    const auto length = static_cast<std::size_t>(std::llround(double(signal.size()) * sound::kRate / rate));
    r.samples.resize(std::max<std::size_t>(length, 1));
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT64_I, SOXR_FLOAT64_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    std::size_t done = 0;
    const soxr_error_t fault =
        soxr_oneshot(rate, sound::kRate, 1, signal.data(), signal.size(), nullptr, r.samples.data(),
                     r.samples.size(), &done, &io, &quality, nullptr);
    // The error is a text, null on success; partial output is dropped so that a problem never
    // comes with samples.
    if (fault) {
        r.samples.clear();
        r.problem = QStringLiteral("частоту дискретизации не удалось привести к 8 кГц (%1)")
                        .arg(QString::fromLocal8Bit(fault));
        return r;
    }
    r.samples.resize(done);
    return r;
}

} // namespace resampler
