// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/companding.h"

#include "coder/codermodel.h"
#include "sound/signal.h"

#include <cmath>

namespace companding
{

namespace
{

// Puts the A-law and the µ-law into the same intervals, curves and tables, with levels in у.е.
// Where a function tests for the A-law, the quantisation model supplies the result, and any other
// value takes the µ-law path built on sound::mulaw. The characteristic and error tables walk
// intervals(), while the µ-law's SNR figures come from toneSnr(), which takes any coder.
// speechSnrCurve() stands apart and runs real samples through all four coders.
constexpr double kPi = 3.14159265358979323846;
constexpr double kMu = 255;

// The magnitude is 16·segment + step, so its seven binary digits are already the three segment
// bits and the four step bits: sign 1 and magnitude 37 (segment 2, step 5) give "10100101".
QString wordText(int sign, int magnitude)
{
    return QString::number(sign) + QString::number(magnitude, 2).rightJustified(7, QLatin1Char('0'));
}

// A negative word mirrors the positive one, with its ends swapped to keep from below to: sign 0,
// magnitude 17 covers -9.75..-8.75, has the code -17 and decodes to -9.25.
Interval mulawInterval(int sign, int magnitude)
{
    // The top words end at the limit, as the A-law's do.
    const double from = sound::mulaw::begins(magnitude);
    const double to = magnitude == 127 ? coder::kLimit : sound::mulaw::begins(magnitude + 1);
    const double side = sign ? 1 : -1;
    Interval i;
    i.from = sign ? from : -to;
    i.to = sign ? to : -from;
    i.code = sign ? magnitude : -magnitude;
    i.word = wordText(sign, magnitude);
    // A positive interval includes its lower end, so encoding `from` lands in this very word; the
    // sign is put on afterwards.
    i.decoded = side * sound::mulaw::encode(from).decoded;
    // For magnitude 127 this is 64, measured to the overload point 2039.75, though the interval
    // itself runs on to 2048.
    i.step = sound::mulaw::stepSize(magnitude);
    return i;
}

} // namespace

std::vector<Interval> intervals(Law law)
{
    std::vector<Interval> out;
    out.reserve(256);
    if (law == Law::Alaw) {
        for (const quantisation::Interval &q : quantisation::intervals())
            out.push_back({q.from, q.to, q.coded.code(), q.coded.codeWord(), q.coded.decoded,
                           double(q.coded.quantStep)});
        return out;
    }
    // Negative words go from the largest magnitude down and positive ones up, so the levels ascend
    // throughout; code 0 occurs twice, once for each sign.
    for (int m = 127; m >= 0; --m)
        out.push_back(mulawInterval(0, m));
    for (int m = 0; m < 128; ++m)
        out.push_back(mulawInterval(1, m));
    return out;
}

double segmentStart(Law law, int segment)
{
    return law == Law::Alaw ? coder::mainReference(segment) : sound::mulaw::begins(16 * segment);
}

double segmentEnd(Law law, int segment)
{
    if (law == Law::Alaw)
        return coder::upperBoundary(segment);
    // Segment 7 has no successor to borrow a start from: begins(128) would give 2039.75, short of
    // the limit.
    return segment < 7 ? sound::mulaw::begins(16 * (segment + 1)) : coder::kLimit;
}

double curve(Law law, double level)
{
    if (law == Law::Alaw)
        return quantisation::alawCurve(level);
    // Levels past 2039.75 are held at 1, so the curve stays flat at ±128 from there to the limit.
    const double x = std::min(std::fabs(level) / sound::mulaw::begins(128), 1.0);
    return std::copysign(128 * std::log1p(kMu * x) / std::log1p(kMu), level);
}

QString curveName(Law law)
{
    return law == Law::Alaw ? QStringLiteral("A-закон, A = 87,6") : QStringLiteral("µ-закон, µ = 255");
}

QString coderName(Law law)
{
    return law == Law::Alaw ? QStringLiteral("Кодер ИКМ-30") : QStringLiteral("Кодер µ-закона");
}

double toneSnr(Law law, double dbm0)
{
    const double amplitude = quantisation::amplitudeOfDbm0(dbm0);
    double signal = 0, noise = 0;
    for (int n = 0; n < quantisation::kToneSamples; ++n) {
        // Whole turns are dropped before the sine is taken, which keeps its argument small and its
        // rounding error from growing with n.
        const double turns = std::fmod(quantisation::kToneFrequency * n, quantisation::kSampleRate) /
                             quantisation::kSampleRate;
        const double x = amplitude * std::sin(2 * kPi * turns + quantisation::kTonePhase);
        const double e = x - sound::decoded(law, x);
        signal += x * x;
        noise += e * e;
    }
    return 10 * std::log10(signal / noise);
}

std::vector<quantisation::SnrRow> snrRows(Law law)
{
    if (law == Law::Alaw)
        return quantisation::standardSnrCurve();
    // Computed on the first call and kept, since each row costs a full tone run. Only the `alaw`
    // column is replaced; the others stay as in the standard curve.
    static const std::vector<quantisation::SnrRow> mulaw = [] {
        std::vector<quantisation::SnrRow> rows = quantisation::standardSnrCurve();
        for (quantisation::SnrRow &r : rows)
            r.alaw = toneSnr(Law::Mulaw, r.dbm0);
        return rows;
    }();
    return mulaw;
}

quantisation::Table characteristicTable(Law law)
{
    if (law == Law::Alaw)
        return quantisation::characteristicTable();
    quantisation::Table t;
    t.header = {QStringLiteral("Uвх, у.е."), QStringLiteral("Код"), QStringLiteral("Кодовая комбинация"),
                QStringLiteral("µ-закон (µ=255)")};
    // Each interval gives a row for both ends, so a shared boundary appears twice, once with each
    // neighbour's code, and a plot shows an upright step.
    for (const Interval &i : intervals(law))
        for (double level : {i.from, i.to})
            t.rows.push_back({quantisation::number(level), QString::number(i.code), i.word,
                              quantisation::number(curve(law, level))});
    return t;
}

quantisation::Table errorTable(Law law)
{
    if (law == Law::Alaw)
        return quantisation::errorTable();
    quantisation::Table t;
    t.header = {QStringLiteral("Uвх, у.е."), QStringLiteral("Uдек, у.е."), QStringLiteral("Ошибка, у.е."),
                QStringLiteral("Шаг, у.е.")};
    for (const Interval &i : intervals(law))
        for (double level : {i.from, i.to})
            t.rows.push_back({quantisation::number(level), quantisation::number(i.decoded),
                              quantisation::number(i.decoded - level), quantisation::number(i.step)});
    return t;
}

quantisation::Table snrTable(Law law, const std::vector<quantisation::SnrRow> &rows)
{
    quantisation::Table t = quantisation::snrTable(rows);
    if (law == Law::Alaw)
        return t;
    t.header[2] = QStringLiteral("µ-закон, дБ");
    // The column is computed afresh from each row's level, whatever `alaw` holds, and relies on
    // the table keeping the order of `rows`.
    for (std::size_t r = 0; r < rows.size(); ++r)
        t.rows[r][2] = quantisation::number(toneSnr(law, rows[r].dbm0));
    return t;
}

std::vector<SpeechRow> speechSnrCurve(const std::vector<double> &speech, double from, double to, double step)
{
    std::vector<SpeechRow> rows;
    // Written as a negation so that a NaN step is refused too.
    if (!(step > 0) || to < from)
        return rows;
    for (int k = 0;; ++k) {
        // Multiplying avoids accumulated rounding, and the cap makes the last row exactly `to`:
        // -60 to -50 in steps of 4 gives -60, -56, -52, -50.
        const double level = std::min(to, from + k * step);
        SpeechRow row;
        row.dbm0 = level;
        const sound::Piece original = sound::atLevel(speech, level);
        for (int l = 0; l < 4; ++l)
            row.snr[l] = sound::snr(original, sound::coded(static_cast<Law>(l), original));
        rows.push_back(row);
        if (level >= to)
            break;
    }
    return rows;
}

} // namespace companding
