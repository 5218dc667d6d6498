// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The four coders over pieces against the independent A-law and µ-law coders (tests/common) and
// the uniform quantisers' definition; the error, the SNR and the level against literals.

#include "alaworacle.h"
#include "mulaworacle.h"
#include "sound/coders.h"
#include "sound/companding.h"
#include "sound/signal.h"
#include "sound/wav.h"
#include "testregistry.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using sound::Law;
using sound::Piece;

Q_DECLARE_METATYPE(sound::Law)

namespace
{

// Every 16-bit value once.
Piece everyValue()
{
    Piece p;
    for (int v = -32768; v < 32768; ++v)
        p.push_back(static_cast<std::int16_t>(v));
    return p;
}

// A uniform quantiser over -2048..+2048 у.е. of `levels` steps: the middle of the step of the
// level, the outermost steps taking everything beyond.
double uniform(double level, int levels)
{
    const double step = 4096.0 / levels;
    const double k = std::clamp(std::floor(level / step), -levels / 2.0, levels / 2.0 - 1);
    return (k + 0.5) * step;
}

double expected(Law law, double level)
{
    switch (law) {
    case Law::Alaw:
        return alaworacle::code(level).decoded;
    case Law::Mulaw:
        return mulaworacle::code(level).decoded();
    case Law::Uniform8:
        return uniform(level, 256);
    case Law::Uniform12:
        break;
    }
    return uniform(level, 4096);
}

} // namespace

class SoundCodersTest : public QObject
{
    Q_OBJECT
private slots:
    // Every 16-bit sample through each coder: 16 sample values are one у.е.
    void codersAgreeWithTheOraclesAtEveryValue_data()
    {
        QTest::addColumn<Law>("law");
        QTest::newRow("A-law") << Law::Alaw;
        QTest::newRow("mu-law") << Law::Mulaw;
        QTest::newRow("uniform 8 bits") << Law::Uniform8;
        QTest::newRow("uniform 12 bits") << Law::Uniform12;
    }
    void codersAgreeWithTheOraclesAtEveryValue()
    {
        QFETCH(Law, law);
        const Piece original = everyValue();
        const Piece coded = sound::coded(law, original);
        QCOMPARE(coded.size(), original.size());
        for (std::size_t i = 0; i < original.size(); ++i) {
            const double want = expected(law, original[i] / 16.0) * 16;
            if (coded[i] != want)
                QFAIL(qPrintable(
                    QStringLiteral("sample %1: %2, expected %3").arg(original[i]).arg(coded[i]).arg(want)));
        }
    }

    // G.711's µ-law at its decision values, on its 14-bit scale (4 to one у.е.).
    void mulawAtItsDecisionValues_data()
    {
        QTest::addColumn<double>("scaled"); // the level on the 14-bit scale
        QTest::addColumn<int>("code");      // the output code, sign times 16·segment + step
        QTest::addColumn<int>("output");    // 14-bit scale
        QTest::newRow("zero") << 0.0 << 0 << 0;
        QTest::newRow("below the first decision value") << 0.99 << 0 << 0;
        QTest::newRow("first decision value") << 1.0 << 1 << 2;
        QTest::newRow("end of the first segment") << 30.9 << 15 << 30;
        QTest::newRow("second segment") << 31.0 << 16 << 33;
        QTest::newRow("third segment") << 95.0 << 32 << 99;
        QTest::newRow("last segment") << 4063.0 << 112 << 4191;
        QTest::newRow("top step") << 8158.0 << 127 << 8031;
        QTest::newRow("overload") << 9000.0 << 127 << 8031;
        QTest::newRow("negative") << -100.0 << -32 << -99;
        QTest::newRow("negative overload") << -8159.0 << -127 << -8031;
    }
    void mulawAtItsDecisionValues()
    {
        QFETCH(double, scaled);
        QFETCH(int, code);
        QFETCH(int, output);
        const sound::mulaw::Word w = sound::mulaw::encode(scaled / 4);
        QCOMPARE(w.code(), code);
        QCOMPARE(w.decoded, output / 4.0);
        QCOMPARE(mulaworacle::code(scaled / 4).output, output);
    }

    // Where each magnitude begins is where the coder changes its word.
    void mulawIntervalsAreTheCodersOwn()
    {
        for (int m = 0; m < 128; ++m) {
            const double from = sound::mulaw::begins(m);
            QCOMPARE(sound::mulaw::encode(from).code(), m);
            QCOMPARE(sound::mulaw::encode(sound::mulaw::begins(m + 1) - 1e-6).code(), m);
            QCOMPARE(sound::mulaw::stepSize(m), m == 0 ? 0.25 : double(1 << (m / 16 + 1)) / 4);
        }
        QCOMPARE(sound::mulaw::begins(128), 8159 / 4.0);
    }

    void errorIsCodedMinusOriginal()
    {
        const Piece original{100, -200, 0, 32767, -32768};
        const Piece coded{104, -208, 8, 32256, -32256};
        QCOMPARE(sound::error(original, coded), (Piece{4, -8, 8, -511, 512}));
        // Ten times, held at the 16-bit range.
        QCOMPARE(sound::error(original, coded, true), (Piece{40, -80, 80, -5110, 5120}));
        QCOMPARE(sound::error(Piece{-3300, 3300}, Piece{0, 0}, true), (Piece{32767, -32768}));
    }

    void snrOfAPiece()
    {
        // Σx² = 25, Σe² = 1.
        QCOMPARE(sound::snr(Piece{3, 4}, Piece{3, 3}), 10 * std::log10(25.0));
        QVERIFY(std::isinf(sound::snr(Piece{3, 4}, Piece{3, 4})));
        QVERIFY(std::isnan(sound::snr(Piece{0, 0}, Piece{8, 8})));
    }

    // A sine keeps its amplitude at its level: 2048·10^((L - 3,14)/20) у.е., 16 sample values each.
    void levelScalesToTheSinesAmplitude_data()
    {
        QTest::addColumn<double>("dbm0");
        QTest::addColumn<double>("amplitude"); // sample values
        QTest::newRow("0 dBm0") << 0.0 << 22827.0576;
        QTest::newRow("-20 dBm0") << -20.0 << 2282.7058;
    }
    void levelScalesToTheSinesAmplitude()
    {
        QFETCH(double, dbm0);
        QFETCH(double, amplitude);
        // 1000 Hz: the samples reach the peaks at n = 2 + 8k.
        const Piece p = sound::atLevel(sound::sine(1000, 8000), dbm0);
        const auto peak = *std::max_element(p.begin(), p.end());
        QVERIFY2(std::abs(peak - amplitude) <= 1, qPrintable(QString::number(peak)));
        // A noise-like signal gets the sine's mean power, half its amplitude squared.
        const Piece q = sound::atLevel({1, -3, 2, 5, -1, 0, 7, -4}, dbm0);
        double power = 0;
        for (auto v : q)
            power += double(v) * v;
        power /= double(q.size());
        QVERIFY(std::abs(10 * std::log10(2 * power / (amplitude * amplitude))) < 0.01);
    }

    void overloadAndSilence()
    {
        // +3 dBm0 on a signal with a high crest is held at the 16-bit ends.
        const Piece p = sound::atLevel({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, -1}, 3);
        QCOMPARE(p.at(15), std::int16_t(32767));
        QCOMPARE(p.at(16), std::int16_t(-32768));
        QCOMPARE(sound::atLevel({0, 0, 0}, -10), (Piece{0, 0, 0}));
    }
};
IKM_TEST(SoundCodersTest)

// The µ-law's curves beside the A-law's, and speech against its level.
class CompandingTest : public QObject
{
    Q_OBJECT
private slots:
    // The test tone (1020 Hz, 8000 samples, phase 0,1 rad) through the µ-law oracle.
    void mulawToneSnrAgreesWithTheOracle()
    {
        for (double dbm0 : {-60.0, -45.0, -30.0, -10.0, 0.0, 3.0}) {
            const double amplitude = 2048 * std::pow(10.0, (dbm0 - 3.14) / 20);
            double signal = 0, noise = 0;
            for (int n = 0; n < 8000; ++n) {
                const double x = amplitude * std::sin(2 * M_PI * 1020 * n / 8000.0 + 0.1);
                const double e = x - mulaworacle::code(x).decoded();
                signal += x * x;
                noise += e * e;
            }
            QVERIFY(std::abs(companding::toneSnr(Law::Mulaw, dbm0) - 10 * std::log10(signal / noise)) < 1e-9);
        }
    }

    void mulawIntervalsCoverTheRange()
    {
        const std::vector<companding::Interval> all = companding::intervals(Law::Mulaw);
        QCOMPARE(all.size(), std::size_t(256));
        QCOMPARE(all.front().from, -2048.0);
        QCOMPARE(all.back().to, 2048.0);
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (i > 0)
                QCOMPARE(all[i].from, all[i - 1].to);
            const double inside = (all[i].from + all[i].to) / 2;
            QCOMPARE(all[i].decoded, mulaworacle::code(inside).decoded());
        }
        QCOMPARE(all[128].word, QStringLiteral("10000000"));
        QCOMPARE(all[255].word, QStringLiteral("11111111"));
        QCOMPARE(all[0].word, QStringLiteral("01111111"));
    }

    // What companding is for: quiet speech stays clean through 8 bits where a uniform 8-bit coder
    // turns it to noise, and the A-law's SNR stays nearly the same over the upper 30 dB.
    void speechThroughTheCoders()
    {
        const wav::Reading phrase = wav::readFile(QStringLiteral(IKM_SOURCE_DIR "/content/sound/phrase.wav"));
        QVERIFY(phrase.ok());
        const std::vector<companding::SpeechRow> rows =
            companding::speechSnrCurve(wav::mono(phrase.audio), -60, 3, 1);
        QCOMPARE(rows.size(), std::size_t(64));
        QCOMPARE(rows.back().dbm0, 3.0);
        const companding::SpeechRow &quiet = rows[10]; // -50 dBm0
        QCOMPARE(quiet.dbm0, -50.0);
        QVERIFY(quiet.snr[int(Law::Alaw)] > quiet.snr[int(Law::Uniform8)] + 15);
        QVERIFY(quiet.snr[int(Law::Mulaw)] > quiet.snr[int(Law::Uniform8)] + 15);
        double lowest = 100, highest = 0;
        for (std::size_t i = 30; i < rows.size(); ++i) { // -30 dBm0 and up
            lowest = std::min(lowest, rows[i].snr[int(Law::Alaw)]);
            highest = std::max(highest, rows[i].snr[int(Law::Alaw)]);
        }
        QVERIFY2(highest - lowest < 3 && lowest > 33,
                 qPrintable(QStringLiteral("%1..%2").arg(lowest).arg(highest)));
    }
};
IKM_TEST(CompandingTest)

#include "tst_coders.moc"
