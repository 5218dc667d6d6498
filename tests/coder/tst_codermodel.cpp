// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "coder/codermodel.h"
#include "testregistry.h"

#include <QTest>

namespace
{

// The string must have at least eight characters; the first goes to RegisterBits[0], the sign, and
// whatever is not '1' counts as 0. Only the register is filled: ReadH or deriveSegment must run
// before the derived fields are read.
CoderModel withBits(const char *code)
{
    CoderModel model;
    for (int i = 0; i < 8; ++i)
        model.RegisterBits[static_cast<std::size_t>(i)] = code[i] == '1' ? 1 : 0;
    return model;
}

// The A-87.6/13 segment table written out by hand, independent of the expander's equations.
const int lower[8] = {0, 16, 32, 64, 128, 256, 512, 1024};
// A segment has 16 levels, so its step is its width over 16: segment 4 runs from 128 to 256 and
// has step 8. Segments 0 and 1 are both 16 wide and share step 1.
const int step[8] = {1, 1, 2, 4, 8, 16, 32, 64};

// Bit 7 is the sign, with 1 for positive, bits 6 to 4 are the segment and bits 3 to 0 the level.
// 11000101 is segment 4, level 5: 128 + 8 * 5 = 168. Both codes of zero give 0.
int tableReference(int code)
{
    const int segment = (code >> 4) & 7;
    const int level = code & 15;
    const int magnitude = lower[segment] + step[segment] * level;
    return (code & 0x80) ? magnitude : -magnitude;
}

} // namespace

// Checks the model's register, expander outputs and derived segment against the hand-written
// table. Most tests fill the register, call ReadH and then compare ReferenceSignal, since changing
// the register alone does not update it.
class CoderModelTest : public QObject
{
    Q_OBJECT
private slots:
    void everyRegisterMatchesTheSegmentTable()
    {
        for (int code = 0; code < 256; ++code) {
            CoderModel model;
            // The register begins with the sign, so index 0 takes the code's highest bit.
            for (int bit = 0; bit < 8; ++bit)
                model.RegisterBits[static_cast<std::size_t>(bit)] = (code >> (7 - bit)) & 1;
            model.ReadH();
            QCOMPARE(model.ReferenceSignal, tableReference(code));
            // One main reference and at most the four lower weights: never two adjacent sums.
            int sum = 0;
            // Weights are numbered from 1 and ExpanderCode from 0, hence i - 1. The outputs hold
            // no sign, so their sum is compared with the magnitude: code 11000101 switches on 128,
            // 32 and 8, together 168.
            for (int i = 1; i <= 11; ++i) {
                QVERIFY(model.ExpanderCode[static_cast<std::size_t>(i - 1)] <= 1);
                sum += model.ExpanderCode[static_cast<std::size_t>(i - 1)] * coder::expanderWeight(i);
            }
            QCOMPARE(sum, std::abs(tableReference(code)));
        }
    }

    void examples_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expander");
        QTest::addColumn<int>("reference");
        // The expander string runs from weight 1024 down to 1, so its ones here stand for 128, 32
        // and 8.
        QTest::newRow("worked example 171") << "11000101"
                                            << "00010101000" << 168;
        QTest::newRow("positive zero") << "10000000"
                                       << "00000000000" << 0;
        QTest::newRow("negative zero") << "00000000"
                                       << "00000000000" << 0;
        // 1984 = 1024 + 15 * 64, made of the five largest weights, 1024 to 64.
        QTest::newRow("largest") << "11111111"
                                 << "11111000000" << 1984;
        QTest::newRow("largest negative") << "01111111"
                                          << "11111000000" << -1984;
        QTest::newRow("segment 1 lower bound") << "10010000"
                                               << "00000010000" << 16;
        QTest::newRow("segment 0 top bit") << "10001000"
                                           << "00000001000" << 8;
        QTest::newRow("smallest negative") << "00000001"
                                           << "00000000001" << -1;
        // Segment 3 starts at 64 with step 4: 64 + 4 * 10 = 104, which is 64 + 32 + 8.
        QTest::newRow("segment 3 level 10") << "10111010"
                                            << "00001101000" << 104;
    }
    void examples()
    {
        QFETCH(QString, code);
        QFETCH(QString, expander);
        QFETCH(int, reference);
        // The temporary byte array lives until the end of this statement, and withBits has copied
        // the bits by then.
        CoderModel model = withBits(code.toLatin1().constData());
        model.ReadH();
        QString h;
        for (auto bit : model.ExpanderCode)
            h += QLatin1Char(bit ? '1' : '0');
        QCOMPARE(h, expander);
        QCOMPARE(model.ReferenceSignal, reference);
    }

    void segmentZeroIsSegmentOneLessSixteen()
    {
        for (int level = 0; level < 16; ++level) {
            // The segment bits P2 to P4 not set below must start as 0, giving segment 0 for one
            // model and segment 1 for the other. Both have step 1, so level 5 reads as 5 and as
            // 21.
            CoderModel zero, one;
            for (int bit = 0; bit < 4; ++bit) {
                zero.P(5 + bit) = one.P(5 + bit) = (level >> (3 - bit)) & 1;
            }
            zero.P(1) = one.P(1) = 1;
            one.P(4) = 1;
            zero.ReadH();
            one.ReadH();
            QCOMPARE(zero.ReferenceSignal, one.ReferenceSignal - 16);
        }
    }

    void clearingResetsCounterAndRegisterOnly()
    {
        CoderModel model = withBits("11111111");
        // Set by hand so that the reset to 0 can be seen; no cycle is run here.
        model.CycleCount = 5;
        model.ReadH();
        model.clearRegister();
        QCOMPARE(model.CycleCount, std::uint8_t(0));
        for (auto bit : model.RegisterBits)
            QCOMPARE(bit, std::uint8_t(0));
        // The expander keeps its outputs until the next ReadH.
        QCOMPARE(model.ReferenceSignal, 1984);
        model.ReadH();
        QCOMPARE(model.ReferenceSignal, 0);
    }

    // Every figure, narration and chart takes the segments' boundaries, steps and weights from
    // these functions: each must agree with the table, the upper boundary being the next
    // segment's lower one and the limit for the last.
    void segmentFunctionsMatchTheSegmentTable()
    {
        const int levelWeights[4] = {8, 4, 2, 1}; // P5..P8
        for (int segment = 0; segment < 8; ++segment) {
            QCOMPARE(coder::mainReference(segment), lower[segment]);
            // Segment 7 has no next segment in the table; its end is 1024 + 16 * 64 = 2048.
            QCOMPARE(coder::upperBoundary(segment), segment == 7 ? 2048 : lower[segment + 1]);
            QCOMPARE(coder::quantStep(segment), step[segment]);
            for (int bit = 5; bit <= 8; ++bit) {
                QCOMPARE(coder::levelWeight(bit), levelWeights[bit - 5]);
                // In segment 4, P6 adds 8 * 4 = 32.
                QCOMPARE(coder::additionalReference(segment, bit), step[segment] * levelWeights[bit - 5]);
            }
        }
    }

    void segmentAndStep_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("segment");
        QTest::addColumn<int>("step");
        QTest::newRow("segment 0") << "10000000" << 0 << 1;
        QTest::newRow("segment 1") << "10010000" << 1 << 1;
        // A negative code: the sign bit must not count towards the segment, which is 100 in
        // binary, 4.
        QTest::newRow("segment 4") << "01000000" << 4 << 8;
        QTest::newRow("segment 7") << "11111111" << 7 << 64;
    }
    void segmentAndStep()
    {
        QFETCH(QString, code);
        QFETCH(int, segment);
        QFETCH(int, step);
        CoderModel model = withBits(code.toLatin1().constData());
        // ReadH is not called: the segment and its step must follow from the register by
        // deriveSegment alone.
        model.deriveSegment();
        QCOMPARE(int(model.SegmentNumber), segment);
        QCOMPARE(int(model.QuantStep), step);
        QCOMPARE(coder::quantStep(segment), step);
    }
};

IKM_TEST(CoderModelTest)
#include "tst_codermodel.moc"
