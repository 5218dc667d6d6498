// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The quantisation model against the closed-form A-law coder of oracle.h and against literals.

#include "coder/quantisation.h"
#include "coder/sampleentry.h"
#include "oracle.h"
#include "testregistry.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

using quantisation::Quantiser;

// Holds the A-law coder, its lookup table and the tables built from it against a second
// implementation, the oracle, and against literals worked out by hand. The coding run is checked
// first; the code book, the intervals and the sampled signal are then compared with that run, with
// the oracle or with both. Later tests follow a level on its way through the lab: from sample to
// offered text, back to a number and into a code word. The random tests use fixed seeds, so a
// failing level comes back on the next run.
class QuantisationTest : public QObject
{
    Q_OBJECT
private slots:
    void encodeAgreesWithTheSegmentTable_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("reference");
        QTest::addColumn<double>("decoded");
        // Zero counts as positive whatever its sign bit, so -0.0 gets the same word as 0.0. A
        // level just below it, -0.25, already gets the negative word and decodes to -0.5.
        QTest::newRow("zero is positive") << 0.0 << "10000000" << 0 << 0.5;
        QTest::newRow("negative zero is positive") << -0.0 << "10000000" << 0 << 0.5;
        QTest::newRow("just below zero") << -0.25 << "00000000" << 0 << -0.5;
        QTest::newRow("one") << 1.0 << "10000001" << 1 << 1.5;
        QTest::newRow("below one") << 0.999 << "10000000" << 0 << 0.5;
        QTest::newRow("segment 1 lower bound") << 16.0 << "10010000" << 16 << 16.5;
        // Worked through: 171 lies in segment 4, which starts at 128 and has steps of 8. (171 -
        // 128) / 8 = 5.375 gives step 5, so the reference is 128 + 5 * 8 = 168 and the decoded
        // level is the middle of the step, 172. The word is sign 1, segment 100, step 0101.
        QTest::newRow("171, the bank's example") << 171.0 << "11000101" << 168 << 172.0;
        QTest::newRow("negative segment 4") << -171.0 << "01000101" << -168 << -172.0;
        QTest::newRow("segment 7 lower bound") << 1024.0 << "11110000" << 1024 << 1056.0;
        QTest::newRow("top of the register") << 1984.0 << "11111111" << 1984 << 2016.0;
        // The last step runs from 1984 to 2048, and levels at or past its end keep its word: 2048
        // and 5000 both decode to 2016.
        QTest::newRow("threshold") << 2048.0 << "11111111" << 1984 << 2016.0;
        QTest::newRow("overload") << 5000.0 << "11111111" << 1984 << 2016.0;
        QTest::newRow("negative overload") << -2600.5 << "01111111" << -1984 << -2016.0;
        QTest::newRow("just below a boundary") << 127.999 << "10111111" << 124 << 126.0;
    }
    void encodeAgreesWithTheSegmentTable()
    {
        QFETCH(double, level);
        QFETCH(QString, word);
        QFETCH(int, reference);
        QFETCH(double, decoded);
        const quantisation::Coded c = quantisation::encode(level);
        QCOMPARE(c.codeWord(), word);
        QCOMPARE(c.reference, reference);
        QCOMPARE(c.decoded, decoded);
        // Decoding from the bits alone must give the same level as the coding run stored beside
        // them.
        QCOMPARE(quantisation::decodedLevel(c.bits), decoded);
    }

    // Every boundary and its neighbours, and random levels over and beyond the range.
    void encodeAgreesWithTheOracleEverywhere()
    {
        std::vector<double> levels;
        for (int s = 0; s <= 7; ++s) {
            // Segments 0 and 1 both have steps of 1, and from there start and step double
            // together: segment 4 starts at 16 << 3 = 128 with steps of 8. Segment 0 is split off
            // because s - 1 would be a negative shift, which is undefined.
            const int lower = s == 0 ? 0 : 16 << (s - 1);
            const int step = s == 0 ? 1 : 1 << (s - 1);
            // Running q up to 16 adds the end of each segment, which is the start of the next. For
            // segment 7 it gives 2048 and, half a step on, 2080, so overload is covered as well.
            for (int q = 0; q <= 16; ++q) {
                const double b = lower + q * step;
                // The boundary itself, the nearest double below it and the middle of the step: a
                // comparison with < and <= mixed up shows at the first two.
                for (double x : {b, std::nextafter(b, -1e9), b + 0.5 * step})
                    levels.insert(levels.end(), {x, -x});
            }
        }
        QRandomGenerator random(14);
        // Levels are drawn from -3000 up to but not including 3000, well past the threshold of
        // 2048 on both sides.
        for (int k = 0; k < 20000; ++k)
            levels.push_back(random.bounded(6000.0) - 3000);
        for (double x : levels) {
            const oracle::Word w = oracle::encode(x);
            const quantisation::Coded c = quantisation::encode(x);
            // Seventeen significant digits identify a double, so the message tells a boundary from
            // its nextafter neighbour.
            QVERIFY2(c.codeWord() == w.text(), qPrintable(QStringLiteral("level %1: %2, expected %3")
                                                              .arg(x, 0, 'g', 17)
                                                              .arg(c.codeWord(), w.text())));
            QCOMPARE(c.code(), w.code());
            QCOMPARE(double(c.reference), w.reference());
            QCOMPARE(c.decoded, w.decoded());
            QCOMPARE(c.segment, w.segment);
            QCOMPARE(c.quantStep, w.step);
        }
    }

    // The code book is read off the coding run once; it must weigh every level as the run does:
    // at every decision threshold, just below and above it, with both signs, and anywhere.
    void codeBookIsTheCodingRun()
    {
        const quantisation::CodeBook &book = quantisation::CodeBook::instance();
        // The special values matter because a lookup may treat them unlike the step-by-step run.
        // No expected word is given for NaN or the infinities; the test asks just that both ways
        // agree. The denormals are the closest levels to zero on either side, where the sign bit
        // changes.
        std::vector<double> levels{0.0,
                                   -0.0,
                                   std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::denorm_min(),
                                   -std::numeric_limits<double>::denorm_min(),
                                   1e300,
                                   -1e300};
        for (int s = 0; s <= 7; ++s) {
            for (int q = 0; q < 16; ++q) {
                const int begins = alaworacle::levelStart(s, q);
                // Thresholds are numbered by the magnitude of the code, 16 * segment + step.
                // Number 69 is segment 4, step 5, and by the segment rule begins at 128 + 5 * 8 =
                // 168.
                QCOMPARE(book.threshold(16 * s + q), begins);
                const double b = begins;
                for (double x : {b, std::nextafter(b, -1e9), std::nextafter(b, 1e9)})
                    levels.insert(levels.end(), {x, -x});
            }
        }
        // One entry past the 128 codes closes the last step: code 127 begins at 1984 and ends
        // here.
        QCOMPARE(book.threshold(128), 2048);
        QRandomGenerator random(26);
        for (int k = 0; k < 100000; ++k)
            levels.push_back(random.bounded(5000.0) - 2500);
        for (double x : levels) {
            const quantisation::Coded run = quantisation::encode(x);
            const quantisation::Coded &fast = book.code(x);
            QVERIFY2(fast.bits == run.bits, qPrintable(QStringLiteral("level %1: %2, the run %3")
                                                           .arg(x, 0, 'g', 17)
                                                           .arg(fast.codeWord(), run.codeWord())));
            QCOMPARE(fast.reference, run.reference);
            QCOMPARE(fast.decoded, run.decoded);
            QCOMPARE(fast.segment, run.segment);
            QCOMPARE(fast.quantStep, run.quantStep);
        }
    }

    // The list runs by rising level, so the negative half is in falling order of magnitude: index
    // 0 is code -127, index 127 is negative zero, index 128 is positive zero and index 255 is code
    // 127. Code that looks up an interval by index relies on this layout.
    void intervalsCoverTheRangeInCodeOrder()
    {
        const auto intervals = quantisation::intervals();
        QCOMPARE(int(intervals.size()), 256);
        QCOMPARE(intervals.front().coded.codeWord(), QStringLiteral("01111111"));
        QCOMPARE(intervals.front().from, -2048.0);
        QCOMPARE(intervals.front().to, -1984.0);
        QCOMPARE(intervals[127].coded.codeWord(), QStringLiteral("00000000"));
        QCOMPARE(intervals[127].from, -1.0);
        QCOMPARE(intervals[127].to, 0.0);
        QCOMPARE(intervals[128].coded.codeWord(), QStringLiteral("10000000"));
        QCOMPARE(intervals[128].from, 0.0);
        QCOMPARE(intervals[128].to, 1.0);
        QCOMPARE(intervals.back().to, 2048.0);
        for (std::size_t i = 0; i < intervals.size(); ++i) {
            const auto &iv = intervals[i];
            // Neighbours share their bound exactly, and no interval is empty. Together with the
            // two outer ends this proves that -2048 to 2048 is covered without gaps or overlaps.
            if (i > 0)
                QCOMPARE(iv.from, intervals[i - 1].to);
            QVERIFY(iv.from < iv.to);
            // Every level inside gets this word, from the oracle's point of view.
            QCOMPARE(oracle::encode((iv.from + iv.to) / 2).text(), iv.coded.codeWord());
            // The included end is the one nearer to zero: positive intervals include their lower
            // bound, negative ones their upper. So 1984 belongs to 11111111 and -1984 to 01111111.
            const double included = iv.coded.bits[0] ? iv.from : iv.to;
            // The interval from -1 to 0 is the exception: its upper end is 0, and zero is coded as
            // positive, so that end is skipped.
            if (included != 0 || iv.coded.bits[0])
                QCOMPARE(oracle::encode(included).text(), iv.coded.codeWord());
        }
    }

    void alawCurveAtKnownPoints_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("expected");
        // 128 * (1 + ln(87.6 x)) / (1 + ln 87.6), or 128 * 87.6 x / (1 + ln 87.6) below x = 1/87.6.
        QTest::newRow("threshold") << 2048.0 << 128.0;
        // Here x is the level divided by 2048. The logarithm takes over at x = 1/87.6, a level of
        // about 23.4, so the rows 16 and 10 test the straight part and the rows at 1024 the curved
        // one.
        QTest::newRow("half") << 1024.0 << 111.78834;
        QTest::newRow("16, still in the linear part") << 16.0 << 16.00649;
        QTest::newRow("10") << 10.0 << 10.00405;
        QTest::newRow("negative") << -1024.0 << -111.78834;
        QTest::newRow("zero") << 0.0 << 0.0;
    }
    void alawCurveAtKnownPoints()
    {
        QFETCH(double, level);
        QFETCH(double, expected);
        // The literals carry five decimals, hence a tolerance of 1e-3 instead of an exact
        // comparison.
        QVERIFY2(std::fabs(quantisation::alawCurve(level) - expected) < 1e-3,
                 qPrintable(QString::number(quantisation::alawCurve(level), 'g', 10)));
    }

    // Both quantisers answer with the middle of the step a level falls in. The 8-bit one has steps
    // of 16 and the 12-bit one steps of 1, so their outermost outputs are 2040 and 2047.5, half a
    // step inside the threshold.
    void uniformQuantisersMidStepAndClip_data()
    {
        QTest::addColumn<int>("quantiser");
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("expected");
        QTest::newRow("8 bit, first step") << int(Quantiser::Uniform8) << 3.0 << 8.0;
        // Steps are cut towards minus infinity, not towards zero: -0.1 falls in the step from -16
        // to 0 and gives -8. Truncation would put it in the positive step and give 8.
        QTest::newRow("8 bit, below zero") << int(Quantiser::Uniform8) << -0.1 << -8.0;
        // A level on a boundary belongs to the step above it, so 16 gives 24 and not 8.
        QTest::newRow("8 bit, step boundary") << int(Quantiser::Uniform8) << 16.0 << 24.0;
        QTest::newRow("8 bit, clipped") << int(Quantiser::Uniform8) << 3000.0 << 2040.0;
        QTest::newRow("8 bit, clipped below") << int(Quantiser::Uniform8) << -2048.0 << -2040.0;
        QTest::newRow("12 bit") << int(Quantiser::Uniform12) << 171.3 << 171.5;
        QTest::newRow("12 bit, clipped") << int(Quantiser::Uniform12) << 2048.0 << 2047.5;
        QTest::newRow("12 bit, clipped below") << int(Quantiser::Uniform12) << -9000.0 << -2047.5;
    }
    void uniformQuantisersMidStepAndClip()
    {
        QFETCH(int, quantiser);
        QFETCH(double, level);
        QFETCH(double, expected);
        QCOMPARE(quantisation::quantise(Quantiser(quantiser), level), expected);
    }

    void dbm0Amplitude()
    {
        // Full load, +3.14 dBm0, is a tone whose amplitude is the threshold. Other levels scale as
        // 2048 * 10^((L - 3.14) / 20), so 20 dB less means a tenth of the amplitude, as the next
        // two lines show.
        QVERIFY(std::fabs(quantisation::amplitudeOfDbm0(3.14) - 2048) < 1e-9);
        QVERIFY(std::fabs(quantisation::amplitudeOfDbm0(0) - 1426.6911) < 1e-3);
        QVERIFY(std::fabs(quantisation::amplitudeOfDbm0(-20) - 142.66911) < 1e-4);
    }

    // The protection curves against the oracle's own tone and quantisers, within 0.01 dB.
    void snrAgreesWithAnIndependentComputation()
    {
        const auto rows = quantisation::snrCurve(-70, 6, 4);
        // Both ends are included: from -70 to 6 in steps of 4 makes 19 steps and 20 rows.
        QCOMPARE(int(rows.size()), 20);
        QCOMPARE(rows.back().dbm0, 6.0);
        for (const auto &r : rows) {
            const double alaw = oracle::toneSnr(r.dbm0, [](double x) { return oracle::encode(x).decoded(); });
            // The two numbers are the step and the limit: steps of 16 up to 2048 are the 8-bit
            // quantiser, steps of 1 the 12-bit one.
            const double u8 = oracle::toneSnr(r.dbm0, [](double x) { return oracle::uniform(x, 16, 2048); });
            const double u12 = oracle::toneSnr(r.dbm0, [](double x) { return oracle::uniform(x, 1, 2048); });
            QVERIFY2(std::fabs(r.alaw - alaw) < 0.01, qPrintable(QStringLiteral("%1 dBm0").arg(r.dbm0)));
            QVERIFY2(std::fabs(r.uniform8 - u8) < 0.01, qPrintable(QStringLiteral("%1 dBm0").arg(r.dbm0)));
            QVERIFY2(std::fabs(r.uniform12 - u12) < 0.01, qPrintable(QStringLiteral("%1 dBm0").arg(r.dbm0)));
        }
    }

    // What the theory promises of the companded coder and of the uniform ones.
    void snrShapes()
    {
        const double at0 = quantisation::snrRow(0).alaw;
        QVERIFY2(at0 > 36 && at0 < 39, qPrintable(QString::number(at0)));
        // Flat within about ±2 dB from -30 to +3 dBm0: the segments' steps grow with the level.
        double lowest = 100, highest = 0;
        for (int l = -30; l <= 3; ++l) {
            lowest = std::min(lowest, quantisation::snrRow(l).alaw);
            highest = std::max(highest, quantisation::snrRow(l).alaw);
        }
        QVERIFY2(lowest > 35.5 && highest < 40.5 && highest - lowest < 4.5,
                 qPrintable(QStringLiteral("%1..%2").arg(lowest).arg(highest)));
        // Beyond full load (+3,14 dBm0) the crests are limited.
        QVERIFY(quantisation::snrRow(5).alaw < 26);
        // The lower crossing of 26 dB lies between -50 and -40 dBm0; these two lines pin it from
        // both sides without fixing the exact level.
        QVERIFY(quantisation::snrRow(-40).alaw > 26);
        QVERIFY(quantisation::snrRow(-50).alaw < 26);
        // Uniform 8 bit: 6,02·8 + 1,76 dB at full load, one dB lost per dB below it.
        const double u8 = quantisation::snrRow(-10).uniform8;
        // The level -10 dBm0 is 13.14 dB below full load, so 49.92 - 13.14 = 36.78 dB is expected.
        // Half a decibel is allowed because the rule treats the error as noise spread evenly over
        // the step.
        QVERIFY2(std::fabs(u8 - (49.92 - 13.14)) < 0.5, qPrintable(QString::number(u8)));
        QVERIFY(std::fabs(u8 - quantisation::snrRow(-20).uniform8 - 10) < 0.5);
        const double u12 = quantisation::snrRow(0).uniform12;
        // The same rule for twelve bits: 6.02 * 12 + 1.76 = 74.0 dB, less the 3.14 dB between 0
        // dBm0 and full load.
        QVERIFY2(std::fabs(u12 - (74.0 - 3.14)) < 0.5, qPrintable(QString::number(u12)));
    }

    void meetingRangeOfAFixture()
    {
        // The uniform columns are constant on purpose: 10 dB never reaches the limit and 30 dB is
        // above it in all the rows, the two extremes checked at the end.
        auto row = [](double l, double a) {
            quantisation::SnrRow r;
            r.dbm0 = l;
            r.alaw = a;
            r.uniform8 = 10;
            r.uniform12 = 30;
            return r;
        };
        // Two runs above 26 dB; the wider one counts, its ends interpolated between the rows.
        const std::vector<quantisation::SnrRow> rows{row(-40, 20), row(-30, 30), row(-20, 40), row(-10, 36),
                                                     row(0, 16),   row(10, 27),  row(20, 10)};
        const auto a = quantisation::meetingRange(rows, Quantiser::Alaw);
        QVERIFY(a.met);
        // From 20 to 30 dB the limit of 26 is passed after 6 of 10 dB, at -34 dBm0. On the way
        // down from 36 to 16 it is passed after 10 of 20 dB, at -5. That run is 29 dB wide; the
        // one around +10 dBm0 is under 2 dB wide and must lose.
        QCOMPARE(a.from, -40 + 10 * 6.0 / 10);
        QCOMPARE(a.to, -10 + 10 * 10.0 / 20);
        QVERIFY(!quantisation::meetingRange(rows, Quantiser::Uniform8).met);
        const auto u12 = quantisation::meetingRange(rows, Quantiser::Uniform12);
        // With no crossing to interpolate, the range ends at the first and last rows of the table.
        QCOMPARE(u12.from, -40.0);
        QCOMPARE(u12.to, 20.0);
    }

    void signalSamplesAndTheirTable()
    {
        quantisation::SignalParameters p;
        p.amplitude = 1000;
        p.frequency = 1000;
        p.milliseconds = 1;
        const auto samples = quantisation::signalSamples(p);
        // One millisecond holds eight samples, 0.125 ms apart; the end point at 1 ms is not
        // sampled.
        QCOMPARE(int(samples.size()), 8);
        const QByteArray csv = quantisation::csv(quantisation::signalTable(samples));
        // The CSV begins with the UTF-8 byte order mark. It is cut off below by its three bytes,
        // otherwise it would stick to the first header cell.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 10); // header, eight samples, the empty end
        QCOMPARE(lines[0], QStringLiteral("№;t, мс;Uотсчета, у.е.;Кодовая комбинация;Код;Сегмент;Uэ.с., у.е.;"
                                          "Uдек, у.е.;Ошибка, у.е."));
        QCOMPARE(lines[1], QStringLiteral("0;0;0;10000000;0;0;0;0,5;0,5"));
        // Line n + 1 holds sample n. Here 707.1 lies in segment 6, from 512 in steps of 32: step 6
        // gives the reference 704, the code 6 * 16 + 6 = 102 and the decoded level 720. The error
        // is decoded minus level, 12.893218813.
        QCOMPARE(lines[2], QStringLiteral("1;0,125;707,106781187;11100110;102;6;704;720;12,893218813"));
        QCOMPARE(lines[3], QStringLiteral("2;0,25;1000;11101111;111;6;992;1008;8"));
        // Half a period on: a zero of the sine, coded as the zero it is.
        QCOMPARE(lines[5], QStringLiteral("4;0,5;0;10000000;0;0;0;0,5;0,5"));
        QCOMPARE(lines[7], QStringLiteral("6;0,75;-1000;01101111;-111;6;-992;-1008;-8"));

        // The table for reading has the same columns but pads the level and the error to two
        // decimals. Its rows are counted without the header, so rows[1] is the sample of lines[2]
        // above.
        const quantisation::Table reading = quantisation::signalReadingTable(samples);
        QCOMPARE(reading.header, quantisation::signalTable(samples).header);
        QCOMPARE(reading.rows[1],
                 (QStringList{"1", "0,125", "707,11", "11100110", "102", "6", "704", "720", "12,89"}));
        QCOMPARE(reading.rows[4],
                 (QStringList{"4", "0,5", "0,00", "10000000", "0", "0", "0", "0,5", "0,50"}));
        QCOMPARE(reading.rows[6][2], QStringLiteral("-1000,00"));
        QCOMPARE(reading.rows[6][8], QStringLiteral("-8,00"));

        // An amplitude beyond the threshold overloads at the crest.
        p.amplitude = 3000;
        // Sample 2 is a quarter of a period in, the crest at 3000, and so takes the last word.
        QCOMPARE(quantisation::signalSamples(p)[2].coded.codeWord(), QStringLiteral("11111111"));
    }

    // Levels that are mathematically exact come out exact, whatever the rounding of the sine.
    void exactSampleLevels_data()
    {
        QTest::addColumn<double>("amplitude");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<double>("phase");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("level");
        QTest::addColumn<QString>("word");
        QTest::newRow("1000 Hz, half a period") << 1000.0 << 1000.0 << 0.0 << 4 << 0.0 << "10000000";
        QTest::newRow("1000 Hz, a period and a half") << 1000.0 << 1000.0 << 0.0 << 12 << 0.0 << "10000000";
        // Sample k lies at k / 8000 s, so 796 is 99.5 periods on. An angle that grows with k would
        // bring a growing rounding error, and a zero that comes out slightly negative flips the
        // sign bit of the word.
        QTest::newRow("1000 Hz, many periods on") << 1000.0 << 1000.0 << 0.0 << 796 << 0.0 << "10000000";
        QTest::newRow("4000 Hz, every sample") << 9999.0 << 4000.0 << 0.0 << 1 << 0.0 << "10000000";
        QTest::newRow("4000 Hz, far on") << 9999.0 << 4000.0 << 0.0 << 799 << 0.0 << "10000000";
        // The amplitude is 1024 times the square root of 2, so an eighth of a period gives 1024,
        // where segment 7 starts. One rounding step lower the word would be 11101111.
        QTest::newRow("on a segment boundary")
            << 1448.1546878700494 << 1000.0 << 0.0 << 1 << 1024.0 << "11110000";
        QTest::newRow("on a negative boundary")
            << 1448.1546878700494 << 1000.0 << 0.0 << 5 << -1024.0 << "01110000";
        QTest::newRow("a quarter turn of phase")
            << 500.0 << 2000.0 << 1.5707963267948966 << 1 << 0.0 << "10000000";
        QTest::newRow("2000 Hz, half a period") << 2000.0 << 2000.0 << 0.0 << 2 << 0.0 << "10000000";
        // sin(π + π) is -2,4E-16 in doubles: a level of -2,4E-13 would be coded as negative.
        QTest::newRow("a phase of half a turn")
            << 1000.0 << 1000.0 << 3.141592653589793 << 4 << 0.0 << "10000000";
    }
    void exactSampleLevels()
    {
        QFETCH(double, amplitude);
        QFETCH(double, frequency);
        QFETCH(double, phase);
        QFETCH(int, index);
        QFETCH(double, level);
        QFETCH(QString, word);
        quantisation::SignalParameters p;
        p.amplitude = amplitude;
        p.frequency = frequency;
        p.phase = phase;
        // Long enough for the highest index in the table: 100 ms make 800 samples, numbered up to
        // 799.
        p.milliseconds = 100;
        const quantisation::SignalSample s = quantisation::signalSamples(p).at(std::size_t(index));
        // Exactly: a fuzzy comparison takes 1E-13 for 0.
        QVERIFY2(s.level == level && (level != 0 || !std::signbit(s.level)),
                 qPrintable(QString::number(s.level, 'g', 17)));
        QCOMPARE(s.coded.codeWord(), word);
        QCOMPARE(s.coded.codeWord(), oracle::encode(s.level).text());
    }

    // The level offered to the lab is coded there into the sample's own word: where rounding to the
    // lab's hundredths would cross a threshold, the hundredth on the sample's side is offered.
    void theLabCodesTheOfferedLevelAsTheSample_data()
    {
        // At 2000 Hz the sample 1 is the amplitude and the sample 3 its negative.
        QTest::addColumn<double>("amplitude");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("labLevel");
        QTest::addColumn<QString>("word");
        QTest::newRow("plain rounding") << 707.106 << 1 << 707.11 << "11100110";
        // Plain rounding would make 255.997 into 256.00, the start of segment 5 with the word
        // 11010000. The hundredth below the threshold keeps the sample's own word.
        QTest::newRow("just below a threshold") << 255.997 << 1 << 255.99 << "11001111";
        QTest::newRow("just above a threshold") << 256.004 << 1 << 256.0 << "11010000";
        // Sample 3 is -0.003. Rounded it would be zero, which is coded as positive, so -0.01 is
        // offered to keep the negative word.
        QTest::newRow("just below zero") << 0.003 << 3 << -0.01 << "00000000";
        QTest::newRow("just above zero") << 0.003 << 1 << 0.0 << "10000000";
        QTest::newRow("just inside a negative threshold") << 15.996 << 3 << -15.99 << "00001111";
    }
    void theLabCodesTheOfferedLevelAsTheSample()
    {
        QFETCH(double, amplitude);
        QFETCH(int, index);
        QFETCH(double, labLevel);
        QFETCH(QString, word);
        quantisation::SignalParameters p;
        p.amplitude = amplitude;
        p.frequency = 2000;
        // The sample is copied out because the list it comes from is a temporary that ends with
        // this statement.
        const quantisation::SignalSample s = quantisation::signalSamples(p).at(std::size_t(index));
        QCOMPARE(s.coded.codeWord(), word);
        QCOMPARE(s.labLevel, labLevel);
        // This is the route of a level in the lab: written as text, read back, then coded.
        // Checking labLevel alone would miss a loss in the text.
        const double typed = sampleentry::readLevel(sampleentry::normalisedText(s.labLevel)).value();
        QCOMPARE(quantisation::encode(typed).codeWord(), word);
    }
    void theLabAgreesOnRandomSignals()
    {
        QRandomGenerator random(2026);
        for (int k = 0; k < 300; ++k) {
            quantisation::SignalParameters p;
            // Amplitudes stay below 9999 and frequencies between 1 and 3999.9 Hz, under half the
            // sampling rate. Below 10000 a level in hundredths has at most six significant digits,
            // so the six-digit rounding in the text cannot move it.
            p.amplitude = random.bounded(999900) / 100.0;
            p.frequency = 1 + random.bounded(39990) / 10.0;
            p.milliseconds = 20;
            for (const quantisation::SignalSample &s : quantisation::signalSamples(p)) {
                const QString text = sampleentry::normalisedText(s.labLevel);
                const double typed = sampleentry::readLevel(text).value();
                QVERIFY2(quantisation::encode(typed).bits == s.coded.bits,
                         qPrintable(QStringLiteral("%1 offered as %2").arg(s.level, 0, 'g', 17).arg(text)));
                QCOMPARE(s.coded.codeWord(), oracle::encode(s.level).text());
            }
        }
    }

    void characteristicAndErrorTables()
    {
        const auto ch = quantisation::characteristicTable();
        // Each of the 256 intervals gives two rows, one for each end, which draws the staircase.
        // Rows 258 and 259 therefore belong to interval 129, the word 10000001.
        QCOMPARE(int(ch.rows.size()), 512);
        QCOMPARE(ch.rows.front(), (QStringList{"-2048", "-127", "01111111", "-128"}));
        // 10000001 begins at 1 у.е. and ends at 2.
        QCOMPARE(ch.rows[258], (QStringList{"1", "1", "10000001", "1,000405462"}));
        const auto er = quantisation::errorTable();
        QCOMPARE(int(er.rows.size()), 512);
        // The columns are level, decoded level, error and step. The error is decoded minus level,
        // so it is +32 at the lower end of the range and -32 at the upper.
        QCOMPARE(er.rows.front(), (QStringList{"-2048", "-2016", "32", "64"}));
        QCOMPARE(er.rows.back(), (QStringList{"2048", "2016", "-32", "64"}));
        for (const QStringList &r : er.rows) {
            const double level = QString(r[0]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            const double error = QString(r[2]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            const double step = r[3].toDouble();
            QVERIFY(std::fabs(error) <= step / 2 + 1e-9 || std::fabs(level) == 2048);
        }
    }
};

IKM_TEST(QuantisationTest)
#include "tst_quantisation.moc"
