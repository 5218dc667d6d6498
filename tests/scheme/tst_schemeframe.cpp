// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testregistry.h"

#include "coder/labsession.h"
#include "scheme/schemescene.h"
#include "scheme/schemesteps.h"

#include <QSignalSpy>
#include <QTest>

// The scheme tab's walkthrough without a window: a session, the step machine over it, and the frame
// each step makes. -100 у.е. codes as 0 011 1001.
class SchemeFrameTest : public QObject
{
    Q_OBJECT

    coder::LabSession *session = nullptr;
    SchemeSteps *walkthrough = nullptr;

    SchemeSteps &steps() { return *walkthrough; }
    void stepTo(int step)
    {
        while (steps().step() < step)
            steps().nextStep();
    }

private slots:
    void init()
    {
        session = new coder::LabSession;
        walkthrough = new SchemeSteps(*session, session);
        session->restart();
        session->setSampleText(QStringLiteral("-100"));
        session->startRun(-100);
        walkthrough->reset();
    }
    void cleanup() { delete session; }

    void registerDisplayFollowsTheCycles_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("output");

        QTest::newRow("new run: the sign trial stands ready") << 0 << "10000000"
                                                              << "";
        QTest::newRow("sign trial, counted as the two steps it goes without") << 5 << "10000000"
                                                                              << "";
        QTest::newRow("sign weighed: 0 says the trial goes") << 7 << "10000000"
                                                             << "1";
        QTest::newRow("sign decided: the 1 stays, struck out") << 8 << "10000000"
                                                               << "1";
        QTest::newRow("P2's trial: P1 shows its 0") << 9 << "01000000"
                                                    << "1";
        QTest::newRow("P2 weighed against 128") << 13 << "01000000"
                                                << "1";
        QTest::newRow("P3's trial") << 15 << "00100000"
                                    << "1";
        QTest::newRow("P3 weighed against 32: it stays") << 19 << "00100000"
                                                         << "0";
        QTest::newRow("P4 decided") << 26 << "00110000"
                                    << "0";
        QTest::newRow("P8 decided, the completion with it") << 51 << "00111001"
                                                            << "0";
        QTest::newRow("result: the code word at Ф's output") << 52 << "00111001"
                                                             << "00111001";
    }
    void registerDisplayFollowsTheCycles()
    {
        QFETCH(int, step);
        QFETCH(QString, digits);
        QFETCH(QString, output);
        stepTo(step);
        QCOMPARE(steps().step(), step);
        const SchemeFrame frame = steps().frame();
        QCOMPARE(frame.registerDigits, digits);
        QCOMPARE(frame.comparatorOutput.value_or(QString()), output);
    }

    void narrationAtTheCycleEdges()
    {
        stepTo(3);
        const QStringList signTrial = steps().frame().narration->lines;
        // The sign cycle's reference step goes on with the trial's text, kept as the box shows it.
        stepTo(6);
        QVERIFY(steps().frame().narration->continues);
        QCOMPARE(steps().frame().narration->lines, signTrial);
        // The expander's step is seen together with the selection logic's.
        stepTo(9);
        steps().nextStep();
        QCOMPARE(steps().step(), 11);
        QCOMPARE(steps().frame().narration->lines.size(), 1);
        QVERIFY(!steps().frame().narration->continues);
        // The last decision is told with the completion below it.
        stepTo(51);
        QCOMPARE(steps().frame().narration->added.size(), 1);
    }

    // The decision on P1 (0: the trial goes) lights the register, marks the bit, puts the control
    // wires back to blue for the decided sign and gives the register its blue back.
    void cuesOfADecision()
    {
        stepTo(8);
        const QVector<SchemeCue> cues = steps().frame().cues;
        QCOMPARE(cues.size(), 5);
        QCOMPARE(cues[0].kind, SchemeCue::Kind::Light);
        QCOMPARE(cues[0].block, diagram::Block::Register);
        QCOMPARE(cues[1].kind, SchemeCue::Kind::MarkDecision);
        QCOMPARE(cues[1].value, 1);
        QVERIFY(cues[1].removed);
        QCOMPARE(cues[3].kind, SchemeCue::Kind::RedrawControlWires);
        QCOMPARE(cues[3].value, 0);
        QCOMPARE(cues[4].kind, SchemeCue::Kind::Release);
        // The next reference comes from the negative shaper.
        stepTo(12);
        QCOMPARE(steps().frame().cues.first().block, diagram::Block::NegativeShaper);
        QCOMPARE(steps().frame().cues.last().kind, SchemeCue::Kind::SendReference);
        QCOMPARE(steps().frame().cues.last().value, 0);
    }

    // The values over the diagram are plain data too: a new window's places, the register sent home
    // from half-way with its marks kept, and a new run's travelling values hidden, the sample back
    // at ЗУ.
    void valuesGoHome()
    {
        SchemeValues values;
        QCOMPARE(values.sample.at, QPoint(57, 20));
        QCOMPARE(values.columns[0].at, QPoint(37, 323));
        QCOMPARE(values.branches[7].at, QPoint(167, 309));
        values.columns[2] = {{82, 200}, true};
        values.branches[2] = {{190, 259}, true};
        values.marks[2] = SchemeValues::Mark::Kept;
        values.sample = {{152, 20}, true};
        values.output = {{193, 345}, true};
        values.homeRegister();
        QCOMPARE(values.columns[2].at, QPoint(82, 313));
        QCOMPARE(values.branches[2].at, QPoint(82, 259));
        QVERIFY(!values.columns[2].shown);
        QVERIFY(!values.branches[2].shown);
        QCOMPARE(values.marks[2], SchemeValues::Mark::Kept);
        QVERIFY(values.sample.shown);
        values.hideTravellers();
        QCOMPARE(values.sample.at, QPoint(57, 20));
        QCOMPARE(values.output.at, QPoint(193, 345));
        QVERIFY(!values.sample.shown);
        QVERIFY(!values.output.shown);
    }

    void runEndsWithTheWindow()
    {
        QSignalSpy found(&steps(), &coder::Walkthrough::segmentFound);
        QSignalSpy analysis(&steps(), &coder::Walkthrough::errorAnalysisRequested);
        QSignalSpy restart(&steps(), &coder::Walkthrough::restartRequested);
        stepTo(54);
        QCOMPARE(found.count(), 1);
        QCOMPARE(found.at(0).at(0).toInt(), 3);
        QCOMPARE(analysis.count(), 1);
        QCOMPARE(restart.count(), 1);
        QCOMPARE(session->codeWord(), QStringLiteral("00111001"));
        QVERIFY(!steps().frame().narration);
    }
};

IKM_TEST(SchemeFrameTest)
#include "tst_schemeframe.moc"
