// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/coders.h"

#include "coder/quantisation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sound
{

namespace
{

constexpr int kMulawBias = 33;      // on the 14-bit scale
constexpr int kMulawClip = 8159;    // the top of the last segment, 14-bit scale
constexpr double kMulawPerUnit = 4; // 8192 on the 14-bit scale is 2048 у.е.

std::int16_t saturated(double value)
{
    return static_cast<std::int16_t>(std::clamp(std::lround(value), -32768L, 32767L));
}

} // namespace

namespace mulaw
{

Word encode(double level)
{
    Word w;
    // The sign as the A-law's sign cycle weighs it: 0 and -0 are positive; NaN, which no
    // comparison passes, is the smallest negative word.
    w.sign = level >= 0 ? 1 : 0;
    const double magnitude = std::isnan(level) ? 0 : std::fabs(level) * kMulawPerUnit;
    if (magnitude >= kMulawClip) {
        w.segment = 7;
        w.step = 15;
    } else {
        const double biased = magnitude + kMulawBias;
        while (w.segment < 7 && biased >= 64 << w.segment)
            ++w.segment;
        w.step = std::min(15, static_cast<int>((biased - (32 << w.segment)) / (2 << w.segment)));
    }
    // The middle of the step: ((2q + 33)·2^s) - 33, the first word's being 0 itself.
    const int middle = ((2 * w.step + kMulawBias) << w.segment) - kMulawBias;
    w.decoded = (w.sign ? 1 : -1) * middle / kMulawPerUnit;
    return w;
}

double begins(int magnitude)
{
    if (magnitude >= 128)
        return kMulawClip / kMulawPerUnit;
    const int s = magnitude / 16, q = magnitude % 16;
    return std::max(0, (32 << s) - kMulawBias + q * (2 << s)) / kMulawPerUnit;
}

double stepSize(int magnitude)
{
    return begins(magnitude + 1) - begins(magnitude);
}

} // namespace mulaw

double decoded(Law law, double level)
{
    switch (law) {
    case Law::Alaw:
        return quantisation::CodeBook::instance().code(level).decoded;
    case Law::Mulaw:
        return mulaw::encode(level).decoded;
    case Law::Uniform8:
        return quantisation::quantise(quantisation::Quantiser::Uniform8, level);
    case Law::Uniform12:
        break;
    }
    return quantisation::quantise(quantisation::Quantiser::Uniform12, level);
}

Piece coded(Law law, const Piece &original)
{
    // A 16-bit sample has 65536 values: the coder's output of each is read once from a table.
    static const auto tables = [] {
        std::vector<std::vector<std::int16_t>> t(4, std::vector<std::int16_t>(65536));
        for (int l = 0; l < 4; ++l)
            for (int v = -32768; v < 32768; ++v)
                t[static_cast<std::size_t>(l)][static_cast<std::size_t>(v + 32768)] =
                    saturated(decoded(static_cast<Law>(l), double(v) / kPerUnit) * kPerUnit);
        return t;
    }();
    const std::vector<std::int16_t> &table = tables[static_cast<std::size_t>(law)];
    Piece out(original.size());
    std::transform(original.begin(), original.end(), out.begin(),
                   [&table](std::int16_t v) { return table[static_cast<std::size_t>(v + 32768)]; });
    return out;
}

Piece error(const Piece &original, const Piece &coded, bool plus20dB)
{
    const int gain = plus20dB ? 10 : 1;
    const std::size_t n = std::min(original.size(), coded.size());
    Piece out(n);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = saturated(double(gain) * (int(coded[i]) - int(original[i])));
    return out;
}

double snr(const Piece &original, const Piece &coded)
{
    double signal = 0, noise = 0;
    const std::size_t n = std::min(original.size(), coded.size());
    for (std::size_t i = 0; i < n; ++i) {
        const double x = original[i];
        const double e = x - coded[i];
        signal += x * x;
        noise += e * e;
    }
    if (signal == 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (noise == 0)
        return std::numeric_limits<double>::infinity();
    return 10 * std::log10(signal / noise);
}

} // namespace sound
