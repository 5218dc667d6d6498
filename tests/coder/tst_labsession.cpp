// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testregistry.h"

#include "coder/labsession.h"

#include <QSignalSpy>
#include <QTest>

// The lab work's state without its window: what a new window shows, the code word and the level
// stage as they follow from the run and the steps, and when a tab change has a run to lose.
class LabSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void startsAsANewWindowShowsIt();
    void codeWordFollowsTheRegister();
    void everyChangeIsTold();
    void levelStageShown_data();
    void levelStageShown();
    void walkthroughUnderWay_data();
    void walkthroughUnderWay();
};

// What a new window shows follows from a session no run has touched: the level field's "0", which
// the first input box offers, and a code word with nothing decided.
void LabSessionTest::startsAsANewWindowShowsIt()
{
    const coder::LabSession session;
    QCOMPARE(session.sampleText(), QStringLiteral("0"));
    QCOMPARE(session.codeWord(), QStringLiteral("XXXXXXXX"));
    QVERIFY(!session.levelStageShown());
    QVERIFY(!session.walkthroughUnderWay());
}

// -100 у.е. codes as 0 011 1001: the word shows each bit from the cycle that sets its trial 1 on,
// the trial 1 until the decision takes it off.
void LabSessionTest::codeWordFollowsTheRegister()
{
    coder::LabSession session;
    session.startRun(-100);
    QCOMPARE(session.codeWord(), QStringLiteral("XXXXXXXX"));
    session.beginCycle();
    QCOMPARE(session.codeWord(), QStringLiteral("1XXXXXXX"));
    session.decide();
    QCOMPARE(session.codeWord(), QStringLiteral("0XXXXXXX"));
    session.beginCycle();
    QCOMPARE(session.codeWord(), QStringLiteral("01XXXXXX"));
    session.decide();
    QCOMPARE(session.codeWord(), QStringLiteral("00XXXXXX"));
    session.performCycle();
    session.performCycle();
    QCOMPARE(session.codeWord(), QStringLiteral("0011XXXX"));
    for (int i = 0; i < 4; ++i)
        session.performCycle();
    QCOMPARE(session.codeWord(), QStringLiteral("00111001"));
    // A new run asks its level with nothing decided.
    session.restart();
    QVERIFY(session.askingLevel());
    QCOMPARE(session.codeWord(), QStringLiteral("XXXXXXXX"));
}

void LabSessionTest::everyChangeIsTold()
{
    coder::LabSession session;
    QSignalSpy changes(&session, &coder::LabSession::changed);
    session.setSampleText(QStringLiteral("-1037,24"));
    session.setSampleText(QStringLiteral("-1037,24"));
    QCOMPARE(changes.count(), 2);
    QCOMPARE(session.sampleText(), QStringLiteral("-1037,24"));
    session.restart();
    session.startRun(-1037.24);
    session.beginCycle();
    session.decide();
    session.performCycle();
    session.setCodingStep(3);
    session.setSchemeStep(1);
    session.setTab(coder::LabSession::Tab::Scheme);
    QCOMPARE(changes.count(), 10);
}

void LabSessionTest::levelStageShown_data()
{
    QTest::addColumn<int>("codingStep");
    QTest::addColumn<bool>("schemeTab");
    QTest::addColumn<bool>("shown");

    QTest::newRow("new run") << 0 << false << false;
    QTest::newRow("segment known") << 6 << false << false;
    QTest::newRow("level stage begins") << 7 << false << true;
    QTest::newRow("result") << 16 << false << true;
    QTest::newRow("error analysis") << 17 << false << true;
    QTest::newRow("end of the run") << 18 << false << false;
    QTest::newRow("scheme tab") << 7 << true << false;
}

void LabSessionTest::levelStageShown()
{
    QFETCH(int, codingStep);
    QFETCH(bool, schemeTab);
    QFETCH(bool, shown);
    coder::LabSession session;
    session.setCodingStep(codingStep);
    if (schemeTab)
        session.setTab(coder::LabSession::Tab::Scheme);
    QCOMPARE(session.levelStageShown(), shown);
}

void LabSessionTest::walkthroughUnderWay_data()
{
    QTest::addColumn<int>("codingStep");
    QTest::addColumn<int>("schemeStep");
    QTest::addColumn<bool>("underWay");

    QTest::newRow("new run") << 0 << 0 << false;
    QTest::newRow("coding introduced") << 1 << 0 << true;
    QTest::newRow("coding at its end") << 18 << 0 << true;
    QTest::newRow("scheme introduced") << 0 << 1 << true;
    QTest::newRow("scheme past the sign trial") << 0 << 5 << true;
}

void LabSessionTest::walkthroughUnderWay()
{
    QFETCH(int, codingStep);
    QFETCH(int, schemeStep);
    QFETCH(bool, underWay);
    coder::LabSession session;
    session.setCodingStep(codingStep);
    session.setSchemeStep(schemeStep);
    QCOMPARE(session.walkthroughUnderWay(), underWay);
}

IKM_TEST(LabSessionTest)
#include "tst_labsession.moc"
