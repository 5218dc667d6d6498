/*
 * Checks the lab work's state through its setters, getters and change signals, with no window
 * needed. The code word is held as eight places where X means not yet decided; single digits are
 * written into it, or the whole word is started again or blanked. The step counts of the two
 * walkthroughs are kept apart from it and together decide whether a run is under way.
 */
#include "testregistry.h"

#include "coder/labsession.h"

#include <QSignalSpy>
#include <QTest>

// The lab work's state without its window: what a new window shows, the code word as the
// walkthroughs write it, and when a tab change has a run to lose.
class TestLabSession : public QObject
{
    Q_OBJECT

private slots:
    void startsAsANewWindowShowsIt();
    void codeWordFormsDigitByDigit();
    void everyWriteIsTold();
    void walkthroughUnderWay_data();
    void walkthroughUnderWay();
};

void TestLabSession::startsAsANewWindowShowsIt()
{
    const coder::LabSession session;
    QCOMPARE(session.sampleText(), QStringLiteral("0"));
    QCOMPARE(session.codeWord(), QStringLiteral("XXXXXXXX"));
    QCOMPARE(session.codingStep(), 0);
    QCOMPARE(session.schemeStep(), 0);
    QCOMPARE(session.tab(), coder::LabSession::Tab::Coding);
    QVERIFY(!session.levelStageShown());
}

void TestLabSession::codeWordFormsDigitByDigit()
{
    coder::LabSession session;
    // Places count from 1 and can be written in any order: P3 is set here while P1 and P2 are
    // still undecided.
    session.setCodeDigit(3, 1);
    QCOMPARE(session.codeWord(), QStringLiteral("XX1XXXXX"));
    // The sign decided starts the word again: P1 and nothing else.
    session.startCodeWord(0);
    QCOMPARE(session.codeWord(), QStringLiteral("0XXXXXXX"));
    session.setCodeDigit(2, 1);
    // Writing P8 leaves the places between as X; no digit fills in its neighbours.
    session.setCodeDigit(8, 0);
    QCOMPARE(session.codeWord(), QStringLiteral("01XXXXX0"));
    // A trial 1 taken off again.
    session.setCodeDigit(2, 0);
    QCOMPARE(session.codeWord(), QStringLiteral("00XXXXX0"));
    session.startCodeWord(1);
    QCOMPARE(session.codeWord(), QStringLiteral("1XXXXXXX"));
    session.resetCodeWord();
    QCOMPARE(session.codeWord(), QStringLiteral("XXXXXXXX"));
}

// The fields show what is written, each time it is written; a position beyond P1..P8 writes
// nothing.
void TestLabSession::everyWriteIsTold()
{
    coder::LabSession session;
    // Each spy records the emissions from its creation on, so both must exist before the first
    // write.
    QSignalSpy samples(&session, &coder::LabSession::sampleTextChanged);
    QSignalSpy codes(&session, &coder::LabSession::codeWordChanged);

    session.setSampleText(QStringLiteral("-1037,24"));
    session.setSampleText(QStringLiteral("-1037,24"));
    // The second write repeats the same text and is still told: the signal reports a write, not a
    // difference.
    QCOMPARE(samples.count(), 2);
    QCOMPARE(samples.at(1).at(0).toString(), QStringLiteral("-1037,24"));
    QCOMPARE(session.sampleText(), QStringLiteral("-1037,24"));

    // 0 and 9 are the nearest positions outside the range; they must leave the word as it was and
    // send no signal either.
    session.setCodeDigit(0, 1);
    session.setCodeDigit(9, 1);
    QCOMPARE(codes.count(), 0);
    QCOMPARE(session.codeWord(), QStringLiteral("XXXXXXXX"));

    session.startCodeWord(1);
    session.setCodeDigit(8, 1);
    session.resetCodeWord();
    session.resetCodeWord();
    // Four writes, four signals: starting the word again replaces all eight places but is told
    // once, and blanking a word already blank is told as well.
    QCOMPARE(codes.count(), 4);
    QCOMPARE(codes.at(0).at(0).toString(), QStringLiteral("1XXXXXXX"));
    QCOMPARE(codes.at(1).at(0).toString(), QStringLiteral("1XXXXXX1"));
    QCOMPARE(codes.at(3).at(0).toString(), QStringLiteral("XXXXXXXX"));
    // The count is still that of the two sample writes, so changing the code word does not
    // announce the sample.
    QCOMPARE(samples.count(), 2);
}

void TestLabSession::walkthroughUnderWay_data()
{
    QTest::addColumn<int>("codingStep");
    QTest::addColumn<int>("schemeStep");
    QTest::addColumn<bool>("underWay");

    // Either walkthrough past step 0 is enough, and the coding one still counts at step 18, its
    // end: going back to 0 is what makes a run new.
    QTest::newRow("new run") << 0 << 0 << false;
    QTest::newRow("coding introduced") << 1 << 0 << true;
    QTest::newRow("coding at its end") << 18 << 0 << true;
    QTest::newRow("scheme introduced") << 0 << 1 << true;
    QTest::newRow("scheme past the sign trial") << 0 << 5 << true;
}

void TestLabSession::walkthroughUnderWay()
{
    QFETCH(int, codingStep);
    QFETCH(int, schemeStep);
    QFETCH(bool, underWay);
    // A fresh session for each row keeps the steps of one row from reaching the next.
    coder::LabSession session;
    session.setCodingStep(codingStep);
    session.setSchemeStep(schemeStep);
    QCOMPARE(session.walkthroughUnderWay(), underWay);
}

IKM_TEST(TestLabSession)
#include "tst_labsession.moc"
