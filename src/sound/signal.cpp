// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/signal.h"

#include "coder/quantisation.h"
#include "sound/resampler.h"
#include "sound/wav.h"

#include <algorithm>
#include <cmath>

namespace sound
{

// Prepares signals for the coders and runs them through. A WAV file or tone becomes a signal of
// doubles, atLevel() scales it to a 16-bit piece, and hear() codes that piece and measures the
// loss.
Piece atLevel(const std::vector<double> &signal, double dbm0)
{
    double power = 0;
    for (double x : signal)
        power += x * x;
    Piece out(signal.size());
    // Silence has no gain that could reach a level; `out` is already zeros of the right length.
    if (signal.empty() || power == 0)
        return out;
    power /= double(signal.size());
    // A sine's mean power is half its amplitude squared.
    const double amplitude = quantisation::amplitudeOfDbm0(dbm0) * kPerUnit;
    // A unit sine has mean power 0.5, so the root is 1 and the gain is the wanted amplitude
    // itself.
    const double gain = amplitude / std::sqrt(2 * power);
    std::transform(signal.begin(), signal.end(), out.begin(), [gain](double x) {
        return static_cast<std::int16_t>(std::clamp(std::lround(gain * x), -32768L, 32767L));
    });
    return out;
}

std::vector<double> sine(double frequency, int samples)
{
    // A negative count gives an empty signal instead of a huge size.
    std::vector<double> out(static_cast<std::size_t>(std::max(0, samples)));
    for (std::size_t n = 0; n < out.size(); ++n)
        out[n] = quantisation::sampleLevel(1, frequency, 0, static_cast<int>(n));
    return out;
}

Heard hear(const std::vector<double> &signal, Law law, double dbm0, bool louderError)
{
    Heard heard;
    // Error and SNR are taken against this rounded piece, so the rounding to 16 bits is not
    // counted as the coder's loss.
    heard.original = atLevel(signal, dbm0);
    heard.coded = coded(law, heard.original);
    heard.error = error(heard.original, heard.coded, louderError);
    heard.snr = snr(heard.original, heard.coded);
    return heard;
}

std::vector<double> signalOf(const Piece &piece)
{
    return std::vector<double>(piece.begin(), piece.end());
}

namespace
{

Loaded loaded(const wav::Reading &reading)
{
    Loaded out;
    if (!reading.ok()) {
        out.problem = reading.problem;
        return out;
    }
    // A failed conversion passes on its problem with empty samples.
    resampler::Result r = resampler::to8kHz(wav::mono(reading.audio), reading.audio.rate);
    out.signal = std::move(r.samples);
    out.problem = r.problem;
    return out;
}

} // namespace

Loaded load(const QString &path)
{
    return loaded(wav::readFile(path));
}

Loaded load(const QByteArray &wavBytes)
{
    return loaded(wav::parse(wavBytes));
}

} // namespace sound
