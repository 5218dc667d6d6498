#include "testregistry.h"

#include "coder/labsession.h"
#include "scheme/schemesteps.h"
#include "scheme/schemetab.h"
#include "toolkit/shape.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The scheme tab's frames over a session, with the tab on a bare panel of its own rather than in the
// lab window; its animations are never ticked. -100 у.е. codes as 0 011 1001.
class TestSchemeFrame : public QObject
{
    Q_OBJECT

    QWidget *window = nullptr;
    coder::LabSession *session = nullptr;
    SchemeTab *tab = nullptr;

    SchemeSteps &steps() { return tab->steps(); }
    void stepTo(int step)
    {
        while (steps().step() < step)
            steps().nextStep();
    }

private slots:
    void init()
    {
        window = new QWidget;
        window->resize(576, 416);
        SchemeControls controls;
        controls.window = window;
        controls.panel = new QFrame(window);
        controls.narration = new QPlainTextEdit(window);
        controls.balloon = new Shape(Shape::Kind::RoundRect, window);
        controls.balloonText = new QPlainTextEdit(window);
        for (QTimer *&timer : controls.timers)
            timer = new QTimer(window);
        session = new coder::LabSession;
        session->setParent(window);
        tab = new SchemeTab(*session, controls, window);
        session->restart();
        session->setSampleText(QStringLiteral("-100"));
        session->startRun(-100);
        tab->newRun();
    }
    void cleanup() { delete window; }

    void registerDisplayFollowsTheCycles_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("output");

        QTest::newRow("new run: the sign trial stands ready") << 0 << "10000000" << "";
        QTest::newRow("sign trial, counted as the two steps it goes without") << 5 << "10000000" << "";
        QTest::newRow("sign weighed: 0 says the trial goes") << 7 << "10000000" << "1";
        QTest::newRow("sign decided: the 1 stays, struck out") << 8 << "10000000" << "1";
        QTest::newRow("P2's trial: P1 shows its 0") << 9 << "01000000" << "1";
        QTest::newRow("P2 weighed against 128") << 13 << "01000000" << "1";
        QTest::newRow("P3's trial") << 15 << "00100000" << "1";
        QTest::newRow("P3 weighed against 32: it stays") << 19 << "00100000" << "0";
        QTest::newRow("P4 decided") << 26 << "00110000" << "0";
        QTest::newRow("P8 decided, the completion with it") << 51 << "00111001" << "0";
        QTest::newRow("result: the code word at Ф's output") << 52 << "00111001" << "00111001";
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

IKM_TEST(TestSchemeFrame)
#include "tst_schemeframe.moc"
