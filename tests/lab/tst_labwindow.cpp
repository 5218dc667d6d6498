// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modalscript.h"

#include "app/mainmenu.h"
#include "app/navigation.h"
#include "lab/codingwalkthrough.h"
#include "lab/labwindow.h"
#include "lab/referencetablewindow.h"
#include "scheme/schemesteps.h"
#include "scheme/schemetab.h"
#include "testregistry.h"
#include "testwindows.h"
#include "toolkit/picturebox.h"
#include "toolkit/tabcontrol.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>

#include <cmath>

namespace
{

// Drives the lab window through simulated clicks, typed levels and scripted answers to modal
// boxes, then checks the widgets, the plot pixels and the coding session behind them. init()
// builds the windows before each test or data row and cleanup() destroys them, so a test can't
// lean on the state another one left. Tests that need a run start it from the menu, mostly through
// open(), and bring the narration to a chosen stage with step(). Answers are queued in a
// ModalScript before the action that raises the box; afterwards the test waits for done() and
// compares what the script saw.
const QColor kRed(255, 0, 0);

// A marker for input boxes, not a title: their real title is checked separately in entry(). The
// three strings after it are actual message box titles, so changing one of them changes what the
// tests expect on screen.
const QString kInput = QStringLiteral("input");
const QString kError = QStringLiteral("Error");
const QString kConfirm = QStringLiteral("Confirm");
const QString kWarning = QStringLiteral("Warning");

// What kind of box each seen box was: "input" or the message box's title.
QStringList kinds(const ModalScript &script)
{
    // Reducing each box to one word lets a single list comparison check the number, order and kind
    // of boxes together.
    QStringList result;
    for (const auto &seen : script.seen())
        result << (seen.input ? kInput : seen.title);
    return result;
}

// The whole narration text before the first step, compared exactly, so the two blanks that open
// each paragraph and the line break between them count.
QString firstHint()
{
    return QStringLiteral("  Для того, чтобы изменить уровень отсчета, надо два раза щелкнуть мышкой "
                          "по окошку, где отображается уровень отсчета.\n  Для того, чтобы начать "
                          "процесс кодирования, нажмите кнопку со стрелкой.");
}

// Right of the end codes: only the grid crosses the sample line there.
constexpr int kFreeColumn = 235;

// The two rows of the wide red sample line (row - 1 and row), with the grid lying over it where they
// meet. The row is 210 - 20 * Y(U) rounded, Y rising by one per segment.
void expectSampleLine(const Canvas &plot, int row)
{
    // Level 171 lies in the segment from 128 to 256, so Y is 4 + 43/128, about 4.34, and 210 -
    // 86.7 rounds to row 123; rows 122 and 123 are then red. For level 64, Y is 3 and the row is
    // 150, which is itself a grid row, so red is expected at 149 and black at 150.
    for (const int y : {row - 1, row}) {
        // Grid rows run from 50 to 370 in steps of 20. Beyond those limits, as for the overload
        // rows 46 and 371, both rows of the line must be red.
        const bool grid = y >= 50 && y <= 370 && (y - 50) % 20 == 0;
        QCOMPARE(plot.pixel(kFreeColumn, y), grid ? QColor(0, 0, 0) : kRed);
    }
    // The rows just outside the pair must not be red, which pins the thickness to two rows as well
    // as the position.
    QVERIFY(plot.pixel(kFreeColumn, row + 1) != kRed);
    QVERIFY(plot.pixel(kFreeColumn, row - 2) != kRed);
    // Rows outside this range are skipped, because an overloaded level puts the line above or
    // below the frame's vertical edge at column 240.
    if (row >= 50 && row < 370)
        QCOMPARE(plot.pixel(240, row), QColor(0, 0, 0)); // the frame lies over it
}

} // namespace

// The lab-work window driven as a student drives it: opened from the menu, the level typed into the
// input box, the tabs, "&Повторить", the table of reference signals and the exits.
class LabWindowTest : public QObject
{
    Q_OBJECT

    LabWindow *f = nullptr;

    // Opens the lab work from the menu and answers the level question with `level`.
    void open(const QString &level)
    {
        // A failed check in this helper returns from the helper alone: the test is marked as
        // failed, but the calling function runs on.
        ModalScript script;
        script.type(level);
        navigation::openFromMenu(windows::mainMenu(), windows::labWindow());
        QTRY_VERIFY(script.done());
        QCOMPARE(script.unexpected(), 0);
    }
    // Clicks "&Дальше" `times` times (no box is expected on the coding tab's first steps).
    void step(int times)
    {
        // With the coding tab in front, the first click gives the introduction, the second the
        // sign and the third P2; by the seventh the window is in the level stage. The step counts
        // passed by the tests rely on this sequence. With the scheme tab in front the same button
        // advances the scheme instead.
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(f->nextButton, Qt::LeftButton);
    }

private slots:
    void init()
    {
        // The windows must exist before the pointer is fetched. It has to be fetched again for
        // each test, since cleanup() has destroyed the window it pointed to.
        createWindows();
        f = windows::labWindow();
    }
    void cleanup() { destroyWindows(); }

    void layout()
    {
        // These checks look at the window as constructed, before a run is opened, so no level
        // question has to be answered here.
        QCOMPARE(f->windowTitle(), QStringLiteral("Выполнение работы"));
        QCOMPARE(f->size(), QSize(576, 416));
        QCOMPARE(f->sampleField->geometry(), QRect(152, 8, 65, 21));
        QCOMPARE(f->sampleField->text(), QStringLiteral("0"));
        QCOMPARE(f->codeWordField->text(), QStringLiteral("XXXXXXXX"));
        QCOMPARE(f->narrationBox->geometry(), QRect(8, 64, 225, 249));
        QCOMPARE(f->tableButton->text(), QStringLiteral("&Таблица  эталонных  сигналов"));
        QCOMPARE(f->nextButton->geometry(), QRect(128, 320, 105, 41));
        QCOMPARE(f->exitButton->geometry(), QRect(128, 368, 105, 41));
        QCOMPARE(f->tabs->geometry(), QRect(248, 0, 315, 409));
        // The trailing blank belongs to the expected caption.
        QCOMPARE(f->tabs->tabBar()->tabText(1), QStringLiteral("Схема "));
        QCOMPARE(f->tabs->tabIndex(), 0);
        QCOMPARE(f->plotPanel->geometry(), QRect(2, 22, 311, 385));
        QVERIFY(!f->plotPanel->isHidden());
        QVERIFY(f->schemePanel->isHidden());
        QVERIFY(f->levelPanel->isHidden());
        QCOMPARE(f->plot->canvas().image().size(), QSize(313, 385));
        QCOMPARE(f->levelPlot->canvas().image().size(), QSize(311, 385));
        // None of the animations may be running before the student has started anything.
        for (QTimer *timer : {f->animationTimers[0], f->animationTimers[1], f->animationTimers[2],
                              f->animationTimers[3], f->animationTimers[4], f->animationTimers[5]})
            QVERIFY(!timer->isActive());
    }

    // Only the four buttons and the table button take the keyboard focus, in this order.
    void keyboardOrder()
    {
        // Follows Qt's focus chain, which is circular, so starting at the "&Дальше" button puts it
        // first in the list and coming back to it ends the loop.
        QList<QWidget *> order;
        QWidget *w = f->nextButton;
        do {
            // isVisibleTo(f) asks whether the widget would be shown along with the window;
            // isVisible() would be false throughout, because this test never shows the window.
            // Masking with TabFocus also accepts StrongFocus, which includes that bit.
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(f) && w->isEnabled() && w->window() == f)
                order << w;
            w = w->nextInFocusChain();
        } while (w != f->nextButton);
        const QList<QWidget *> expected{f->nextButton, f->repeatButton, f->menuButton, f->exitButton,
                                        f->tableButton};
        // The names serve the failure message, so that a wrong order can be read from the test
        // log.
        QStringList names;
        for (QWidget *widget : order)
            names << widget->objectName() + QLatin1Char(':') +
                         QLatin1String(widget->metaObject()->className());
        QVERIFY2(order == expected, qPrintable(names.join(QLatin1Char(' '))));
    }

    // Typed answers in order ("<cancel>" presses Cancel), the boxes met, and what the run keeps.
    void entry_data()
    {
        // Answers and boxes differ in length: an answer is consumed by an input box, while a
        // message box takes an OK that isn't listed. A row with a NaN level leaves the shown text
        // empty and the row at -1, as entry() doesn't use them in that case.
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("level"); // NaN: a random level
        QTest::addColumn<int>("row");      // of the sample line on the amplitude plot
        QTest::newRow("integer") << QStringList{"171"} << QStringList{kInput} << "171" << 171.0 << 123;
        // The run keeps the value rounded to two decimals, not just its display: 12,3456 is stored
        // as 12.35. In the same way -0,004 becomes a plain 0 without a minus sign.
        QTest::newRow("rounded") << QStringList{"12,3456"} << QStringList{kInput} << "12,35" << 12.35 << 195;
        QTest::newRow("tiny negative") << QStringList{"-0,004"} << QStringList{kInput} << "0" << 0.0 << 210;
        QTest::newRow("exponent") << QStringList{"-1,03724e+03"} << QStringList{kInput} << "-1037,24"
                                  << -1037.24 << 350;
        // 9999 is taken without a question, while 9999,5 and -10000 in the last rows bring up the
        // confirm box and are replaced by a random level. Levels far into the overload range, such
        // as -3000, are still accepted as typed.
        QTest::newRow("9999 as typed")
            << QStringList{"9999"} << QStringList{kInput} << "9999" << 9999.0 << 46;
        QTest::newRow("overload below the bound as typed")
            << QStringList{"-3000"} << QStringList{kInput} << "-3000" << -3000.0 << 371;
        QTest::newRow("letters then a number")
            << QStringList{"abc", "64"} << QStringList{kInput, kError, kInput} << "64" << 64.0 << 150;
        // The decimal separator is a comma, so 1037.24 is a format error. The input box that
        // follows offers 0, and cancelling it starts the run with 0 rather than with the level
        // offered at first.
        QTest::newRow("full stop then cancel keeps 0")
            << QStringList{"1037.24", "<cancel>"} << QStringList{kInput, kError, kInput} << "0" << 0.0 << 210;
        // Four rejected answers produce four pairs of input and error boxes, and the fifth answer
        // is accepted, which makes nine boxes for five answers. 1e400 is well formed but too large
        // for a double, and it is rejected like the other three.
        QTest::newRow("empty, inf, nan, 1e400, then a number")
            << QStringList{"", "inf", "nan", "1e400", "-5,5"}
            << QStringList{kInput, kError, kInput, kError, kInput, kError, kInput, kError, kInput} << "-5,5"
            << -5.5 << 217;
        QTest::newRow("9999,5 is replaced")
            << QStringList{"9999,5"} << QStringList{kInput, kConfirm} << QString() << std::nan("") << -1;
        QTest::newRow("-10000 is replaced")
            << QStringList{"-10000"} << QStringList{kInput, kConfirm} << QString() << std::nan("") << -1;
    }

    void entry()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, boxes);
        QFETCH(QString, shown);
        QFETCH(double, level);
        QFETCH(int, row);
        // The answers go to the input boxes in order; every message box is answered with OK.
        ModalScript script;
        // Advances on input boxes only, which keeps the answers in step with the boxes even though
        // message boxes lie between them.
        int next = 0;
        for (const QString &box : boxes) {
            if (box != kInput) {
                script.press(QStringLiteral("OK"));
                continue;
            }
            const QString &answer = answers.at(next++);
            if (answer == QLatin1String("<cancel>"))
                script.cancel();
            else
                script.type(answer);
        }
        // Offering 25 beforehand makes the default of the first input box recognisable. open()
        // isn't used here because it scripts a single typed answer, while these rows may need
        // several boxes.
        f->offerLevel(25);
        navigation::openFromMenu(windows::mainMenu(), f);
        QTRY_VERIFY(script.done());
        QCOMPARE(script.unexpected(), 0);
        // This comparison has to come before the indexing below: it guarantees that at least one
        // box was seen and that a message box is titled either as an error or as a confirmation.
        QCOMPARE(kinds(script), boxes);

        const auto &seen = script.seen();
        QCOMPARE(seen[0].title, QStringLiteral("Ввод данных"));
        QCOMPARE(seen[0].text, QStringLiteral("Введите уровень отсчёта в условных единицах."));
        QCOMPARE(seen[0].defaultText, QStringLiteral("25"));
        // The first box is checked above. From the second on, an input box can only follow a
        // format error, so it offers 0 and no longer 25.
        for (int i = 1; i < seen.size(); ++i) {
            if (seen[i].input) {
                QCOMPARE(seen[i].defaultText, QStringLiteral("0")); // after a format error
            } else if (seen[i].title == kError) {
                QCOMPARE(seen[i].text, QStringLiteral("Неверный формат числа!\n\rЧисло может быть задано в "
                                                      "форматах:\n\r(например) ±1037,24 или ±1,03724e+03"));
                QCOMPARE(seen[i].buttons, QStringList{"OK"});
                QCOMPARE(seen[i].icon, QMessageBox::Critical);
            } else {
                QCOMPARE(seen[i].text,
                         QStringLiteral("А вам не кажется, что в реальных условиях\n\rпревышение порога "
                                        "ограничения во много\n\rраз приведет к повреждению аппаратуры?"));
                QCOMPARE(seen[i].buttons, QStringList{"OK"});
            }
        }

        // NaN doesn't equal itself, so the random case has to be recognised with isnan() instead
        // of a comparison.
        if (std::isnan(level)) {
            bool integer = false;
            // A random level is a whole number, so the field must parse as an integer, and the
            // session must hold the same value as the one shown.
            const int random = f->sampleField->text().toInt(&integer);
            QVERIFY2(integer, qPrintable(f->sampleField->text()));
            QVERIFY(random >= -2100 && random <= 2099);
            QCOMPARE(f->session().run().sample(), double(random));
            // The line is somewhere: one band of red rows in the free column.
            int red = 0;
            for (int y = 0; y < f->plot->canvas().height(); ++y)
                red += f->plot->canvas().pixel(kFreeColumn, y) == kRed;
            // The line is two rows thick, but one of them can coincide with a black grid row,
            // which leaves a single red row.
            QVERIFY(red == 1 || red == 2);
        } else {
            QCOMPARE(f->sampleField->text(), shown);
            QCOMPARE(f->session().run().sample(), level);
            expectSampleLine(f->plot->canvas(), row);
        }
        // The register of the new run is empty.
        QCOMPARE(f->session().run().reference(), 0);
        // Opening the window and answering the question must leave the narration before its first
        // step.
        QCOMPARE(f->codingWalkthrough().step(), 0);
    }

    void resetRestoresTheStartingState()
    {
        // 171 serves as the old level: it has to come back as the default of the next input box,
        // and its line must disappear from the plot.
        open(QStringLiteral("171"));
        step(7); // into the level stage: the zoomed plot replaces the amplitude plot
        QVERIFY(!f->levelPanel->isHidden());
        QVERIFY(f->plotPanel->isHidden());
        QVERIFY(!windows::referenceTableWindow()->upperMarker->isHidden());

        ModalScript script;
        script.type(QStringLiteral("-64"));
        // The answer is already queued at this point, because the click brings up the level
        // question.
        QTest::mouseClick(f->repeatButton, Qt::LeftButton);
        QTRY_VERIFY(script.done());
        QCOMPARE(kinds(script), QStringList{kInput});
        QCOMPARE(script.seen()[0].defaultText, QStringLiteral("171"));
        // The new run has to undo the change of panels made in the level stage, hide both markers
        // in the table window and clear the code word, not merely reset the step counter.
        QVERIFY(!f->plotPanel->isHidden());
        QVERIFY(f->levelPanel->isHidden());
        QVERIFY(!f->tabs->isHidden());
        QCOMPARE(f->narrationBox->toPlainText(), firstHint());
        QCOMPARE(f->narrationBox->width(), 225);
        QCOMPARE(f->codeWordField->text(), QStringLiteral("XXXXXXXX"));
        QCOMPARE(f->codingWalkthrough().step(), 0);
        QCOMPARE(f->session().run().cycle(), 0);
        QVERIFY(windows::referenceTableWindow()->upperMarker->isHidden());
        QVERIFY(windows::referenceTableWindow()->lowerMarker->isHidden());
        QCOMPARE(f->session().run().sample(), -64.0);
        // The zoomed plot is blank again, the amplitude plot redrawn for the new level only.
        QCOMPARE(f->levelPlot->canvas().pixel(40, 100), QColor(Qt::white));
        // For -64, Y is -3, so the row is 210 + 60 = 270. That is a grid row, so the red part is
        // seen at 269.
        expectSampleLine(f->plot->canvas(), 270);
        // Row 122 belonged to the line of the old level 171 and isn't a grid row, so red here
        // would mean that the new line was drawn over the old picture.
        QVERIFY(f->plot->canvas().pixel(kFreeColumn, 122) != kRed);
        // The next click starts the narration from its first step.
        step(1);
        QCOMPARE(f->codingWalkthrough().step(), 1);
    }

    void changeOfLevel_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<bool>("yes");
        QTest::newRow("click, yes") << false << true;
        QTest::newRow("click, no") << false << false;
        QTest::newRow("double click, yes") << true << true;
        QTest::newRow("double click, no") << true << false;
    }

    void changeOfLevel()
    {
        QFETCH(bool, doubleClick);
        QFETCH(bool, yes);
        open(QStringLiteral("171"));
        step(3);
        // The picture and the narration are taken after three steps, so that answering No can be
        // checked to leave a run in progress exactly as it was.
        const QImage before = f->plot->canvas().image();
        const QString narration = f->narrationBox->toPlainText();

        ModalScript script;
        script.press(yes ? QStringLiteral("Yes") : QStringLiteral("No"));
        // Only Yes leads to the level question, so a new level is queued only in that case.
        if (yes)
            script.type(QStringLiteral("-171"));
        // Both gestures must give the same sequence of boxes; a double click must not ask the
        // question twice.
        if (doubleClick)
            QTest::mouseDClick(f->sampleField, Qt::LeftButton);
        else
            QTest::mouseClick(f->sampleField, Qt::LeftButton);
        QTRY_VERIFY(script.done());
        // Lets events still in the queue run, so that a late second box would show up in the
        // script before it is examined.
        QCoreApplication::processEvents();
        QCOMPARE(script.unexpected(), 0);
        QCOMPARE(script.seen()[0].title, kConfirm);
        QCOMPARE(script.seen()[0].text,
                 QStringLiteral("Вы действительно хотите изменить значение уровня отсчёта?"));
        QCOMPARE(script.seen()[0].buttons, (QStringList{"Yes", "No"}));
        if (yes) {
            // The new question offers the level of the run being given up.
            QCOMPARE(script.seen()[1].defaultText, QStringLiteral("171"));
            QCOMPARE(f->sampleField->text(), QStringLiteral("-171"));
            QCOMPARE(f->codingWalkthrough().step(), 0);
        } else {
            QCOMPARE(script.seen().size(), 1);
            QCOMPARE(f->sampleField->text(), QStringLiteral("171"));
            QCOMPARE(f->codingWalkthrough().step(), 3);
            QCOMPARE(f->narrationBox->toPlainText(), narration);
            QCOMPARE(f->plot->canvas().image(), before);
        }
    }

    // The level and code fields only show the session: whatever else is put into them is never
    // read back, neither for the narration nor for the next digit.
    void fieldsOnlyShowTheSession()
    {
        open(QStringLiteral("-171"));
        // If this 5 were read back, the next narration would describe a positive level and the
        // first digit would not be 0.
        f->sampleField->setText(QStringLiteral("5"));
        step(2); // the introduction, the sign
        QVERIFY(f->narrationBox->toPlainText().contains(QStringLiteral("Uотсчета=-171 < 0 (отрицательный)")));
        QCOMPARE(f->codeWordField->text(), QStringLiteral("0XXXXXXX"));
        // If the next digit were added to this text, the leading 0 for the negative sign would be
        // lost. The expected 01XXXXXX therefore shows that the sign comes from the session.
        f->codeWordField->setText(QStringLiteral("11111111"));
        step(1); // P2: |-171| is at least 128
        QCOMPARE(f->codeWordField->text(), QStringLiteral("01XXXXXX"));
    }

    void tabSwitchWithoutProgressAsksNothing()
    {
        open(QStringLiteral("171"));
        const QImage plot = f->plot->canvas().image();
        // Nothing is queued on purpose: the script is here to show that switching tabs before the
        // first step raises no box in either direction.
        ModalScript script;
        f->tabs->tabBar()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        QVERIFY(script.seen().isEmpty());
        QVERIFY(f->plotPanel->isHidden());
        QVERIFY(!f->schemePanel->isHidden());
        // "&Дальше" now steps the scheme, not the coding narration.
        step(1);
        QCOMPARE(f->codingWalkthrough().step(), 0);
        // Progress in the scheme would matter to the switch back, so it is cleared before the
        // coding tab is selected again.
        f->schemeTab().steps().reset(); // whatever the scheme's step did, leave no progress behind
        f->tabs->tabBar()->setCurrentIndex(0);
        QCoreApplication::processEvents();
        QVERIFY(script.seen().isEmpty());
        QVERIFY(!f->plotPanel->isHidden());
        QVERIFY(f->schemePanel->isHidden());
        // The untouched picture and level show that the same run is still there after the round
        // trip.
        QCOMPARE(f->plot->canvas().image(), plot);
        QCOMPARE(f->sampleField->text(), QStringLiteral("171"));
        step(1);
        QCOMPARE(f->codingWalkthrough().step(), 1);
    }

    void tabSwitchWithProgress_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("yes");
        // Three steps stay on the amplitude plot, while eight are past the change to the zoomed
        // plot at step 7. The two stages show different panels, and a refused switch has to bring
        // back the right one.
        QTest::newRow("segment stage, no") << 3 << false;
        QTest::newRow("segment stage, yes") << 3 << true;
        QTest::newRow("level stage, no") << 8 << false;
        QTest::newRow("level stage, yes") << 8 << true;
    }

    void tabSwitchWithProgress()
    {
        QFETCH(int, steps);
        QFETCH(bool, yes);
        open(QStringLiteral("171"));
        step(steps);
        // Read from the window rather than derived from the step count, so the No branch compares
        // against the panel that was really in front.
        const bool levelStage = !f->levelPanel->isHidden();
        const QString narration = f->narrationBox->toPlainText();

        ModalScript script;
        script.press(yes ? QStringLiteral("Yes") : QStringLiteral("No"));
        if (yes)
            script.type(QStringLiteral("5,5"));
        // The tab bar is moved first and the question comes after it. On No the index must
        // therefore return to 0, and on Yes the level question follows the warning.
        f->tabs->tabBar()->setCurrentIndex(1);
        QTRY_VERIFY(script.done());
        QCoreApplication::processEvents();
        QCOMPARE(script.unexpected(), 0);
        QCOMPARE(script.seen()[0].title, kWarning);
        QCOMPARE(script.seen()[0].text,
                 QStringLiteral("При переходе к другой панели все данные будут утеряны и кодирование "
                                "начнется заново!\n\rПерейти к другой панели?"));
        QCOMPARE(script.seen()[0].buttons, (QStringList{"Yes", "No"}));
        if (yes) {
            QCOMPARE(kinds(script), (QStringList{kWarning, kInput}));
            QCOMPARE(f->tabs->tabIndex(), 1);
            QVERIFY(f->plotPanel->isHidden());
            // After a switch from the level stage the zoomed plot must be hidden too, not only the
            // amplitude plot.
            QVERIFY(f->levelPanel->isHidden());
            QVERIFY(!f->schemePanel->isHidden());
            QCOMPARE(f->codingWalkthrough().step(), 0);
            QCOMPARE(f->session().run().sample(), 5.5);
        } else {
            QCOMPARE(script.seen().size(), 1);
            QCOMPARE(f->tabs->tabIndex(), 0);
            QCOMPARE(f->levelPanel->isHidden(), !levelStage);
            QCOMPARE(f->plotPanel->isHidden(), levelStage);
            QVERIFY(f->schemePanel->isHidden());
            QCOMPARE(f->narrationBox->toPlainText(), narration);
            // One more click must go on from the old step, which shows that refusing the switch
            // kept the run and not just its text.
            step(1);
            QCOMPARE(f->codingWalkthrough().step(), steps + 1);
        }
    }

    void tableVisitKeepsTheRun_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("by its button") << false;
        QTest::newRow("by its close box") << true;
    }

    void tableVisitKeepsTheRun()
    {
        QFETCH(bool, closeBox);
        open(QStringLiteral("171"));
        // Six steps are the last point before the level stage, and by then the segment markers are
        // already shown in the table window.
        step(6);
        ModalScript script;
        QTest::mouseClick(f->tableButton, Qt::LeftButton);
        QVERIFY(windows::referenceTableWindow()->isVisible());
        // While the table is open the lab window is disabled, so the run can't be advanced behind
        // it; leaving the table must enable it again.
        QVERIFY(!f->isEnabled());
        QVERIFY(!windows::referenceTableWindow()->upperMarker->isHidden());
        QCOMPARE(windows::referenceTableWindow()->upperMarker->y(), 118);
        QCOMPARE(windows::referenceTableWindow()->lowerMarker->y(), 138);
        // The close box must do the same as the window's own exit button: return to the lab window
        // instead of ending the program.
        if (closeBox)
            windows::referenceTableWindow()->close();
        else
            QTest::mouseClick(windows::referenceTableWindow()->exitButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(!windows::referenceTableWindow()->isVisible());
        QVERIFY(f->isEnabled());
        QVERIFY(f->isVisible());
        QVERIFY(script.seen().isEmpty());
        QCOMPARE(f->codingWalkthrough().step(), 6);
        step(1);
        QCOMPARE(f->codingWalkthrough().step(), 7);
        // The next visit again keeps the run, and the window stands where it was left.
        const QPoint moved = windows::referenceTableWindow()->pos() + QPoint(30, 20);
        f->openReferenceTable();
        windows::referenceTableWindow()->move(moved);
        windows::referenceTableWindow()->exitButton->click();
        f->openReferenceTable();
        QCOMPARE(windows::referenceTableWindow()->pos(), moved);
        windows::referenceTableWindow()->exitButton->click();
        QCoreApplication::processEvents();
        QVERIFY(script.seen().isEmpty());
        QCOMPARE(f->codingWalkthrough().step(), 7);
    }

    void menuAndReopenStartANewRun()
    {
        open(QStringLiteral("171"));
        step(2);
        QTest::mouseClick(f->menuButton, Qt::LeftButton);
        QVERIFY(!f->isVisible());
        QVERIFY(windows::mainMenu()->isVisible());
        // The menu appears where the lab window stood, so the program seems to stay in one place.
        QCOMPARE(windows::mainMenu()->pos(), f->pos());
        // Going through the menu again asks for the level anew, and the two steps made earlier
        // must not survive.
        open(QStringLiteral("32"));
        QCOMPARE(f->codingWalkthrough().step(), 0);
        QCOMPARE(f->sampleField->text(), QStringLiteral("32"));
        QVERIFY(f->isVisible());
    }

    void exitEndsTheProgram_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("&Выход") << false;
        QTest::newRow("close box") << true;
    }

    void exitEndsTheProgram()
    {
        QFETCH(bool, closeBox);
        open(QStringLiteral("0"));
        if (closeBox)
            f->close();
        else
            QTest::mouseClick(f->exitButton, Qt::LeftButton);
        // Both windows have to be gone: leaving the lab window this way must not bring back the
        // menu as "&Меню" does.
        QVERIFY(!f->isVisible());
        QVERIFY(!windows::mainMenu()->isVisible());
    }

    void plotLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("width"); // 0: sized to its text
        // A level label sits 6 pixels above its grid row: "1024" has Y = 7, row 210 - 140 = 70 and
        // label y 64. A segment label is centred on its band in the same way: segment 7 spans rows
        // 50 to 70 with its middle at 60, which gives y 54, and "-0" spans 210 to 230, which gives
        // y 214.
        QTest::newRow("axis caption") << "Label1"
                                      << "Сигнал (усл. ед.)" << QPoint(10, 8) << 0;
        QTest::newRow("top level") << "Label3"
                                   << "1024" << QPoint(10, 64) << 27;
        QTest::newRow("256") << "Label8"
                             << "256" << QPoint(10, 104) << 27;
        QTest::newRow("32") << "Label5"
                            << "32" << QPoint(10, 164) << 27;
        QTest::newRow("zero") << "Label10"
                              << "0" << QPoint(10, 204) << 27;
        QTest::newRow("bottom level") << "Label17"
                                      << "-1024" << QPoint(10, 344) << 27;
        QTest::newRow("segment 7") << "Label18"
                                   << "7" << QPoint(250, 54) << 9;
        QTest::newRow("segment -0") << "Label26"
                                    << "-0" << QPoint(250, 214) << 9;
        QTest::newRow("segment -7") << "Label33"
                                    << "-7" << QPoint(250, 354) << 9;
        QTest::newRow("time") << "t"
                              << "t" << QPoint(264, 204) << 0;
    }

    void plotLabels()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QPoint, at);
        QFETCH(int, width);
        // Labels are found by object name inside the plot panel, so renaming one or moving it to
        // another parent makes the search return null and fails the next check.
        const QLabel *label = f->plotPanel->findChild<QLabel *>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), at);
        if (width > 0) {
            QCOMPARE(label->width(), width);
            QVERIFY(label->alignment() & Qt::AlignHCenter);
        }
        // Above the picture, which shows through around the text.
        QVERIFY(f->plotPanel->children().indexOf(const_cast<QLabel *>(label)) >
                f->plotPanel->children().indexOf(f->plot));
        QVERIFY(!label->autoFillBackground());
    }

    void verticalCaption()
    {
        open(QStringLiteral("0"));
        // The search covers the whole window, so the parent is checked separately at the end.
        const QLabel *caption = f->findChild<QLabel *>(QStringLiteral("Label2"));
        QVERIFY(caption);
        // One character per line, the blanks on lines of their own, no break after the last.
        QCOMPARE(caption->text(),
                 QStringLiteral("Н\n\rо\n\rм\n\rе\n\rр\n\r \n\rв\n\rы\n\rб\n\rи\n\rр\n\rа\n\rе\n\r"
                                "м\n\rо\n\rг\n\rо\n\r \n\rс\n\rе\n\rг\n\rм\n\rе\n\rн\n\rт\n\rа"));
        QCOMPARE(caption->pos(), QPoint(275, 40));
        QCOMPARE(caption->parentWidget(), f->plotPanel);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output must be included after the
// class; without that its meta-object would be missing at link time.
IKM_TEST(LabWindowTest)
#include "tst_labwindow.moc"
