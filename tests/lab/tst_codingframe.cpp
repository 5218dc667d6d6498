// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testregistry.h"

#include "coder/labsession.h"
#include "lab/codingwalkthrough.h"

#include <QSignalSpy>
#include <QTest>

namespace
{

QVector<QColor> barColours(const CodingFrame &frame)
{
    QVector<QColor> colours;
    for (const CodingFrame::LevelMark &mark : frame.levelPlot->marks)
        colours << (mark.bar ? mark.barColor : QColor());
    return colours;
}

} // namespace

// The coding tab's walkthrough without a window: a session, the step machine over it, and the
// frame each step makes. -100 у.е. codes as 0 011 1001: negative, segment 3 (64..128 у.е., step 4),
// level 9 of it, its trial references -128, -32, -64 in the segment stage.
class CodingFrameTest : public QObject
{
    Q_OBJECT

    coder::LabSession *session = nullptr;
    CodingWalkthrough *walkthrough = nullptr;

    void stepTo(int step)
    {
        while (walkthrough->step() < step)
            walkthrough->nextStep();
    }

private slots:
    void init()
    {
        session = new coder::LabSession;
        walkthrough = new CodingWalkthrough(*session, session);
        session->restart();
        session->setSampleText(QStringLiteral("-100"));
        session->startRun(-100);
        walkthrough->reset();
    }
    void cleanup() { delete session; }

    void nothingIsDrawnWhileTheLevelIsAsked()
    {
        session->restart();
        const CodingFrame frame = walkthrough->frame();
        QVERIFY(!frame.plotDrawn);
        QVERIFY(frame.path.isEmpty());
        QVERIFY(!frame.levelPlot);
        QVERIFY(!frame.narration);
    }

    void segmentSearchMarksThePath()
    {
        QCOMPARE(walkthrough->frame().level, -100.0);
        QVERIFY(walkthrough->frame().plotDrawn);
        QVERIFY(walkthrough->frame().path.isEmpty());
        stepTo(1);
        QVERIFY(walkthrough->frame().narration->lines.isEmpty());
        QVERIFY(walkthrough->frame().narration->uncover);
        stepTo(2);
        QCOMPARE(session->codeWord(), QStringLiteral("0XXXXXXX"));
        CodingFrame frame = walkthrough->frame();
        QCOMPARE(frame.path.size(), 1);
        QCOMPARE(frame.path[0].text, QStringLiteral("0"));
        QCOMPARE(frame.path[0].at, QPoint(50, 215)); // over the blue "0" of the root
        stepTo(3);
        frame = walkthrough->frame();
        QCOMPARE(frame.path.size(), 3);
        QCOMPARE(frame.path[1].branch, QLine(40, 210, 80, 290)); // to the trial node of -128
        QCOMPARE(frame.path[2].text, QStringLiteral("0"));
        QCOMPARE(frame.path[2].at, QPoint(81, 269));
        QCOMPARE(
            frame.narration->lines.last(),
            QStringLiteral("  Эталонный сигнал превысил уровень отсчета, и в разряде Р2 записывается 0"));
        QSignalSpy found(walkthrough, &coder::Walkthrough::segmentFound);
        stepTo(6);
        QCOMPARE(found.count(), 1);
        QCOMPARE(found.at(0).at(0).toInt(), 3);
        frame = walkthrough->frame();
        QCOMPARE(frame.path.size(), 9);
        QCOMPARE(frame.path[5].branch, QLine(120, 250, 160, 270)); // from the trial of -32 to that of -64
        QCOMPARE(frame.path[7].branch, QLine(160, 270, 200, 270)); // P4 kept: the segment starts at -64
        QCOMPARE(frame.path[8].text, QStringLiteral("0011"));
        QCOMPARE(frame.path[8].at, QPoint(205, 264));
        QCOMPARE(session->codeWord(), QStringLiteral("0011XXXX"));
        QVERIFY(!session->levelStageShown());
    }

    void levelStageWeighsBitByBit()
    {
        stepTo(7);
        QVERIFY(session->levelStageShown());
        CodingFrame frame = walkthrough->frame();
        QCOMPARE(frame.levelPlot->segment, 3);
        QCOMPARE(frame.levelPlot->offset, 135); // 15 pixels a level, 9 levels above 64
        QCOMPARE(frame.levelPlot->magnitudeText, QStringLiteral("100"));
        QCOMPARE(frame.levelPlot->formula, QStringLiteral("Uэ.с. = 64 + 4*(8*a1+4*a2+2*a3+1*a4) = 64 у.е."));
        QVERIFY(frame.levelPlot->marks.isEmpty());

        // The trial of P5 shows its 1 in the code word before the comparator decides.
        stepTo(8);
        QCOMPARE(session->codeWord(), QStringLiteral("00111XXX"));
        frame = walkthrough->frame();
        QCOMPARE(barColours(frame), (QVector<QColor>{codingdraw::kTeal}));
        QVERIFY(!frame.narration->continues);
        QCOMPARE(frame.levelPlot->marks[0].formula,
                 QStringLiteral("Uэ.с. = 64 + 4*(8*1 +4*a2+2*a3+1*a4) ) = 96 у.е."));
        stepTo(9);
        frame = walkthrough->frame();
        QVERIFY(frame.narration->continues);
        QCOMPARE(frame.narration->added, QStringList{QStringLiteral("В разряде Р5 записывается \"1\".")});

        // P6's trial 1 (112 у.е.) is too much: its bar is taken off again in white.
        stepTo(10);
        QCOMPARE(session->codeWord(), QStringLiteral("001111XX"));
        stepTo(11);
        QCOMPARE(session->codeWord(), QStringLiteral("001110XX"));
        frame = walkthrough->frame();
        QCOMPARE(barColours(frame),
                 (QVector<QColor>{codingdraw::kTeal, QColor(), codingdraw::kTeal, Qt::white}));
        QCOMPARE(frame.levelPlot->marks[3].bar->y2, frame.levelPlot->marks[2].bar->y2);
        QCOMPARE(frame.narration->added,
                 QStringList{QStringLiteral("В разряде Р6 \"1\" снимается, и записывается \"0\".")});

        stepTo(16);
        QCOMPARE(session->codeWord(), QStringLiteral("00111001"));
        frame = walkthrough->frame();
        QCOMPARE(barColours(frame),
                 (QVector<QColor>{codingdraw::kTeal, QColor(), codingdraw::kTeal, Qt::white,
                                  codingdraw::kTeal, Qt::white, codingdraw::kTeal, QColor()}));
        QCOMPARE(frame.levelPlot->marks.last().formula,
                 QStringLiteral("Uэ.с. = 64 + 4*(8*1 +4*0 +2*0 +1*1 ) ) = 100 у.е."));
    }

    // The error analysis is the window's; the end of the run leaves the level stage and asks for
    // the next one.
    void runEndsWithTheWindow()
    {
        stepTo(16);
        QSignalSpy analysis(walkthrough, &coder::Walkthrough::errorAnalysisRequested);
        QSignalSpy restart(walkthrough, &coder::Walkthrough::restartRequested);
        stepTo(17);
        QCOMPARE(analysis.count(), 1);
        QVERIFY(!walkthrough->frame().narration);
        QVERIFY(session->levelStageShown());
        stepTo(18);
        QCOMPARE(restart.count(), 1);
        QVERIFY(!session->levelStageShown());
    }

    // A frame is the session's alone: a second walkthrough over the same session makes the same.
    void frameIsTheSessionsAlone()
    {
        stepTo(13);
        const CodingWalkthrough other(*session);
        const CodingFrame a = walkthrough->frame();
        const CodingFrame b = other.frame();
        QCOMPARE(a.narration->lines, b.narration->lines);
        QCOMPARE(a.path.size(), b.path.size());
        QCOMPARE(a.levelPlot->marks.size(), b.levelPlot->marks.size());
        QCOMPARE(a.levelPlot->marks.last().formula, b.levelPlot->marks.last().formula);
    }
};

IKM_TEST(CodingFrameTest)
#include "tst_codingframe.moc"
