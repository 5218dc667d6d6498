// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The rate conversion on tones: a tone keeps its frequency within 0,05 Hz and its level within
// 0,05 dB, and the length of the signal is kept.

#include "sound/resampler.h"
#include "testregistry.h"

#include <QTest>

#include <cmath>
#include <complex>

namespace
{

constexpr double kPi = 3.14159265358979323846;

std::vector<double> tone(double frequency, double amplitude, int rate, int samples)
{
    std::vector<double> s(static_cast<std::size_t>(samples));
    for (int n = 0; n < samples; ++n)
        s[static_cast<std::size_t>(n)] = amplitude * std::sin(2 * kPi * frequency * n / rate + 0.3);
    return s;
}

// The signal's frequency near `nominal`: the phase of the signal against the nominal tone over two
// blocks of `apart` samples, the second right after the first, turns by 2π·(f - nominal)·apart/rate.
// The blocks start at a quarter of the signal, away from the filter's edges; the measure is exact
// however few samples a period has, and tells frequencies apart within ±rate/(2·apart).
double frequencyOf(const std::vector<double> &s, int rate, double nominal, std::size_t apart)
{
    const auto phase = [&](std::size_t from) {
        std::complex<double> sum;
        for (std::size_t n = from; n < from + apart; ++n)
            sum += s[n] * std::polar(1.0, -2 * kPi * nominal * double(n) / rate);
        return std::arg(sum);
    };
    const std::size_t from = s.size() / 4;
    const double turn = std::remainder(phase(from + apart) - phase(from), 2 * kPi);
    return nominal + turn / (2 * kPi * double(apart) / rate);
}

double rmsDb(const std::vector<double> &s)
{
    const std::size_t from = s.size() / 4, to = 3 * s.size() / 4;
    double power = 0;
    for (std::size_t n = from; n < to; ++n)
        power += s[n] * s[n];
    return 10 * std::log10(power / double(to - from));
}

} // namespace

class ResamplerTest : public QObject
{
    Q_OBJECT
private slots:
    void toneKeepsFrequencyAndLevel_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<double>("frequency");
        QTest::newRow("44,1 kHz, 1 kHz") << 44100 << 1000.0;
        QTest::newRow("48 kHz, 3 kHz") << 48000 << 3000.0;
        QTest::newRow("11025 Hz, 440 Hz") << 11025 << 440.0;
        QTest::newRow("up from 6 kHz, 300 Hz") << 6000 << 300.0;
    }
    void toneKeepsFrequencyAndLevel()
    {
        if (!resampler::available())
            QSKIP("this build converts no rates");
        QFETCH(int, rate);
        QFETCH(double, frequency);
        const std::vector<double> in = tone(frequency, 10000, rate, rate); // one second
        const resampler::Result out = resampler::to8kHz(in, rate);
        QVERIFY2(out.problem.isEmpty(), qPrintable(out.problem));
        QVERIFY(std::abs(int(out.samples.size()) - 8000) <= 1);
        // Within ±20 Hz first (blocks of 25 ms), then to 0,05 Hz (blocks of a quarter second).
        const double roughly = frequencyOf(out.samples, 8000, frequency, 200);
        QVERIFY2(std::abs(roughly - frequency) < 0.5, qPrintable(QString::number(roughly, 'f', 4)));
        const double measured = frequencyOf(out.samples, 8000, frequency, 2000);
        QVERIFY2(std::abs(measured - frequency) < 0.05, qPrintable(QString::number(measured, 'f', 4)));
        // 10000·sin: a mean power of 10000²/2.
        QVERIFY2(std::abs(rmsDb(out.samples) - 10 * std::log10(5e7)) < 0.05,
                 qPrintable(QString::number(rmsDb(out.samples))));
    }

    // What is already at 8 kHz is taken as it is, with or without the library.
    void eightKilohertzIsTakenAsItIs()
    {
        const std::vector<double> in{1, -2, 3};
        const resampler::Result out = resampler::to8kHz(in, 8000);
        QVERIFY(out.problem.isEmpty());
        QCOMPARE(out.samples, in);
    }
};
IKM_TEST(ResamplerTest)

#include "tst_resampler.moc"
