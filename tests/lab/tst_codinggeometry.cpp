// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "finishedregister.h"
#include "lab/codingdraw.h"
#include "testregistry.h"

#include <QTest>

// Where the weighing lands on the two plots.
class CodingGeometryTest : public QObject
{
    Q_OBJECT
private slots:
    // The offset is in pixels above the segment's lower boundary, 15 to a quantisation level; the
    // label column is where the sample's text goes after labelOffset has moved it clear of the
    // ends.
    void sampleOffset_data()
    {
        QTest::addColumn<double>("sample");
        QTest::addColumn<int>("segment");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("label");
        QTest::newRow("zero") << 0.0 << 0 << 0 << 0;
        // 15 * 0.25 / 1 = 3.75 rounds to 4. So close to the lower boundary the label is lifted to
        // 12, while the line itself stays at 4.
        QTest::newRow("-0,25 lifted") << -0.25 << 0 << 4 << 12;
        QTest::newRow("171") << 171.0 << 4 << 81 << 81;
        QTest::newRow("tie goes to even") << 280.0 << 5 << 22 << 22; // 15 * 24 / 16 = 22.5
        QTest::newRow("2048 upper boundary") << 2048.0 << 7 << 240 << 240;
        // 15 * 1016 / 64 = 238.1, just under the upper boundary at 240, so the label is lowered to
        // 228. A sample exactly on the boundary keeps its label at 240.
        QTest::newRow("2040 lowered") << 2040.0 << 7 << 238 << 228;
        QTest::newRow("overload") << -2099.0 << 7 << 252 << 252;
        QTest::newRow("segment 0 near 16") << 15.99 << 0 << 240 << 240;
    }
    void sampleOffset()
    {
        QFETCH(double, sample);
        QFETCH(int, segment);
        QFETCH(int, offset);
        QFETCH(int, label);
        const int s = codingdraw::sampleOffset(sample, segment, coder::quantStep(segment));
        QCOMPARE(s, offset);
        QCOMPARE(codingdraw::labelOffset(s), label);
    }

    // The cycle argument counts from 0, so 1 means the second cycle, and the row is that of the
    // trial node. A digit equal to P1 goes above the node, a differing one below it.
    void segmentDigitsCoverTheTreeLabels_data()
    {
        QTest::addColumn<int>("cycle");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("p1");
        QTest::addColumn<int>("digit");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("cycle 2 up, 1") << 1 << 130 << 1 << 1 << QPoint(81, 109);
        QTest::newRow("cycle 2 down, 0") << 1 << 290 << 0 << 0 << QPoint(81, 269);
        QTest::newRow("cycle 3 up, 0") << 2 << 170 << 1 << 0 << QPoint(121, 177);
        QTest::newRow("cycle 3 down, 1") << 2 << 330 << 0 << 1 << QPoint(121, 337);
        QTest::newRow("cycle 4 up, 1") << 3 << 70 << 1 << 1 << QPoint(161, 55);
        QTest::newRow("cycle 4 down, 0") << 3 << 230 << 0 << 0 << QPoint(161, 213);
        QTest::newRow("cycle 4 down, 1") << 3 << 350 << 0 << 1 << QPoint(161, 353);
    }
    void segmentDigitsCoverTheTreeLabels()
    {
        QFETCH(int, cycle);
        QFETCH(int, row);
        QFETCH(int, p1);
        QFETCH(int, digit);
        QFETCH(QPoint, at);
        QCOMPARE(codingdraw::segmentDigitPos(cycle, row, p1, digit), at);
    }

    void weighingBarsStack()
    {
        CoderModel model = finishedRegister(QStringLiteral("11000000"));
        const auto first = codingdraw::weighingBar(4, model);
        // Index 4 is P5, worth 8 levels: 8 * 15 = 120 pixels, from row 299, just above the axis at
        // 300, up to row 180.
        QCOMPARE((QVector<int>{first.x1, first.y1, first.x2, first.y2}), (QVector<int>{41, 299, 200, 180}));
        model.P(5) = 0;
        model.P(6) = 1; // 171: P5 rejected, P6 accepted; P7's bar starts above P6's
        // P6's 4 accepted levels take 60 pixels, so P7's bar starts at 300 - 60 - 1 = 239 and
        // rises 2 * 15 pixels to row 210. Its left edge moves 40 pixels per bit.
        const auto third = codingdraw::weighingBar(6, model);
        QCOMPARE((QVector<int>{third.x1, third.y1, third.x2, third.y2}), (QVector<int>{121, 239, 200, 210}));
        model.P(7) = 1; // a bit being tried does not count towards its own bar
        const auto again = codingdraw::weighingBar(6, model);
        QCOMPARE(again.y1, 239);
    }
};

IKM_TEST(CodingGeometryTest)

#include "tst_codinggeometry.moc"
