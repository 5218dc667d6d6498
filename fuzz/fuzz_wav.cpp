// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A WAV file a student brings: whatever its bytes, it is either refused with a reason or read as
// whole frames of 16-bit samples that lie inside the file, and what is read becomes a signal at
// 8 kHz of the length its rate gives.
#include "sound/signal.h"
#include "sound/wav.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > (1 << 16))
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const wav::Reading reading = wav::parse(bytes);
    if (!reading.ok()) {
        if (!reading.audio.samples.empty())
            std::abort();
        return 0;
    }
    const wav::Audio &a = reading.audio;
    if ((a.channels != 1 && a.channels != 2) || a.rate < wav::kLowestRate || a.rate > wav::kHighestRate ||
        a.samples.empty() || a.samples.size() % std::size_t(a.channels) != 0 ||
        2 * a.samples.size() > std::size_t(bytes.size()))
        std::abort();
    const sound::Loaded loaded = sound::load(bytes);
    if (!loaded.problem.isEmpty())
        return 0;
    const double frames = double(a.samples.size() / std::size_t(a.channels));
    if (std::fabs(double(loaded.signal.size()) - frames * sound::kRate / a.rate) > 1.5)
        std::abort();
    return 0;
}
