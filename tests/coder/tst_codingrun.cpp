// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alaworacle.h"
#include "coder/codingrun.h"
#include "testregistry.h"

#include <QTest>

#include <limits>

// The coding run: clock cycles one at a time, and whole samples against the closed-form A-law coder.
class CodingRunModelTest : public QObject
{
    Q_OBJECT
private slots:
    void codesLikeTheClosedForm_data()
    {
        QTest::addColumn<double>("sample");
        // The values crowd around the segment boundaries, on them and just below, as 31.99 and
        // 32.0, because a wrong comparison shows there first. Those from 2048 up lie beyond the
        // coder's range and must still agree with the closed form.
        for (const double s :
             {0.0,     -0.0,   0.5,    -0.5,   1.0,    -1.0,   15.0,   15.5,    16.0,   -16.0,   31.99,
              32.0,    63.0,   64.0,   127.0,  128.0,  171.0,  -171.0, 255.0,   256.0,  511.0,   512.0,
              1000.25, 1023.0, 1024.0, 1983.0, 1984.0, 2047.0, 2048.0, -2048.0, 2500.0, -3000.0, 9999.0})
            QTest::newRow(qPrintable(QString::number(s))) << s;
    }
    void codesLikeTheClosedForm()
    {
        QFETCH(double, sample);
        const alaworacle::Code expected = alaworacle::code(sample);
        const coder::CodedSample coded = coder::codeSample(sample);
        QCOMPARE(coded.codeWord(), expected.word);
        QCOMPARE(coded.segment, expected.segment);
        QCOMPARE(coded.quantStep, alaworacle::segmentStep(expected.segment));
        QCOMPARE(coded.reference, expected.reference);
        QCOMPARE(coded.decoded, expected.decoded);
    }

    // Every one of the 256 code words is reached by the sample in the middle of its interval.
    void everyCodeWordIsReached()
    {
        for (int segment = 0; segment < 8; ++segment) {
            for (int level = 0; level < 16; ++level) {
                const int step = alaworacle::segmentStep(segment);
                // The middle of segment 4, level 5 is 128 + 5 * 8 + 4 = 172. Dividing by 2.0
                // matters where the step is 1: integer division would give 0 and put the sample on
                // the interval's lower boundary.
                const double middle = alaworacle::segmentStart(segment) + level * step + step / 2.0;
                // Eight segments, sixteen levels and two signs make the 256 words.
                for (const double sample : {middle, -middle})
                    QCOMPARE(coder::codeSample(sample).codeWord(), alaworacle::codeWord(sample));
            }
        }
    }

    // The sign cycle weighs signed values, the later ones magnitudes.
    void weighing_data()
    {
        QTest::addColumn<double>("sample");
        QTest::addColumn<int>("reference");
        QTest::addColumn<bool>("signCycle");
        QTest::addColumn<int>("outcome");
        using W = coder::Weighing;
        QTest::newRow("sign: positive") << 5.0 << 0 << true << int(W::Greater);
        QTest::newRow("sign: zero") << 0.0 << 0 << true << int(W::Equal);
        // Minus zero weighs as equal, so it gets the digit 1 and is coded as positive, like zero
        // itself.
        QTest::newRow("sign: minus zero") << -0.0 << 0 << true << int(W::Equal);
        QTest::newRow("sign: negative") << -0.25 << 0 << true << int(W::Less);
        // As signed numbers -100 is below -96; by magnitude 100 exceeds 96, and that decides after
        // the sign cycle.
        QTest::newRow("negative by magnitude") << -100.0 << -96 << false << int(W::Greater);
        QTest::newRow("negative below by magnitude") << -100.0 << -128 << false << int(W::Less);
        // The signs differ and the outcome is still Equal: neither the sample's sign nor the
        // reference's counts here.
        QTest::newRow("equal magnitudes") << -128.0 << 128 << false << int(W::Equal);
        QTest::newRow("positive below") << 127.5 << 128 << false << int(W::Less);
    }
    void weighing()
    {
        QFETCH(double, sample);
        QFETCH(int, reference);
        QFETCH(bool, signCycle);
        QFETCH(int, outcome);
        QCOMPARE(int(coder::weigh(sample, reference, signCycle)), outcome);
        // Equal gives 1, so a sample exactly on a boundary belongs to the interval above it.
        QCOMPARE(coder::decidedDigit(coder::weigh(sample, reference, signCycle)),
                 outcome == int(coder::Weighing::Less) ? 0 : 1);
    }

    // 171 у.е.: 1 101 0101. Each cycle's trial reference, digit and the reference after it.
    void cyclesOfOneSample()
    {
        coder::CodingRun run;
        run.start(171);
        QCOMPARE(run.cycle(), 0);
        QCOMPARE(run.reference(), 0);
        // After the sign, 171 passes 128 but not 512 or 256, which settles segment 4 with the step
        // 8. The level trials add 64, 32, 16 and 8 to what has been kept: 192 fails, 160 passes,
        // 176 fails, 168 passes.
        const int trial[8] = {0, 128, 512, 256, 192, 160, 176, 168};
        const int digit[8] = {1, 1, 0, 0, 0, 1, 0, 1};
        // A dropped trial returns the reference to its last kept value, so it stays at 128 through
        // cycles 3 to 5.
        const int after[8] = {0, 128, 128, 128, 128, 160, 160, 168};
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(run.beginCycle(), trial[k]);
            QCOMPARE(run.cycle(), k + 1);
            // The trial digit stands in the register as 1 before it is decided; decide() may take
            // it off again.
            QCOMPARE(run.bit(k + 1), 1);
            QVERIFY(run.cycleOpen());
            const coder::ClockCycle &c = run.decide();
            QCOMPARE(c.bit, k + 1);
            QCOMPARE(c.trialReference, trial[k]);
            QCOMPARE(c.digit, digit[k]);
            QCOMPARE(c.referenceAfter, after[k]);
            QCOMPARE(run.reference(), after[k]);
            QCOMPARE(run.bit(k + 1), digit[k]);
        }
        QVERIFY(run.finished());
        QCOMPARE(run.segment(), 4);
        QCOMPARE(run.quantStep(), 8);
        QCOMPARE(run.result().codeWord(), QStringLiteral("11000101"));
        // The decoded value is the middle of the interval, half a step above the reference: 168 +
        // 4.
        QCOMPARE(run.result().decoded, 172.0);
    }

    // The search tree's path for an outcome of P1..P4: the four trials, then the segment's main
    // reference, signed. Segment 0 of either sign ends on zero.
    void segmentSearchPath_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<int>>("references");
        QTest::newRow("1111") << 0b1111 << QList<int>{0, 128, 512, 1024, 1024};
        QTest::newRow("1010") << 0b1010 << QList<int>{0, 128, 32, 64, 32};
        QTest::newRow("1000") << 0b1000 << QList<int>{0, 128, 32, 16, 0};
        QTest::newRow("0000") << 0b0000 << QList<int>{0, -128, -32, -16, 0};
        QTest::newRow("0101") << 0b0101 << QList<int>{0, -128, -512, -256, -256};
        QTest::newRow("0111") << 0b0111 << QList<int>{0, -128, -512, -1024, -1024};
    }
    void segmentSearchPath()
    {
        QFETCH(int, code);
        QFETCH(QList<int>, references);
        const coder::SegmentSearchPath path = coder::segmentSearchPath(code);
        QString bits;
        for (auto bit : path.bits)
            bits += QString::number(bit);
        // The row's name doubles as the expected digits, so a new row must be named with its
        // four-digit code.
        QCOMPARE(bits, QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(QList<int>(path.references.begin(), path.references.end()), references);
    }

    // The coded sample of a finished register: the register as it is, the expander's reference.
    void finishedRegister_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("reference");
        QTest::newRow("start of a run") << "10000000" << 0;
        // Segment 3, level 9: 64 + 9 * 4 = 100, so here the reference equals the sample.
        QTest::newRow("sample 100") << "10111001" << 100;
        QTest::newRow("sample -100") << "00111001" << -100;
        QTest::newRow("largest code") << "11111111" << 1984;
        QTest::newRow("segment 0, one step") << "10000001" << 1;
        QTest::newRow("theory's example 171") << "11000101" << 168;
    }
    void finishedRegister()
    {
        QFETCH(QString, code);
        QFETCH(int, reference);
        CoderModel model;
        for (int k = 1; k <= 8; ++k)
            model.P(k) = code.at(k - 1) == QLatin1Char('1') ? 1 : 0;
        const coder::CodedSample coded = coder::codedSample(model);
        QCOMPARE(coded.codeWord(), code);
        QCOMPARE(coded.reference, reference);
    }

    // A half-done run does nothing twice: a second beginCycle keeps the open trial, a decide without
    // an open cycle repeats the last record, and nothing goes past cycle 8.
    void halvesAreNotRepeated()
    {
        coder::CodingRun run;
        run.start(-40);
        run.beginCycle();
        run.beginCycle();
        QCOMPARE(run.cycle(), 1);
        run.decide();
        run.decide();
        QCOMPARE(run.cycle(), 1);
        QCOMPARE(run.bit(1), 0);
        // Seven cycles are left and twelve steps are made; the five extra ones must change
        // nothing.
        for (int k = 0; k < 12; ++k)
            run.step();
        QCOMPARE(run.cycle(), 8);
        // The magnitude 40 lies in segment 2, which starts at 32 with the step 2, at level 4: sign
        // 0, segment 010, level 0100. Half a step more gives the decoded -41.
        QCOMPARE(run.result().codeWord(), QStringLiteral("00100100"));
        QCOMPARE(run.result().decoded, -41.0);
        // A finished run can be started again, and nothing of the previous sample may remain in
        // the register or the reference.
        run.start(3);
        QCOMPARE(run.cycle(), 0);
        QCOMPARE(run.reference(), 0);
        QCOMPARE(run.model().RegisterBits, (std::array<std::uint8_t, 8>{}));
    }

    // The trial bit set apart from the expander's reading of it: in between, the register holds the
    // trial 1 while the expander still gives the reference of the bits before it. 171 у.е.: P1 = 1,
    // P2's trial reference 128, P3's 512.
    void trialBitBeforeTheExpanderReadsIt()
    {
        coder::CodingRun run;
        run.start(171);
        run.step();
        run.setTrialBit();
        QCOMPARE(run.cycle(), 2);
        QVERIFY(run.cycleOpen());
        QCOMPARE(run.bit(2), 1);
        QCOMPARE(run.reference(), 0);
        QCOMPARE(run.readTrialBit(), 128);
        QCOMPARE(run.readTrialBit(), 128);
        QCOMPARE(run.lastCycle().trialReference, 128);
        run.decide();
        // A decision reads an unread trial first.
        run.setTrialBit();
        QCOMPARE(run.reference(), 128);
        QCOMPARE(run.decide().trialReference, 512);
        QCOMPARE(run.bit(3), 0);
    }
};

IKM_TEST(CodingRunModelTest)
#include "tst_codingrun.moc"
