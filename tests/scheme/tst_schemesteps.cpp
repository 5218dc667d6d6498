// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alaworacle.h"
#include "app/mainmenu.h"
#include "lab/codingwalkthrough.h"
#include "lab/labwindow.h"
#include "lab/referencetablewindow.h"
#include "modalscript.h"
#include "scheme/diagram.h"
#include "scheme/schemeanimations.h"
#include "scheme/schemesteps.h"
#include "scheme/schemetab.h"
#include "scheme/schemeview.h"
#include "testregistry.h"
#include "testwindows.h"
#include "toolkit/picturebox.h"
#include "toolkit/tabcontrol.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace
{

using diagram::Block;

// Plays a student's session on the real lab window: startRun() sets a sample, click() presses the
// button, and the six animation timers are advanced by calling their tick handlers directly, so
// the cases need not wait for real time. Each case then reads back what the student would see:
// narration text, register digits, label positions, and pixels of the diagram. Results are checked
// both with animations finished between clicks and with clicks that outrun them, since the coding
// must not depend on the travel. The windows are created once and shared by the cases, so
// startRun() has to clear away what the previous case left.
const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Clicks from the introduction to the decision on P8 (which also shows the completion).
constexpr int kClicksToCompletion = 41;

} // namespace

// The scheme walkthrough driven through the real window: clicks on "&Дальше", with the animations
// run to their end between clicks (the student's pace) or left behind (clicks faster than they run).
class SchemeStepsTest : public QObject
{
    Q_OBJECT

    SchemeView *scheme() const { return &windows::labWindow()->schemeTab().view(); }
    SchemeAnimations *animations() const { return &windows::labWindow()->schemeTab().animations(); }
    // The lookup is by object name through all descendants of the window. A name that matches
    // nothing gives a null pointer, which most callers here dereference at once, so a renamed
    // label shows up as a crash and not as a failed comparison.
    QLabel *label(const char *name) const
    {
        return windows::labWindow()->findChild<QLabel *>(QLatin1String(name));
    }
    PictureBox *image(const char *name) const
    {
        return windows::labWindow()->findChild<PictureBox *>(QLatin1String(name));
    }
    // The index is the number used throughout this class: 0 sample, 1 register, 2 expander, 3
    // selection logic, 4 reference, 5 comparator output. It is not range-checked and must agree
    // with the switch in tick().
    QTimer *timer(int n) const
    {
        QTimer *timers[] = {
            windows::labWindow()->animationTimers[0], windows::labWindow()->animationTimers[1],
            windows::labWindow()->animationTimers[2], windows::labWindow()->animationTimers[3],
            windows::labWindow()->animationTimers[4], windows::labWindow()->animationTimers[5]};
        return timers[n];
    }
    // Reads the block's colour at the point where its flood fill starts, so it shows whether the
    // block is lit now. std::as_const makes the call go to the const canvas(), which keeps the
    // check read-only.
    QColor blockColor(Block b) const
    {
        const QPoint p = diagram::fillPoint(b);
        return std::as_const(*image("Image2")).canvas().pixel(p.x(), p.y());
    }
    QColor pixel(int x, int y) const { return std::as_const(*image("Image2")).canvas().pixel(x, y); }
    QString memo() const { return windows::labWindow()->narrationBox->toPlainText(); }

    // Ticks every running animation, in timer order, until all have stopped.
    void finishAnimations()
    {
        // The longest travel checked below takes 63 ticks, so 200 rounds mean that something is
        // stuck. A timer's state is read just before its own tick, so one that an earlier tick of
        // the round has started is still advanced in that round.
        for (int round = 0; round < 200; ++round) {
            bool any = false;
            for (int n = 0; n < 6; ++n) {
                if (!timer(n)->isActive())
                    continue;
                any = true;
                tick(n);
            }
            if (!any)
                return;
        }
        // QFAIL returns from this helper only. The case is marked as failed, but its caller
        // carries on with the next statement.
        QFAIL("an animation never stopped");
    }
    void tick(int n)
    {
        // The handlers are called as plain functions, without the timer's signal;
        // timersDriveTheTravel covers that connection for Timer0.
        switch (n) {
        case 0:
            animations()->onSampleTick();
            break;
        case 1:
            animations()->onRegisterTick();
            break;
        case 2:
            animations()->onExpanderTick();
            break;
        case 3:
            animations()->onSelectionTick();
            break;
        case 4:
            animations()->onReferenceTick();
            break;
        case 5:
            animations()->onOutputTick();
            break;
        }
    }
    // Ticks of one animation until it stops; returns how many. One that never stops fails the
    // test rather than leaving it to what comes next.
    int runAnimation(int n)
    {
        int ticks = 0;
        for (; timer(n)->isActive(); ++ticks) {
            if (ticks == 200) {
                // QFAIL ends in a return without a value, which a function returning int cannot
                // contain, so the failure is recorded through qFail and the loop is left by hand.
                QTest::qFail(qPrintable(QStringLiteral("Timer%1's animation never stopped").arg(n)), __FILE__,
                             __LINE__);
                break;
            }
            tick(n);
        }
        return ticks;
    }

    // The state a run reset leaves for the scheme tab, without the level's input box; what the last
    // case left moving runs to its end first.
    void startRun(const QString &text, double value)
    {
        // Has to come first: newRun() does not stop a running animation, and a leftover one would
        // go on moving labels during the new case.
        finishAnimations();
        // The session gets the new sample before the walkthroughs and the tab are reset, so that
        // they start from it. The text is what captions and narration show and the value is what
        // gets coded; the caller must keep the two in agreement, as in "5,5" and 5.5.
        windows::labWindow()->session().restart();
        windows::labWindow()->session().setSampleText(text);
        windows::labWindow()->session().startRun(value);
        windows::labWindow()->codingWalkthrough().reset();
        windows::labWindow()->schemeTab().newRun();
        // The segment markers sit on another window and would otherwise stay from the previous
        // case, which segmentMarkedOnTable would notice.
        windows::referenceTableWindow()->unmark();
    }
    void click() { QTest::mouseClick(windows::labWindow()->nextButton, Qt::LeftButton); }
    void clickAtStudentPace(int times)
    {
        // Finishing after each click means that the next step begins with its labels at their stop
        // places and no timer running.
        for (int i = 0; i < times; ++i) {
            click();
            finishAnimations();
        }
    }

private slots:
    void initTestCase()
    {
        // The windows:: accessors are used from here on, so the windows have to exist first. They
        // live until cleanupTestCase.
        createWindows();
        windows::mainMenu()->hide();
        windows::labWindow()->move(0, 0);
        windows::labWindow()->show();
        // The clicks and visibility checks that follow need a window that is really on screen, so
        // the setup fails here if it never gets there.
        QVERIFY(QTest::qWaitForWindowExposed(windows::labWindow()));
        // The scheme tab is shown, so "&Дальше" runs the scheme narration.
        windows::labWindow()->tabs->setTabIndex(1);
        // The session holds its own record of the current tab, so it is set along with the visible
        // one.
        windows::labWindow()->session().setTab(coder::LabSession::Tab::Scheme);
    }
    void cleanupTestCase() { destroyWindows(); }

    void codesEverySample_data();
    void codesEverySample();
    void fastClicksCodeTheSame_data();
    void fastClicksCodeTheSame();
    void narrationAtEachStep_data();
    void narrationAtEachStep();
    void registerLabelsFollowDecisions();
    void segmentMarkedOnTable_data();
    void segmentMarkedOnTable();
    void animationsStopInPlace_data();
    void animationsStopInPlace();
    void controlWiresTurnRedAndBack();
    void timersDriveTheTravel();
    void resetDoesNotStopTravel();
    void restartStartsNewRun();
};

void SchemeStepsTest::codesEverySample_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("100") << "100" << 100.0;
    QTest::newRow("-100") << "-100" << -100.0;
    QTest::newRow("0") << "0" << 0.0;
    QTest::newRow("171") << "171" << 171.0;
    // The text carries a decimal comma, as the student types it, while the number beside it is an
    // ordinary double.
    QTest::newRow("-0,25") << "-0,25" << -0.25;
    QTest::newRow("5,5") << "5,5" << 5.5;
    // Segment 3 starts at 64, so 63,99 must still be coded in segment 2. The next row sits exactly
    // on a boundary, where the reference equals the sample and the bit is kept.
    QTest::newRow("63,99 just under a boundary") << "63,99" << 63.99;
    QTest::newRow("128 on a boundary") << "128" << 128.0;
    // Segment 7 starts at 1024 with a step of 64, so its level 15 is 1024 + 15 * 64 = 1984. The
    // larger magnitudes below cannot get a higher code and test the overload.
    QTest::newRow("1984 top code") << "1984" << 1984.0;
    QTest::newRow("2048") << "2048" << 2048.0;
    QTest::newRow("-3000 overload") << "-3000" << -3000.0;
    QTest::newRow("-9999") << "-9999" << -9999.0;
}

// Edit2 as it forms, the code word beside Ф, the sequence of steps and a blue diagram after every
// animation has ended.
void SchemeStepsTest::codesEverySample()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // The expected word comes from a separate oracle, so the walkthrough is not compared with its
    // own arithmetic.
    const QString expected = alaworacle::codeWord(value);
    startRun(text, value);

    const int sequence[] = {1, 2, 5, 6, 7, 8}; // the sign trial skips 4 and 5
    for (int s : sequence) {
        click();
        finishAnimations();
        QCOMPARE(windows::labWindow()->schemeTab().steps().step(), s);
    }
    // Digits not decided yet are shown as X, so after the sign cycle only the first one is real.
    QCOMPARE(windows::labWindow()->codeWordField->text(), expected.left(1) + "XXXXXXX");
    // Each later bit takes five clicks: trial, expander with selection logic, reference,
    // comparator, decision. With the six of the sign cycle that makes 6 + 7 * 5 = 41, the value of
    // kClicksToCompletion.
    for (int k = 2; k <= 8; ++k) {
        click();
        finishAnimations();
        // While bit k is on trial it shows "1" after the k - 1 digits already decided. For -100,
        // coded 00111001, the field begins with "01" when P2 is tried and with "00" once it is
        // removed.
        QCOMPARE(windows::labWindow()->codeWordField->text().left(k), expected.left(k - 1) + "1");
        click(); // expander, selection logic at once
        finishAnimations();
        // Two clicks into the cycle the counter has advanced by three, because the expander and
        // the selection logic are two steps made by one click. For k = 2 it goes from 8 to 9 and
        // then to 11.
        QCOMPARE(windows::labWindow()->schemeTab().steps().step(), 6 * k - 1);
        clickAtStudentPace(3);
        QCOMPARE(windows::labWindow()->codeWordField->text().left(k), expected.left(k));
        // Checks both the pixels and the scene's own record of lit blocks, since a block could be
        // repainted while still being recorded as lit. The cast needs Block's values to run from 0
        // to BlockCount - 1.
        for (int b = 0; b < diagram::BlockCount; ++b) {
            QCOMPARE(blockColor(Block(b)), kBlue);
            QVERIFY(!windows::labWindow()->schemeTab().scene().isLit(Block(b)));
        }
    }
    // The last cycle reaches 47 after two clicks, and three more would make 50. The decision on P8
    // takes the completion step along, hence 51.
    QCOMPARE(windows::labWindow()->schemeTab().steps().step(), 51);
    QCOMPARE(windows::labWindow()->codeWordField->text(), expected);

    clickAtStudentPace(1);
    // Label61 carried the comparator's single digit during the cycles; at the result step it shows
    // the whole code word beside Ф.
    QCOMPARE(label("Label61")->text(), expected);
    QCOMPARE(label("Label61")->pos(), QPoint(260, 265));
    QVERIFY(label("Label61")->isVisibleTo(windows::labWindow()->schemePanel));
    QCOMPARE(blockColor(Block::Shaper), kBlue);
    for (int k = 1; k <= 8; ++k)
        QCOMPARE(scheme()->column(k)->text(), expected.mid(k - 1, 1));
}

void SchemeStepsTest::fastClicksCodeTheSame_data()
{
    codesEverySample_data();
}

// Every click comes before any animation has ticked; the coding does not wait for them.
void SchemeStepsTest::fastClicksCodeTheSame()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const QString expected = alaworacle::codeWord(value);
    startRun(text, value);
    // One click more than the completion needs, so that the result step is reached as well.
    for (int i = 0; i < kClicksToCompletion + 1; ++i)
        click();
    QCOMPARE(windows::labWindow()->codeWordField->text(), expected);
    QCOMPARE(label("Label61")->text(), expected);
    // Timer5 moves Label61, which now holds the code word. If it were still running from the last
    // comparison, it would carry the result away towards the register. The position is therefore
    // checked again after the other animations have run out.
    QVERIFY(!windows::labWindow()->animationTimers[5]->isActive());
    finishAnimations();
    QCOMPARE(label("Label61")->pos(), QPoint(260, 265));
}

void SchemeStepsTest::narrationAtEachStep_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("expected");

    QTest::newRow("introduction")
        << "100" << 100.0 << 1
        << "  Как вы уже знаете, кодирование осуществляется в три этапа.\n"
           "  На первом этапе определяется полярность отсчёта. Это занимает один такт.\n"
           "  На втором этапе определяется номер сегмента, в котором находится отсчёт. "
           "Это занимает три такта.\n"
           "  На третьем этапе определяется номер уровня квантования в пределах "
           "сегмента. Это занимает ещё четыре такта.\n"
           "  Итого, кодирование одного отсчёта осуществляется за восемь тактов.\n"
           "\n"
           "  Проследим за всем процессом кодирования и за работой всех блоков кодера.";
    // Shared with the row below because the reference step of the sign cycle adds no text of its
    // own: the narration of the third click is still in the box after the fourth.
    const QString signTrial =
        "  Первый этап кодирования - определение знака отсчета:\n"
        "  На Р1 цифрового регистра устанавливается \"1\", на остальных выходах Р2-Р8 "
        "устанавливаются \"0\". Это соответствует включению ФЭС-1 и установлению на его "
        "выходе Uэс=0у.е.";
    QTest::newRow("reference of P1 keeps the sign trial") << "-100" << -100.0 << 4 << signTrial;
    // The sign is decided on signed values, -100 < 0. From P2 on the magnitudes are compared, so
    // the row for the tenth click expects |100| < |128|. In both cases the comparator's "1" means
    // that the reference was too high and the bit goes.
    QTest::newRow("sign of a negative sample compared signed")
        << "-100" << -100.0 << 5
        << "  Компаратор сравнивает значения уровня отсчета и эталонного сигнала\n"
           "Uотсчета=-100у.е. < Uэс=0у.е.\n"
           "  Эталонный сигнал превысил уровень отсчета, значит \"1\" в разряде Р1 ЦР необходимо снять и "
           "компаратор вырабатывает \"1\".";
    // The eighth click makes two steps, and the text expected is the expander's; the selection
    // logic must not replace it.
    QTest::newRow("expander text stays through the selection logic")
        << "-100" << -100.0 << 8
        << "  Экспандер по Р2-Р4 определяет номер сегмента (сегмент №4) и выбирает соответствующий ему "
           "основной эталонный сигнал (Uо.э.=-128у.е.).";
    QTest::newRow("reference of P2 of a negative sample")
        << "-100" << -100.0 << 9
        << "  ФЭС, по полученной от экспандера информации, вырабатывает следующие эталонные сигналы:\n"
           "ЭС4 = 128у.е.\n"
           "  На выходе ФЭС формируется суммарный эталонный сигнал Uэс=-128у.е.";
    QTest::newRow("P2 of a negative sample by magnitudes")
        << "-100" << -100.0 << 10
        << "  Компаратор сравнивает абсолютные значения уровня отсчета и эталонного сигнала\n"
           "|Uотсчета|=100у.е. < |Uэс|=128у.е.\n"
           "  Эталонный сигнал превысил уровень отсчета, значит \"1\" в разряде Р2 ЦР необходимо снять и "
           "компаратор вырабатывает \"1\".";
    // Click 21 is 6 for the sign plus 5 for each of P2, P3 and P4. The segment's figures follow
    // from its lower bound of 64: the step is 64 / 16 = 4, and the additional references are 4, 8,
    // 16 and 32.
    QTest::newRow("decision on P4 ends the segment stage")
        << "100" << 100.0 << 21
        << "  По решению компаратора цифровой регистр оставляет \"1\" в разряде Р4\n"
           "  На этом заканчивается второй этап кодирования - определение номера сегмента.\n"
           "  Сегмент №3 (двоичный код 011), ему соответствует основной эталонный сигнал Uэс=64у.е.\n"
           "  Шаг квантования в 3-м сегменте равен 4у.е., а дополнительные эталонные сигналы Uд.э.:  "
           "4у.е.; 8у.е.; 16у.е.; 32у.е.";
    QTest::newRow("P5 announces the level stage")
        << "100" << 100.0 << 22
        << "  Следующий этап кодирования - определение уровня квантования внутри сегмента:\n"
           "  В пятом такте цифровой регистр вырабатывает \"1\" в разряде Р5";
    QTest::newRow("P8 decision shows the completion")
        << "100" << 100.0 << kClicksToCompletion
        << "  По решению компаратора цифровой регистр оставляет \"1\" в разряде Р8\n"
           "  На этом заканчивается третий, последний этап кодирования - определение уровня квантования "
           "внутри сегмента.\n"
           "  Итак, кодирование отсчета полностью завершено. Определён знак отсчета, определён номер "
           "сегмента, в котором находится отсчет, определён уровень квантования внутри сегмента. Теперь "
           "осталось выдать полученную кодовую комбинацию.";
    // The word can be checked by hand: segment 3 starts at 64 and level 9 adds 9 * 4 = 36,
    // together 100, with P1 = 0 for the negative sign.
    QTest::newRow("result of a negative sample")
        << "-100" << -100.0 << kClicksToCompletion + 1
        << "  В результате кодирования отсчета Uотсчета=-100 получена кодовая комбинация \"00111001\".\n"
           "Где Р1=\"0\" - определяет знак отсчета (отсчет отрицательный),\n"
           "Р2,Р3,Р4=\"011\" - двоичный код сегмента (сегмент №3 в отрицательной части амплитудной "
           "характеристики кодера),\n"
           "Р5,Р6,Р7,Р8=\"1001\" - двоичный код уровня квантования внутри сегмента (9 уровень квантования "
           "3-го сегмента).";
}

void SchemeStepsTest::narrationAtEachStep()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, clicks);
    QFETCH(QString, expected);
    startRun(text, value);
    clickAtStudentPace(clicks);
    // The whole box is compared, so text left over from an earlier step fails the row as well as a
    // wrong sentence.
    QCOMPARE(memo(), expected);
}

// A kept bit is underlined, a removed one struck out, until the next bit goes on trial; a removed
// bit's digits turn to "0" only then.
void SchemeStepsTest::registerLabelsFollowDecisions()
{
    startRun(QStringLiteral("100"), 100);
    // Six clicks for the sign cycle and five for P2. P1 was kept, but its underline has to be gone
    // by now, which is why the loop expects no underline at all and a strike-out on P2 alone.
    clickAtStudentPace(6 + 5); // up to the decision on P2 (removed: 128 > 100)
    for (int k = 1; k <= 8; ++k) {
        for (QLabel *l : {scheme()->column(k), scheme()->branch(k)}) {
            QCOMPARE(l->font().strikeOut(), k == 2);
            QCOMPARE(l->font().underline(), false);
            QVERIFY(l->font().bold());
        }
    }
    QCOMPARE(label("Label47")->text(), QStringLiteral("1"));
    // The model has dropped the bit already while the label above still reads "1": the digit
    // stays, struck out, so that the student can see what was removed.
    QCOMPARE(windows::labWindow()->session().run().model().P(2), std::uint8_t(0));

    clickAtStudentPace(1); // P3 on trial
    // Labels 47 and 48 are the two digits of P2, one in its column and one on its branch to Ф, so
    // both have to change together.
    QCOMPARE(label("Label47")->text(), QStringLiteral("0"));
    QCOMPARE(label("Label48")->text(), QStringLiteral("0"));
    QCOMPARE(label("Label49")->text(), QStringLiteral("1"));
    QVERIFY(!label("Label47")->font().strikeOut());

    // Four clicks finish the cycle, since the trial of P3 was the fifth. Labels 49 and 50 belong
    // to P3, and P4's label must not be marked yet.
    clickAtStudentPace(4); // decision on P3 (kept: 32 <= 100)
    QVERIFY(label("Label49")->font().underline());
    QVERIFY(label("Label50")->font().underline());
    QVERIFY(!label("Label51")->font().underline());
}

void SchemeStepsTest::segmentMarkedOnTable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("top1");

    // Rows of the table are 20 pixels high and run upwards with the segment number: the marker is
    // at 198 - 20 * segment, so 138 for segment 3 and 58 for segment 7.
    QTest::newRow("100, segment 3") << "100" << 100.0 << 138;
    QTest::newRow("0, segment 0") << "0" << 0.0 << 198;
    QTest::newRow("-3000, segment 7") << "-3000" << -3000.0 << 58;
}

void SchemeStepsTest::segmentMarkedOnTable()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, top1);
    startRun(text, value);
    clickAtStudentPace(20); // up to the comparator of P4
    // isVisibleTo asks whether the marker would show if its window did, so the check works
    // although this test never opens the table window. The marker must appear with the decision on
    // P4, at click 21, and not before.
    QVERIFY(!windows::referenceTableWindow()->upperMarker->isVisibleTo(windows::referenceTableWindow()));
    clickAtStudentPace(1);
    QCOMPARE(windows::referenceTableWindow()->upperMarker->y(), top1);
    QCOMPARE(windows::referenceTableWindow()->lowerMarker->y(), top1 + 20);
    QVERIFY(windows::referenceTableWindow()->upperMarker->isVisibleTo(windows::referenceTableWindow()));
    QVERIFY(windows::referenceTableWindow()->lowerMarker->isVisibleTo(windows::referenceTableWindow()));
}

void SchemeStepsTest::animationsStopInPlace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("timerNo");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<int>("ticks"); // after the first: every move and the one that stops
    QTest::addColumn<QString>("caption");

    // The way from x = 57 to 152 is 95 pixels, 19 moves of 5, and one more tick finds the sample
    // in place and stops the timer: 20.
    QTest::newRow("sample to the comparator")
        << "100" << 100.0 << 2 << 0 << "Label43" << QPoint(57, 20) << QPoint(152, 20) << 20 << "100";
    // This travel goes along one axis at a time: 105 pixels across are 21 moves, 30 up are 6, and
    // with the stopping tick that makes 28. From ФЭС 2 it is only 15 across, so 3 + 6 + 1 = 10.
    QTest::newRow("P1's reference from ФЭС 1")
        << "100" << 100.0 << 4 << 4 << "Label44" << QPoint(47, 63) << QPoint(152, 33) << 28 << "0";
    QTest::newRow("negative reference from ФЭС 2")
        << "-100" << -100.0 << 9 << 4 << "Label44" << QPoint(137, 63) << QPoint(152, 33) << 10 << "-128";
    // 295 pixels down are 59 moves and 10 across are 2, so 62 with the stopping tick. The caption
    // is "0" because the reference of 0 does not exceed a sample of 100.
    QTest::newRow("comparator output to the register")
        << "100" << 100.0 << 5 << 5 << "Label61" << QPoint(203, 50) << QPoint(193, 345) << 62 << "0";
    // One timer moves all the register's digits, so the three rows for it share the total of 49.
    // The P1 column has just 140 pixels to go, 28 moves, and must be found at its stop place when
    // the whole animation is over.
    QTest::newRow("P1 column towards the selection logic")
        << "100" << 100.0 << 3 << 1 << "Label45" << QPoint(37, 313) << QPoint(37, 173) << 49 << "1";
    QTest::newRow("P8 column under the expander")
        << "100" << 100.0 << 3 << 1 << "Label59" << QPoint(167, 313) << QPoint(167, 233) << 49 << "0";
    QTest::newRow("P1 branch to Ф") << "100" << 100.0 << 3 << 1 << "Label46" << QPoint(37, 239)
                                    << QPoint(212, 239) << 49 << "1";
}

// The first tick shows the value where it leaves its block and gives the block its blue back;
// the later ones move it by 5 pixels to its stop place.
void SchemeStepsTest::animationsStopInPlace()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, clicks);
    QFETCH(int, timerNo);
    QFETCH(QString, labelName);
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(int, ticks);
    QFETCH(QString, caption);

    startRun(text, value);
    // The steps before the one under test run to their end; the last click is left unfinished so
    // that its animation can be followed from the first tick.
    clickAtStudentPace(clicks - 1);
    click();
    QVERIFY(timer(timerNo)->isActive());
    auto *label = windows::labWindow()->schemePanel->findChild<QLabel *>(labelName);
    QVERIFY(label);
    tick(timerNo);
    QCOMPARE(label->pos(), start);
    QCOMPARE(label->text(), caption);
    // The first tick was made above by hand and is not part of the expected count.
    QCOMPARE(runAnimation(timerNo), ticks);
    QCOMPARE(label->pos(), end);
    QVERIFY(label->isVisibleTo(windows::labWindow()->schemePanel));
    for (int b = 0; b < diagram::BlockCount; ++b)
        QCOMPARE(blockColor(Block(b)), kBlue);
}

// The expander's active outputs and the selected ФЭС's active inputs turn red; the decision puts
// them back to blue.
void SchemeStepsTest::controlWiresTurnRedAndBack()
{
    // For a negative sample the reference comes from ФЭС 2, so that is where a red input is
    // expected. Trying P2 first gives segment 4, which makes H4 the active output.
    startRun(QStringLiteral("-100"), -100);
    clickAtStudentPace(7); // up to the next-bit step of P2
    click();               // expander and selection logic: 0 100 0000, H4 = 128
    QVERIFY(windows::labWindow()->animationTimers[2]->isActive());
    QVERIFY(windows::labWindow()->animationTimers[3]->isActive());
    animations()->onExpanderTick();
    QVERIFY(!windows::labWindow()->animationTimers[2]->isActive());
    // Row 180 crosses the shafts between expander and selection logic. H4 is at x = 70 + 3 * 10 =
    // 100, and its idle neighbour shows that a single output was redrawn and not the whole row.
    QCOMPARE(pixel(100, 180), kRed); // H4's wire
    QCOMPARE(pixel(90, 180), kBlue); // H3's
    QCOMPARE(blockColor(Block::Expander), kBlue);

    QCOMPARE(windows::labWindow()->animationTimers[3]->interval(), kAnimationPeriodMs);
    // The selection logic needs two ticks: the first lights the block and lengthens the interval,
    // the second puts the interval back, releases the block and turns the shaper's input red. If
    // the interval were not restored, the next run of this timer would start at the wrong pace.
    animations()->onSelectionTick();
    QCOMPARE(blockColor(Block::SelectionLogic), kYellow);
    QVERIFY(windows::labWindow()->schemeTab().scene().isLit(Block::SelectionLogic));
    QVERIFY(windows::labWindow()->animationTimers[3]->isActive());
    QCOMPARE(windows::labWindow()->animationTimers[3]->interval(),
             kAnimationPeriodMs + 2); // the logic stays lit a little longer
    animations()->onSelectionTick();
    QVERIFY(!windows::labWindow()->animationTimers[3]->isActive());
    QCOMPARE(windows::labWindow()->animationTimers[3]->interval(), kAnimationPeriodMs);
    QCOMPARE(blockColor(Block::SelectionLogic), kBlue);
    QCOMPARE(pixel(140, 120), kRed); // input 4 of ФЭС 2, x = 125 + 5 * 3
    QCOMPARE(pixel(50, 120), kBlue); // the same input of ФЭС 1 stays idle

    clickAtStudentPace(3); // reference, comparator, decision
    QCOMPARE(pixel(100, 180), kBlue);
    QCOMPARE(pixel(140, 120), kBlue);
    // The point lies in H4's arrowhead, whose tip is at (100, 165) and which widens to 2 pixels
    // each side 5 rows lower. The wire's line is blue again, but the inside of the head takes the
    // brush colour that the last highlight left.
    QCOMPARE(pixel(101, 169), kYellow); // arrowheads refilled with the highlight's brush

    // The next selection-logic step starts with the first phase again.
    clickAtStudentPace(1);
    // Checks that the two-tick sequence was reset: had its phase been kept from the last cycle,
    // this first tick would release the block where it should light it.
    click();
    QVERIFY(windows::labWindow()->animationTimers[3]->isActive());
    animations()->onSelectionTick();
    QCOMPARE(blockColor(Block::SelectionLogic), kYellow);
    // Leaves no timer running when the case ends.
    finishAnimations();
}

// The timers drive the travel: each timeout of Timer0 moves the sample on, until the timer stops
// itself with the sample at the comparator.
void SchemeStepsTest::timersDriveTheTravel()
{
    startRun(QStringLiteral("171"), 171);
    clickAtStudentPace(1);
    click();
    QCOMPARE(windows::labWindow()->animationTimers[0]->interval(), kAnimationPeriodMs);
    QVERIFY(windows::labWindow()->animationTimers[0]->isActive());
    int timeouts = 0;
    while (windows::labWindow()->animationTimers[0]->isActive() && timeouts < 200) {
        // timeout is a private signal and cannot be emitted from outside QTimer in the usual way,
        // so it is invoked by name. This goes through the real connection to the handler, which
        // the direct calls in tick() leave out.
        QVERIFY(QMetaObject::invokeMethod(windows::labWindow()->animationTimers[0], "timeout"));
        ++timeouts;
    }
    QCOMPARE(timeouts, 21); // the first shows the sample, 19 moves of 5 pixels, the last stops
    QCOMPARE(label("Label43")->pos(), QPoint(152, 20));
    QVERIFY(label("Label43")->isVisibleTo(windows::labWindow()->schemePanel));
    QCOMPARE(blockColor(Block::Storage), kBlue);
}

// A reset hides the sample but lets it finish its travel; the next storage step then shows it at
// the comparator and stops.
void SchemeStepsTest::resetDoesNotStopTravel()
{
    startRun(QStringLiteral("100"), 100);
    clickAtStudentPace(1);
    click();
    // The first tick shows the sample at 57 and the other four move it by 5 each, which gives 77.
    for (int i = 0; i < 5; ++i)
        animations()->onSampleTick();
    QCOMPARE(label("Label43")->x(), 77);

    windows::labWindow()->schemeTab().newRun();
    QVERIFY(windows::labWindow()->animationTimers[0]->isActive());
    QVERIFY(!label("Label43")->isVisibleTo(windows::labWindow()->schemePanel));
    // The hidden label has to reach its stop place and end the timer by itself; being hidden must
    // not keep the animation from finishing.
    runAnimation(0);
    QCOMPARE(label("Label43")->x(), 152);
    QVERIFY(!label("Label43")->isVisibleTo(windows::labWindow()->schemePanel));

    clickAtStudentPace(1);
    click();
    // The label already stands at 152, so the first tick shows it there and not at ЗУ, and a
    // single further tick stops the timer.
    animations()->onSampleTick();
    QCOMPARE(label("Label43")->x(), 152);
    QVERIFY(label("Label43")->isVisibleTo(windows::labWindow()->schemePanel));
    QCOMPARE(runAnimation(0), 1);
}

// The last step narrows the narration box again and starts a new run.
void SchemeStepsTest::restartStartsNewRun()
{
    startRun(QStringLiteral("171"), 171);
    // Clicks 42 and 43 lead past the result to the error analysis, so the next click is the one
    // that restarts.
    clickAtStudentPace(kClicksToCompletion + 2); // through the error analysis
    // Sets a width other than the expected 225, so that the check below proves the restart changed
    // it.
    windows::labWindow()->narrationBox->resize(562, windows::labWindow()->narrationBox->height());
    QCOMPARE(windows::labWindow()->schemeTab().steps().step(), 53);

    // A new run asks for the level: take the default.
    ModalScript script;
    // The answer has to be prepared before the click, because the click does not return while the
    // modal input box is open. script.done() then confirms that the box was really asked.
    script.accept();
    click();
    QVERIFY(script.done());

    QCOMPARE(windows::labWindow()->narrationBox->width(), 225);
    QCOMPARE(windows::labWindow()->schemeTab().steps().step(), 0);
    // A value-initialised array is all zeros: the new run starts with an empty register, whatever
    // bits the finished one had set.
    QCOMPARE(windows::labWindow()->session().run().model().RegisterBits, (std::array<std::uint8_t, 8>{}));
}

IKM_TEST(SchemeStepsTest)
#include "tst_schemesteps.moc"
