// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/datalocations.h"

#include "testregistry.h"
#include "testwindowfixture.h"

#include <QLockFile>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSet>
#include <QTimer>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace
{

// The stage checks below compare the window's texts with these constants literally. kPrompt goes
// with data entry and kThanks with the short wait before the first question. kClosing is the box
// expected after the box with the mark.
const QString kPrompt = QStringLiteral("Пожалуйста, введите ваши данные и нажмите кнопку \"Ok\".");
const QString kThanks = QStringLiteral("Спасибо за сотрудничество.");
const QString kClosing = QStringLiteral("Дополнительную информацию по результатам теста можно получить, "
                                        "выбрав в основном меню \"РЕЗУЛЬТАТ ТЕСТИРОВАНИЯ\"");

// Builds the lines a started test puts at the head of its report entry, ready for
// TestWindowFixture::lines(). The group and name must stay the ones that the fixture's start()
// enters, because the report is compared byte for byte. Callers pass the date and time as
// "15.12.2026 10:20:30", with no leading zero on the hour.
QStringList openingLines(const QString &dateTime)
{
    return {QString(),
            QString(68, QLatin1Char('#')),
            QString(),
            dateTime,
            QString(),
            QStringLiteral("Учебная группа: ИКМ-21"),
            QStringLiteral("Фамилия, инициалы /или номер бригады/: Петров П.П.")};
}

// Checks the widgets as well as the stage, so a reset that changes one without the other fails.
// isVisible() also needs every parent shown, so this holds only while the window is on screen,
// whereas isHidden() looks at the widget's own state. The button's rectangle differs from the one
// in answering(), which catches a layout left over from the questions.
bool inDataEntry()
{
    return windows::testWindow()->stage() == TestWindow::Stage::DataEntry &&
           testui::groupEdit()->isVisible() && testui::nameEdit()->isVisible() &&
           testui::groupCaption()->isVisible() && testui::prompt()->text() == kPrompt &&
           !testui::prompt()->font().bold() && testui::questionArea()->isHidden() &&
           testui::questionNumber()->isHidden() &&
           testui::okButton()->geometry() == QRect(440, 104, 81, 49) && !testui::startTimer()->isActive();
}

// The counterpart of inDataEntry() for the questions: the prompt and the edits are gone and "&Ok"
// sits in its second place, smaller. Like the other two checks it is false for a hidden window, so
// tests that leave the window call it before leaving or after coming back.
bool answering()
{
    return windows::testWindow()->stage() == TestWindow::Stage::Answering &&
           testui::questionArea()->isVisible() && testui::questionCaption()->isVisible() &&
           testui::questionNumber()->isVisible() && testui::prompt()->isHidden() &&
           testui::groupEdit()->isHidden() && testui::okButton()->isVisible() &&
           testui::okButton()->geometry() == QRect(388, 312, 65, 33);
}

// The stage between a pressed "&Ok" and the first question. The start timer is left out of the
// check on purpose of use: unreadableDatabase() expects this same look with the timer stopped,
// while startDelay() expects it running.
bool starting()
{
    return windows::testWindow()->stage() == TestWindow::Stage::Starting && testui::prompt()->isVisible() &&
           testui::prompt()->text() == kThanks && testui::prompt()->font().bold() &&
           testui::okButton()->isHidden() && testui::groupEdit()->isHidden() &&
           testui::questionArea()->isHidden();
}

} // namespace

// Drives the real test window through the fixture and checks what the student sees against the
// bytes in "test.ikm". The usual path is writeDatabase(), openTest(), start(), which leaves the
// window waiting, passDelay(), which brings up the questions, then answers and a click on "&Ok".
// Time comes from the fixture's settable clocks, so dates, file names and delays are exact.
// Message boxes are collected by the fixture and compared as lists, so an extra box fails a test
// as surely as a missing one.
class TestWindowTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestWindowFixture> f;

    // A test of six questions answered with `correct` right and not yet handed in; the file that
    // a result kept aside at the fixture's clock goes to, not there yet.
    QString readyToHandIn(int correct)
    {
        // The name comes from the fixture's clock: 15 December 2026, 10:20:30 gives
        // "test-20261215-102030.ikm". A test that moves the clock before handing in would need
        // another name.
        const QString kept =
            QDir(datalocations::userDataDir()).filePath(QStringLiteral("test-20261215-102030.ikm"));
        // A failed check returns from a test at once and skips the removal at its end. A file left
        // that way would upset the later checks on whether a result was kept aside, so it goes
        // first.
        QFile::remove(kept);
        f->writeDatabase(6);
        f->openTest();
        f->start();
        f->passDelay();
        TestWindowFixture::answerAll(correct);
        return kept;
    }

private slots:
    // Qt Test calls init() and cleanup() around every row of a data-driven test too, and cleanup()
    // also after a failure, so no row inherits the files, clock or boxes of the one before.
    void init() { f = std::make_unique<TestWindowFixture>(); }
    void cleanup() { f.reset(); }

    // "&Ok" is enabled exactly when both edits hold text, in every stage and while the window is
    // hidden, and at once: no event is handled between a change and the check.
    void okFollowsTheEdits_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::newRow("data entry") << "data entry";
        QTest::newRow("starting") << "starting";
        QTest::newRow("answering") << "answering";
        QTest::newRow("hidden while answering") << "hidden";
    }
    void okFollowsTheEdits()
    {
        QFETCH(QString, stage);
        TestWindow *window = windows::testWindow();
        f->writeDatabase(6);
        f->openTest();
        QCOMPARE(testui::prompt()->text(), kPrompt);
        QVERIFY(!testui::okButton()->isEnabled());
        if (stage == QLatin1String("data entry")) {
            // One space is enough to count as text: the edits are not trimmed before the check.
            // Removing the space from the group alone must disable the button again, although the
            // name still holds its own.
            QTest::keyClicks(testui::groupEdit(), QStringLiteral(" "));
            QVERIFY(!testui::okButton()->isEnabled());
            QTest::keyClicks(testui::nameEdit(), QStringLiteral(" "));
            QVERIFY(testui::okButton()->isEnabled());
            QTest::keyClick(testui::groupEdit(), Qt::Key_Backspace);
            QVERIFY(!testui::okButton()->isEnabled());
        } else {
            f->start();
            // Without passDelay() the window stays in the wait before the first question, which is
            // the case the "starting" row needs.
            if (stage != QLatin1String("starting"))
                f->passDelay();
            QVERIFY(stage == QLatin1String("starting") ? starting() : answering());
            if (stage == QLatin1String("hidden")) {
                // Leaving through the exit button hides the window but keeps its stage, so the
                // edits can still change behind it.
                testui::exitButton()->click();
                QVERIFY(!window->isVisible());
            }
        }
        // The rows go through neither, only the group, only the name, both, and neither again, so
        // the button is seen to turn on and off. setText() is used because the edits are hidden in
        // the later stages and could not take typed keys; isEnabled() does not depend on the
        // button being visible.
        const struct {
            const char *group;
            const char *name;
            bool ok;
        } edits[] = {{"", "", false}, {"x", "", false}, {"", "x", false}, {"x", "x", true}, {"", "", false}};
        for (const auto &e : edits) {
            testui::groupEdit()->setText(QString::fromLatin1(e.group));
            testui::nameEdit()->setText(QString::fromLatin1(e.name));
            QCOMPARE(testui::okButton()->isEnabled(), e.ok);
        }
    }

    // The report is written in Windows-1251, so a character without a code there must not get into
    // the edits. "№", "«" and "»" have one and stay.
    void editsTakeOnlyWhatTheReportStores()
    {
        f->openTest();
        TestWindowFixture::type(testui::groupEdit(), QStringLiteral("Гр. №5 «A»"));
        QCOMPARE(testui::groupEdit()->text(), QStringLiteral("Гр. №5 «A»"));
        // "Ω" is dropped, and so is the emoji, which is two QChar units in a QString: both halves
        // must go. What remains is "mega ", with its space, and "x".
        TestWindowFixture::type(testui::nameEdit(), QStringLiteral("Ωmega 😀x"));
        QCOMPARE(testui::nameEdit()->text(), QStringLiteral("mega x"));
        QTest::keyClick(testui::nameEdit(), Qt::Key_Tab); // moves focus, never typed
        QCOMPARE(testui::nameEdit()->text(), QStringLiteral("mega x"));
    }

    // The wait lasts until the next full second of the start time: 1000 ms less the milliseconds
    // already gone. A start at 12:00:00.000 waits 1000 ms, one at 12:00:00.900 waits 1000 - 900 =
    // 100 ms.
    void startDelay_data()
    {
        QTest::addColumn<QTime>("startAt");
        QTest::addColumn<qint64>("waitingMs");
        QTest::newRow("on the second") << QTime(12, 0, 0, 0) << qint64(1000);
        QTest::newRow("nine tenths into it") << QTime(12, 0, 0, 900) << qint64(100);
        QTest::newRow("last second before midnight") << QTime(23, 59, 59, 900) << qint64(100);
    }
    void startDelay()
    {
        QFETCH(QTime, startAt);
        QFETCH(qint64, waitingMs);
        f->writeDatabase(6);
        f->openTest();
        // The clock is set after the window is opened and before start(), so the start time and
        // the opening lines both come from this moment.
        f->now = QDateTime(QDate(2026, 12, 15), startAt);
        f->start();
        QVERIFY(starting());
        QVERIFY(testui::startTimer()->isActive());
        QCOMPARE(windows::testWindow()->startTime(), startAt.toString(QStringLiteral("H:mm:ss")));
        // After midnight the wall clock reads less than the start: it must not matter.
        f->now = f->now.addMSecs(waitingMs);
        // Only the monotonic clock decides the end of the wait. At exactly waitingMs the window
        // must still be waiting; one millisecond more lets the question in. The tick is called
        // directly, so the result does not hang on when a real timer fires.
        f->monotonicMs += waitingMs;
        windows::testWindow()->onStartTimerTick();
        QVERIFY(starting());
        f->monotonicMs += 1;
        windows::testWindow()->onStartTimerTick();
        QVERIFY(answering());
        QVERIFY(!testui::startTimer()->isActive());
        QCOMPARE(testui::questionNumber()->value(), 1);
        // The drawn question is random, so the test reads its number back from the text and checks
        // only that it lies within the six written. The 3 is the number of answers each question
        // has in this database.
        const TestWindowFixture::Shown shown =
            TestWindowFixture::shownQuestion(testui::questionText()->toPlainText(), 3);
        QVERIFY2(shown.question >= 1 && shown.question <= 6,
                 qPrintable(testui::questionText()->toPlainText()));
        // The opening lines are in the file before any answer is given, and showing the first
        // question adds nothing. In the midnight row the clock has moved on to 16 December by now,
        // yet the entry must keep the 15th and 23:59:59.
        const QByteArray report = f->readFile(QStringLiteral("test.ikm"));
        QCOMPARE(report, TestWindowFixture::lines(openingLines(QStringLiteral("15.12.2026 ") +
                                                               startAt.toString(QStringLiteral("H:mm:ss")))));
    }

    void selectorWrapsAndKeepsAnswers()
    {
        // Five questions of three answers each, four of them asked. The counts differ so that a
        // mix-up between questions held, questions asked and answers shows.
        f->writeDatabase(5, 3, 4);
        f->openTest();
        f->start();
        f->passDelay();
        QVERIFY(answering());
        // The range ends one past the four questions asked. That spare position is never left
        // showing: reaching it brings the selector round to 1, just as going below 1 brings it to
        // 4.
        QCOMPARE(testui::questionNumber()->maximum(), 5);
        QVERIFY(windows::testWindow()->findChild<QRadioButton *>("RadioButton3")->isVisible());
        QVERIFY(windows::testWindow()->findChild<QRadioButton *>("RadioButton4")->isHidden());
        QVERIFY(windows::testWindow()->findChild<QRadioButton *>("RadioButton5")->isHidden());

        const QString first = testui::questionText()->toPlainText();
        testui::questionNumber()->stepDown();
        QCOMPARE(testui::questionNumber()->value(), 4);
        // The selector counts places in this test, while the text carries the question's number in
        // the database. drawnQuestion() links the two.
        QCOMPARE(TestWindowFixture::shownQuestion(testui::questionText()->toPlainText(), 3).question,
                 windows::testWindow()->test().drawnQuestion(4));
        QVERIFY(testui::questionText()->toPlainText() != first);
        QTest::mouseClick(TestWindowFixture::radio(2), Qt::LeftButton);
        QCOMPARE(windows::testWindow()->test().answers().answer(4), 2);
        testui::questionNumber()->stepUp();
        QCOMPARE(testui::questionNumber()->value(), 1);
        // Question 1 has no answer yet, so the mark made on question 4 must not carry over. All
        // five buttons are checked, the two hidden ones included.
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!TestWindowFixture::radio(i)->isChecked());
        testui::questionNumber()->stepDown();
        QCOMPARE(testui::questionNumber()->value(), 4);
        QVERIFY(TestWindowFixture::radio(2)->isChecked());
        QCOMPARE(windows::testWindow()->test().answers().answer(4), 2);
        // A second click replaces the stored answer, 2 becoming 3; nothing locks an answer once it
        // is given.
        QTest::mouseClick(TestWindowFixture::radio(3), Qt::LeftButton);
        QCOMPARE(windows::testWindow()->test().answers().answer(4), 3);
    }

    // The number's keys step as its arrows do, a page at a time too; a step that would leave the
    // questions stops one beyond the end and comes round to the other end, whatever its size.
    void selectorPageSteps_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        // A page is ten steps and 24 questions are asked, so the spare positions are 0 and 25.
        // From 3 a page up lands on 13. From 20 it would reach 30, is held at 25 and comes round
        // to 1. From 5 a page down would reach -5, is held at 0 and comes round to 24.
        QTest::newRow("page up inside") << 3 << int(Qt::Key_PageUp) << 13;
        QTest::newRow("page up past the end") << 20 << int(Qt::Key_PageUp) << 1;
        QTest::newRow("page down inside") << 17 << int(Qt::Key_PageDown) << 7;
        QTest::newRow("page down past the start") << 5 << int(Qt::Key_PageDown) << 24;
        QTest::newRow("up from the last") << 24 << int(Qt::Key_Up) << 1;
        QTest::newRow("down from the first") << 1 << int(Qt::Key_Down) << 24;
    }
    void selectorPageSteps()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, expected);
        f->writeDatabase(30, 3, 24);
        f->openTest();
        f->start();
        f->passDelay();
        QVERIFY(answering());
        // The texts at both places are noted before the key is pressed. Going back to the first
        // place also shows that a place keeps its question while the student moves about.
        TestWindowFixture::goTo(from);
        const QString shownAtFrom = testui::questionText()->toPlainText();
        TestWindowFixture::goTo(expected);
        const QString shownAtExpected = testui::questionText()->toPlainText();
        TestWindowFixture::goTo(from);
        QCOMPARE(testui::questionText()->toPlainText(), shownAtFrom);
        QTest::keyClick(testui::questionNumber(), Qt::Key(key));
        QCOMPARE(testui::questionNumber()->value(), expected);
        // The selector and the stored answers each hold a current place. If they drifted apart,
        // the next click would be recorded for a question other than the one shown.
        QCOMPARE(windows::testWindow()->test().answers().current(), expected);
        QCOMPARE(testui::questionText()->toPlainText(), shownAtExpected);
    }

    // The largest database the test takes, read through the whole start.
    void fullDatabase()
    {
        // Both numbers are the largest accepted: refusedDatabase() shows 256 questions and 25
        // asked being turned down.
        f->writeDatabase(255, 3, 24);
        f->openTest();
        f->start();
        f->passDelay();
        QVERIFY(f->boxes().isEmpty());
        QVERIFY(answering());
        QCOMPARE(testui::questionNumber()->maximum(), 25);
        QSet<int> questions;
        for (int k = 1; k <= 24; ++k) {
            TestWindowFixture::goTo(k);
            const int q = TestWindowFixture::shownQuestion(testui::questionText()->toPlainText(), 3).question;
            QVERIFY2(q >= 1 && q <= 255, qPrintable(testui::questionText()->toPlainText()));
            questions.insert(q);
        }
        // A set keeps one copy of each number, so 24 entries after 24 questions mean that none was
        // drawn twice.
        QCOMPARE(questions.size(), 24);
    }

    void unansweredQuestion()
    {
        f->writeDatabase(8);
        f->openTest();
        f->start();
        f->passDelay();
        // Every question but the second answered, the first rightly.
        QList<int> given;
        for (int k = 1; k <= 5; ++k) {
            TestWindowFixture::goTo(k);
            // The right answer is noted for the second question too, although it is not clicked,
            // so that given.at(k - 1) always belongs to question k.
            given << TestWindowFixture::shownQuestion(testui::questionText()->toPlainText(), 3).correct;
            if (k != 2)
                QTest::mouseClick(TestWindowFixture::radio(given.last()), Qt::LeftButton);
        }
        // The report as it stands just before handing in. An incomplete test must leave it byte
        // for byte the same and keep the questions and the answers already given.
        const QByteArray before = f->readFile(QStringLiteral("test.ikm"));
        QTest::mouseClick(testui::okButton(), Qt::LeftButton);
        QCOMPARE(f->boxes(), QStringList{QStringLiteral("Вы ответили не на все вопросы!")});
        QCOMPARE(f->readFile(QStringLiteral("test.ikm")), before);
        QVERIFY(answering());
        QCOMPARE(windows::testWindow()->test().answers().answer(1), given.at(0));
    }

    // Three right answers of five is the lowest pass. The rows also cover the forms of the Russian
    // word for the mark: "балл" for 1, "балла" for 2 and 3, "баллов" for 5.
    void grading_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("message");
        QTest::newRow("3 of 5 passes")
            << 3 << true << "Тест успешно пройден с отметкой 3 балла из 5 возможных!";
        QTest::newRow("5 of 5 passes")
            << 5 << true << "Тест успешно пройден с отметкой 5 баллов из 5 возможных!";
        QTest::newRow("2 of 5 fails") << 2 << false << "Тест не пройден! Отметка 2 балла из 5 возможных!";
        QTest::newRow("1 of 5 fails") << 1 << false << "Тест не пройден! Отметка 1 балл из 5 возможных!";
    }
    void grading()
    {
        QFETCH(int, correct);
        QFETCH(bool, passed);
        QFETCH(QString, message);
        f->writeDatabase(9, 4);
        // Lab access starts as the opposite of what the mark should bring, so the check after
        // grading can succeed only if grading changed it: a pass must unlock it and a fail must
        // lock it.
        windows::labAccess()->setUnlocked(!passed);
        f->openTest();
        f->start();
        f->passDelay();
        QStringList shown;
        QList<int> right;
        const QList<int> given = TestWindowFixture::answerAll(correct, 4);
        // The texts and right answers are collected before handing in, because a failed test
        // returns to data entry and takes the questions off the screen.
        for (int k = 1; k <= 5; ++k) {
            TestWindowFixture::goTo(k);
            shown << testui::questionText()->toPlainText();
            right << TestWindowFixture::shownQuestion(shown.last(), 4).correct;
        }
        QTest::mouseClick(testui::okButton(), Qt::LeftButton);

        QCOMPARE(f->boxes(), (QStringList{message, kClosing}));
        QCOMPARE(windows::labAccess()->isUnlocked(), passed);
        QCOMPARE(windows::menuButton("Button4")->isEnabled(), passed);
        // A pass leaves the questions up, so the test can be handed in again. A fail goes back to
        // data entry with both edits emptied.
        if (passed) {
            QVERIFY(answering());
        } else {
            QVERIFY(inDataEntry());
            QVERIFY(testui::groupEdit()->text().isEmpty());
            QVERIFY(testui::nameEdit()->text().isEmpty());
        }

        // Each question gives an empty line, its heading, its text line by line, and the answer
        // given beside the right one. Lists count from 0 and questions from 1, hence k - 1. The
        // leading empty line is what separates the message from the first question in the report.
        QStringList body;
        for (int k = 1; k <= 5; ++k) {
            body << QString() << QStringLiteral("Вопрос №%1").arg(k) << shown[k - 1].split(QLatin1Char('\n'))
                 << QStringLiteral("Дан ответ %1       Правильный ответ %2")
                        .arg(given[k - 1])
                        .arg(right[k - 1]);
        }
        QStringList entry = openingLines(QStringLiteral("15.12.2026 10:20:30"));
        entry << message << body;
        QCOMPARE(f->readFile(QStringLiteral("test.ikm")), TestWindowFixture::lines(entry));
        // The results text holds the questions only, joined with plain line feeds, without the
        // opening lines or the message with the mark.
        QCOMPARE(testui::resultsText()->toPlainText(), body.join(QLatin1Char('\n')));

        if (passed) {
            // Handing in again grades the same answers and appends another result.
            QTest::mouseClick(testui::okButton(), Qt::LeftButton);
            // No second set of opening lines: they belong to the start of a test, not to each
            // handing in.
            entry << message << body;
            QCOMPARE(f->readFile(QStringLiteral("test.ikm")), TestWindowFixture::lines(entry));
        }
    }

    // Two toggles of the lab access end with it locked, and that must also break off a running
    // test and empty the edits, as a failed test does.
    void hiddenToggleResets()
    {
        f->writeDatabase(6);
        f->openTest();
        f->start();
        f->passDelay();
        QVERIFY(answering());
        windows::doubleClickLabToggle();
        windows::doubleClickLabToggle();
        QVERIFY(!windows::labAccess()->isUnlocked());
        QVERIFY(!windows::menuButton("Button4")->isEnabled());
        QVERIFY(inDataEntry());
        QVERIFY(testui::groupEdit()->text().isEmpty());
        QVERIFY(!testui::okButton()->isEnabled());
        // The thanks text is bold and the prompt is not, so the font is changed and restored
        // during a test. The size is checked twice to see that repeated resets do not make it
        // drift.
        QCOMPARE(testui::prompt()->font().pixelSize(), 13);
        // A second reset of a window already in data entry changes nothing.
        windows::testWindow()->resetToDataEntry();
        QVERIFY(inDataEntry());
        QCOMPARE(testui::prompt()->font().pixelSize(), 13);
    }

    void missingDatabaseEndsTheProgram_data()
    {
        QTest::addColumn<QString>("present");
        QTest::newRow("only the texts") << "VT1.IKM";
        QTest::newRow("only the index") << "Fat.IKM";
    }
    void missingDatabaseEndsTheProgram()
    {
        QFETCH(QString, present);
        f->writeDatabase(6);
        // The row names the file that stays; the other one of the pair is removed. Either missing
        // alone must end the program, seen here as both windows hidden after a single box.
        QFile::remove(f->path(present == QLatin1String("VT1.IKM") ? "Fat.IKM" : "VT1.IKM"));
        f->openTest();
        f->start();
        QCOMPARE(f->boxes(),
                 QStringList{QStringLiteral("Внимание! Отсутствует база данных, содержащая вопросы для "
                                            "теста. Приложение будет выключено.")});
        QCOMPARE(f->boxTitles(), QStringList{QStringLiteral("Information")});
        QVERIFY(windows::testWindow()->isHidden());
        QVERIFY(windows::mainMenu()->isHidden());
    }

    // Unlike a missing file, a refused database leaves the window open. Each row names the file
    // that the box must blame.
    void refusedDatabase_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QByteArray>("indexPatch"); // replaces the start of "Fat.IKM"
        QTest::addColumn<QString>("file");
        QTest::newRow("no question asked") << 6 << 0 << QByteArray() << "N_Vopr.IKM";
        // Thirty questions are held so that 25 asked can be refused only for the limit of 24, not
        // for a lack of questions. The next row is the opposite case: 7 is within the limit but
        // more than the 6 held.
        QTest::newRow("25 asked") << 30 << 25 << QByteArray() << "N_Vopr.IKM";
        QTest::newRow("more asked than held") << 6 << 7 << QByteArray() << "N_Vopr.IKM";
        QTest::newRow("256 questions") << 256 << 5 << QByteArray() << "Fat.IKM";
        QTest::newRow("a question without answers")
            << 6 << 5 << QByteArray::fromHex("0000000001") << "Fat.IKM";
        QTest::newRow("a question of six answers")
            << 6 << 5 << QByteArray::fromHex("00000000c1") << "Fat.IKM";
        QTest::newRow("negative first line") << 6 << 5 << QByteArray::fromHex("feffffff") << "Fat.IKM";
    }
    void refusedDatabase()
    {
        QFETCH(int, questions);
        QFETCH(int, asked);
        QFETCH(QByteArray, indexPatch);
        QFETCH(QString, file);
        f->writeDatabase(questions, 3, asked);
        if (!indexPatch.isEmpty()) {
            QByteArray index = f->readFile(QStringLiteral("Fat.IKM"));
            // Replaces as many bytes as the patch has, so the index keeps its length and only the
            // first entry changes. An empty patch leaves the file as written.
            index.replace(0, indexPatch.size(), indexPatch);
            f->writeFile(QStringLiteral("Fat.IKM"), index);
        }
        f->openTest();
        f->start();
        QCOMPARE(f->boxes().size(), 1);
        QVERIFY2(f->boxes().first().contains(QLatin1Char('"') + file + QLatin1Char('"')),
                 qPrintable(f->boxes().first()));
        QCOMPARE(f->boxTitles(), QStringList{QStringLiteral("Information")});
        QVERIFY(windows::mainMenu()->isHidden());
        QVERIFY(windows::testWindow()->isVisible());
        QVERIFY(inDataEntry());
        QCOMPARE(testui::groupEdit()->text(), QStringLiteral("ИКМ-21"));
        // A refusal must also call off the start: letting the wait run out may not bring up a
        // question.
        f->passDelay();
        QVERIFY(inDataEntry());
        // The opening lines are written although the database is refused, so each such try to
        // start leaves its mark in the report.
        QCOMPARE(f->readFile(QStringLiteral("test.ikm")),
                 TestWindowFixture::lines(openingLines(QStringLiteral("15.12.2026 10:20:30"))));
    }

    // What "ikmdb check" refuses never starts a test: the box gives the check's reason in Russian,
    // and no test of blank questions is shown or marked.
    void checkedDatabase_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes"); // null: appended to the file as written
        QTest::addColumn<QByteArray>("appended");
        QTest::addColumn<QString>("reason");
        // The empty array here is not null, and that is how the test tells a file to be written
        // empty from one that only gets bytes appended.
        QTest::newRow("empty test length")
            << "N_Vopr.IKM" << QByteArray("") << QByteArray() << "файл пуст, в нём нет числа вопросов теста.";
        // The database holds eight questions, so the appended bytes begin a ninth entry and end
        // before it is complete. The reason must therefore name question 9, even though the eight
        // before it are whole.
        QTest::newRow("index cut short")
            << "Fat.IKM" << QByteArray() << QByteArray::fromHex("0000000061000000")
            << "у вопроса №9 запись в индексе обрезана: нет числа строк его "
               "ответов.";
        QTest::newRow("empty text file")
            << "VT1.IKM" << QByteArray("") << QByteArray()
            << "вопросу №1 нужны строки с 1 по 4 файла \"VT1.IKM\", а в нём всего "
               "строк: 0.";
    }
    void checkedDatabase()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, appended);
        QFETCH(QString, reason);
        f->writeDatabase(8, 3, 5);
        f->writeFile(file, bytes.isNull() ? f->readFile(file) + appended : bytes);
        // Lines missing from the text are the fault of the index entry that asks for them.
        const QString named = file == u"VT1.IKM" ? QStringLiteral("Fat.IKM") : file;
        f->openTest();
        f->start();
        QCOMPARE(f->boxTitles(), QStringList{QStringLiteral("Information")});
        // The line break in the box is "\n\r", in that order, and the comparison is exact.
        QCOMPARE(f->boxes(),
                 QStringList{QStringLiteral("База данных вопросов для теста неисправна, тест не может быть "
                                            "начат.\n\rФайл \"%1\": %2")
                                 .arg(named, reason)});
        QVERIFY(inDataEntry());
        f->passDelay();
        QVERIFY(inDataEntry());
        QCOMPARE(f->readFile(QStringLiteral("test.ikm")),
                 TestWindowFixture::lines(openingLines(QStringLiteral("15.12.2026 10:20:30"))));
    }

#ifndef Q_OS_WIN
    // Left out on Windows because it needs mkfifo() and /dev/zero.
    void unreadableDatabase_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("test length a FIFO") << "N_Vopr.IKM";
        QTest::newRow("index a link") << "Fat.IKM";
    }
    void unreadableDatabase()
    {
        QFETCH(QString, file);
        f->writeDatabase(8, 3, 5);
        // A classmate's FIFO must not hold the start, nor a link lead it to another file.
        QFile::remove(f->path(file));
        // Opening a FIFO for reading blocks until somebody opens it for writing, and /dev/zero
        // never comes to an end. The program must therefore see that the file is not a regular one
        // before it reads, or this test would hang rather than fail.
        if (file == QLatin1String("N_Vopr.IKM"))
            QCOMPARE(::mkfifo(QFile::encodeName(f->path(file)).constData(), 0666), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), f->path(file)));
        // An earlier test must not show its questions for this one.
        f->openTest();
        f->start();
        // A file that cannot be read gives an "Error" box; a database that is readable but refused
        // gives "Information".
        QCOMPARE(f->boxTitles(), QStringList{QStringLiteral("Error")});
        QCOMPARE(f->boxes(),
                 QStringList{QStringLiteral("Ошибка ввода-вывода в файле \"%1\": это не обычный файл")
                                 .arg(QDir::toNativeSeparators(f->path(file)))});
        // Here the window does not return to data entry by itself as it does for a refused
        // database. It stays on the thanks text with the timer stopped, so passing the delay
        // changes nothing. Leaving and opening it again is what brings the data entry back.
        QVERIFY(starting());
        f->passDelay();
        QVERIFY(starting());
        QVERIFY(!testui::startTimer()->isActive());
        // Back from the menu, the student may try again with his data kept.
        testui::exitButton()->click();
        f->openTest();
        QVERIFY(inDataEntry());
        QCOMPARE(testui::nameEdit()->text(), QStringLiteral("Петров П.П."));
    }
#endif

    void leavingKeepsTheEntry()
    {
        f->writeDatabase(6);
        f->openTest();
        f->start();
        f->passDelay();
        // The window is moved off the corner so that the main menu's return to (0, 0) cannot come
        // from the place where the test window stood.
        windows::testWindow()->move(4, 20);
        QTest::mouseClick(testui::exitButton(), Qt::LeftButton);
        QCOMPARE(windows::mainMenu()->pos(), QPoint(0, 0));
        QVERIFY(windows::mainMenu()->isVisible());
        QVERIFY(windows::testWindow()->isHidden());
        const QByteArray entry =
            TestWindowFixture::lines(openingLines(QStringLiteral("15.12.2026 10:20:30")));
        // Leaving in the middle of a test adds nothing to the report.
        QCOMPARE(f->readFile(QStringLiteral("test.ikm")), entry);
        // The window comes back as it was left, and the report goes on.
        f->openTest();
        QVERIFY(answering());
        TestWindowFixture::answerAll(5);
        QTest::mouseClick(testui::okButton(), Qt::LeftButton);
        // The result follows the first opening lines directly, which shows that coming back did
        // not start a new entry.
        QVERIFY(f->readFile(QStringLiteral("test.ikm"))
                    .startsWith(entry + TestWindowFixture::cp1251("Тест успешно")));
        // The close box ends the program with everything written.
        const QByteArray written = f->readFile(QStringLiteral("test.ikm"));
        windows::testWindow()->close();
        QVERIFY(windows::testWindow()->isHidden());
        QCOMPARE(f->readFile(QStringLiteral("test.ikm")), written);
    }

    // The report moves to the archive only when it is larger than 10240 bytes, so the two rows
    // stand on either side of that limit.
    void reportRotation_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("archived");
        QTest::newRow("10240 bytes stay") << 10240 << false;
        QTest::newRow("10241 bytes go to the archive") << 10241 << true;
    }
    void reportRotation()
    {
        QFETCH(int, size);
        QFETCH(bool, archived);
        f->writeDatabase(6);
        const QByteArray old(size, 'z');
        f->writeFile(QStringLiteral("test.ikm"), old);
        f->openTest();
        f->start();
        const QByteArray entry =
            TestWindowFixture::lines(openingLines(QStringLiteral("15.12.2026 10:20:30")));
        // The size is judged before the new entry is added: 10240 old bytes stay and the entry
        // follows them, although the file then exceeds the limit. With 10241 the old bytes move
        // whole and the report begins with the new entry.
        QCOMPARE(f->readFile(QStringLiteral("test.ikm")), archived ? entry : old + entry);
        QCOMPARE(f->readFile(QStringLiteral("test_old.ikm")), archived ? old : QByteArray());
    }

    // A report that cannot be opened keeps the student on the data entry, his data kept, with the
    // reason in a box; once the cause is gone, "&Ok" starts the test.
    void reportUnopenableAtStart_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("the report is a folder") << "test.ikm";
        QTest::newRow("the lock is a folder") << "test.ikm.lock";
    }
    void reportUnopenableAtStart()
    {
        QFETCH(QString, folder);
        const QString fault =
            QStringLiteral("Ошибка ввода-вывода в файле \"%1\": это папка, а не файл").arg(f->path(folder));
        f->writeDatabase(6);
        // A folder in the place of the file makes opening fail on every platform and for any user,
        // and removing it takes the cause away again.
        QVERIFY(QDir(f->path(QString())).mkdir(folder));
        f->openTest();
        // The first box comes as soon as the window opens, before "&Ok" is pressed. The start then
        // tries again and adds the second.
        QCOMPARE(f->boxTitles(), QStringList{QStringLiteral("Error")});
        QVERIFY2(f->boxes().first().startsWith(fault), qPrintable(f->boxes().first()));
        f->start();
        QCOMPARE(f->boxTitles(), (QStringList{QStringLiteral("Error"), QStringLiteral("Error")}));
        QVERIFY2(f->boxes().last().startsWith(fault), qPrintable(f->boxes().last()));
        QVERIFY(inDataEntry());
        QCOMPARE(testui::nameEdit()->text(), QStringLiteral("Петров П.П."));
        f->passDelay();
        QVERIFY(inDataEntry());

        QVERIFY(QDir(f->path(QString())).rmdir(folder));
        // The button is clicked directly, not through start(), because the edits still hold the
        // group and name. The count of boxes stays at two, so this try raised none.
        QTest::mouseClick(testui::okButton(), Qt::LeftButton);
        QCOMPARE(f->boxes().size(), 2);
        QVERIFY(starting());
        f->passDelay();
        QVERIFY(answering());
        // One set of opening lines: the start that failed left nothing behind in the report.
        QCOMPARE(f->readFile(QStringLiteral("test.ikm")),
                 TestWindowFixture::lines(openingLines(QStringLiteral("15.12.2026 10:20:30"))));
    }

    // Another copy holds the report while the test is handed in. The window keeps handling events
    // while it waits: the pointer shows the wait and, after half a second, a line says what it
    // waits for. The mark, the signals and the return to the data entry come only once the
    // result is in the report.
    void resultWaitsForTheLock()
    {
        f->writeDatabase(6);
        f->openTest();
        f->start();
        f->passDelay();
        TestWindowFixture::answerAll(1);
        const QByteArray entry =
            TestWindowFixture::lines(openingLines(QStringLiteral("15.12.2026 10:20:30")));
        const QByteArray result =
            TestWindowFixture::cp1251(QStringLiteral("Тест не пройден! Отметка 1 балл из 5 возможных!\r\n"));
        // Each signal notes whether the result was already in the file at the moment it was sent.
        // The final list {true, true} thus checks the order and also that each signal came exactly
        // once.
        QList<bool> writtenAtSignal;
        connect(windows::testWindow(), &TestWindow::testGraded, this, [&] {
            writtenAtSignal << f->readFile(QStringLiteral("test.ikm")).startsWith(entry + result);
        });
        connect(windows::testWindow(), &TestWindow::reportWritten, this, [&] {
            writtenAtSignal << f->readFile(QStringLiteral("test.ikm")).startsWith(entry + result);
        });

        // Holding the lock file that the report uses stands in for the other copy of the program.
        QLockFile other(f->path(QStringLiteral("test.ikm.lock")));
        QVERIFY(other.tryLock(0));
        QString line;
        bool waitShown = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            // Runs on the first tick only, before the line about the wait is due. A failed check
            // in here leaves the lambda, not the test: the failure is recorded and the ticks go
            // on.
            if (!waitShown) {
                waitShown = true;
                QCOMPARE(windows::testWindow()->cursor().shape(), Qt::WaitCursor);
                QVERIFY(!testui::exitButton()->isEnabled());
                QVERIFY(f->boxes().isEmpty());
                QCOMPARE(f->readFile(QStringLiteral("test.ikm")), entry);
            }
            // Looked up again on each tick, since the panel may not exist until the wait has
            // lasted long enough. The lock is given up only after the line has been read, so the
            // wait is sure to have reached that point.
            auto *panel = windows::testWindow()->findChild<QWidget *>(QStringLiteral("PanelReportWait"));
            if (panel && panel->isVisible()) {
                line = windows::testWindow()->findChild<QLabel *>(QStringLiteral("LabelReportWait"))->text();
                other.unlock();
                watch.stop();
            }
        });
        watch.start(10);
        // This click does not return until the result is written. The timer above can fire only
        // because the window handles events meanwhile, and waitShown proves that it did.
        QTest::mouseClick(testui::okButton(), Qt::LeftButton);

        QVERIFY(waitShown);
        // The seconds already waited depend on the machine, so only the text on both sides of that
        // number is compared.
        QVERIFY2(line.startsWith(QStringLiteral("Отчет занят другой копией программы; ожидание его "
                                                "освобождения: ")) &&
                     line.endsWith(QStringLiteral(" с из 20.")),
                 qPrintable(line));
        QCOMPARE(writtenAtSignal, (QList<bool>{true, true}));
        QCOMPARE(f->boxes(),
                 (QStringList{QStringLiteral("Тест не пройден! Отметка 1 балл из 5 возможных!"), kClosing}));
        // One right answer of five is a fail, so the window ends in data entry, with the exit
        // button and the pointer back to normal.
        QVERIFY(inDataEntry());
        QVERIFY(testui::exitButton()->isEnabled());
        QCOMPARE(windows::testWindow()->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(windows::testWindow()->findChild<QWidget *>(QStringLiteral("PanelReportWait"))->isHidden());
    }

    // The report stays busy and the student stops waiting, or closes the window: the result goes,
    // under its opening lines, into a file in the user's data folder, and the box says where.
    void resultKeptAside_data()
    {
        QTest::addColumn<bool>("closing");
        QTest::newRow("stops waiting") << false;
        QTest::newRow("closes the window") << true;
    }
    void resultKeptAside()
    {
        QFETCH(bool, closing);
        const QString kept = readyToHandIn(4);
        QLockFile other(f->path(QStringLiteral("test.ikm.lock")));
        // The lock is never given up during this test, so the wait can end only by the student's
        // action.
        QVERIFY(other.tryLock(0));
        QList<bool> graded;
        connect(windows::testWindow(), &TestWindow::testGraded, this, [&](bool passed) { graded << passed; });
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *panel = windows::testWindow()->findChild<QWidget *>(QStringLiteral("PanelReportWait"));
            if (!panel || !panel->isVisible())
                return;
            // Stopped before acting, because the close or the click may handle events, and another
            // tick would then act a second time.
            watch.stop();
            if (closing)
                windows::testWindow()->close();
            else
                QTest::mouseClick(
                    windows::testWindow()->findChild<QPushButton *>(QStringLiteral("ButtonReportWait")),
                    Qt::LeftButton);
        });
        watch.start(10);
        QTest::mouseClick(testui::okButton(), Qt::LeftButton);

        const QString message = QStringLiteral("Тест успешно пройден с отметкой 4 балла из 5 возможных!");
        const QString keptBox =
            QStringLiteral("Результат теста не попал в общий отчет и сохранен в отдельном "
                           "файле:\n\r%1\n\rСообщите об этом преподавателю.")
                .arg(QDir::toNativeSeparators(kept));
        const QByteArray entry =
            TestWindowFixture::lines(openingLines(QStringLiteral("15.12.2026 10:20:30")));
        QFile keptFile(kept);
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        const QByteArray keptBytes = keptFile.readAll();
        // The file kept aside has the layout of the report: opening lines, message, an empty line,
        // then the questions. It can be read without the report.
        QVERIFY(keptBytes.startsWith(entry + TestWindowFixture::cp1251(message) + "\r\n\r\n" +
                                     TestWindowFixture::cp1251(QStringLiteral("Вопрос №1\r\n"))));
        QCOMPARE(f->readFile(QStringLiteral("test.ikm")), entry);
        // Closing the window shows only where the result went; the mark and the closing text are
        // not shown, and the main menu does not come back. A student who merely stops waiting gets
        // the mark after that box, and the test counts as graded.
        if (closing) {
            QCOMPARE(f->boxes(), QStringList{keptBox});
            QVERIFY(windows::testWindow()->isHidden());
            QVERIFY(windows::mainMenu()->isHidden());
        } else {
            QCOMPARE(f->boxes(), (QStringList{keptBox, message, kClosing}));
            QCOMPARE(graded, QList<bool>{true});
            QVERIFY(answering());
            QVERIFY(testui::resultsText()->toPlainText().startsWith(QStringLiteral("\nВопрос №1\n")));
        }
        // The file lies in the user's data folder under a name that other tests use too, so it is
        // removed here.
        QFile::remove(kept);
    }

    // The report cannot be written when the test is handed in: the student is told why, with the
    // result kept, and may write it again once the cause is gone, or give up and have it kept
    // aside.
    void resultNotWritten_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("written again") << "Yes";
        QTest::newRow("given up") << "No";
    }
    void resultNotWritten()
    {
        QFETCH(QString, answer);
        const QString kept = readyToHandIn(2);
        // The report is replaced by a folder between the start and the grading.
        QVERIFY(QFile::remove(f->path(QStringLiteral("test.ikm"))));
        QVERIFY(QDir(f->path(QString())).mkdir(QStringLiteral("test.ikm")));
        bool gradedBeforeTheBox = false;
        // True if the grading is announced while no box has been shown yet, which would mean
        // before the student learned that the write had failed.
        connect(windows::testWindow(), &TestWindow::testGraded, this,
                [&] { gradedBeforeTheBox = f->boxes().isEmpty(); });
        // The lambda runs while the question is on the screen: the test must still be open with
        // its questions. The folder is removed for both answers, so after "No" a missing report
        // shows that no further write was tried.
        f->script().press(answer, [&] {
            QVERIFY(answering());
            QVERIFY(QDir(f->path(QString())).rmdir(QStringLiteral("test.ikm")));
        });
        QTest::mouseClick(testui::okButton(), Qt::LeftButton);

        const QString message = QStringLiteral("Тест не пройден! Отметка 2 балла из 5 возможных!");
        const QString notWritten =
            QStringLiteral("Результат теста не записан в отчет \"%1\": это папка, а не файл.\n\rОтветы и "
                           "результат сохранены в памяти программы. Повторить запись?\n\rПри отказе "
                           "результат будет сохранен в отдельном файле для преподавателя.")
                .arg(f->path(QStringLiteral("test.ikm")));
        QVERIFY(!gradedBeforeTheBox);
        QVERIFY(inDataEntry());
        const QByteArray entry =
            TestWindowFixture::lines(openingLines(QStringLiteral("15.12.2026 10:20:30")));
        const QByteArray result = entry + TestWindowFixture::cp1251(message) + "\r\n\r\n";
        // The old report was deleted together with its opening lines, so the second write must put
        // them in again before the result; the comparison begins with them.
        if (answer == QLatin1String("Yes")) {
            QCOMPARE(f->boxes(), (QStringList{notWritten, message, kClosing}));
            QVERIFY(f->readFile(QStringLiteral("test.ikm")).startsWith(result));
            QVERIFY(!QFile::exists(kept));
        } else {
            // The question, the place of the kept file, the mark and the closing text, in this
            // order. Giving up the report does not cost the student his mark.
            QCOMPARE(f->boxes().size(), 4);
            QCOMPARE(f->boxes().at(0), notWritten);
            QVERIFY(f->boxes().at(1).contains(QDir::toNativeSeparators(kept)));
            QCOMPARE(f->boxes().mid(2), (QStringList{message, kClosing}));
            QFile keptFile(kept);
            QVERIFY(keptFile.open(QIODevice::ReadOnly));
            QVERIFY(keptFile.readAll().startsWith(result));
            QVERIFY(!QFile::exists(f->path(QStringLiteral("test.ikm"))));
        }
        QFile::remove(kept);
    }

    // The window is closed while it asks whether to write again, and the student says yes: the
    // write that fails again asks no more, the result is kept aside and the program ends.
    void closedWhileAskingToWriteAgain()
    {
        const QString kept = readyToHandIn(2);
        QVERIFY(QFile::remove(f->path(QStringLiteral("test.ikm"))));
        QVERIFY(QDir(f->path(QString())).mkdir(QStringLiteral("test.ikm")));
        // The folder is left in place, unlike in resultNotWritten(), so the write repeated after
        // "Yes" is bound to fail as well.
        f->script().press(QStringLiteral("Yes"), [] { windows::testWindow()->close(); });
        QTest::mouseClick(testui::okButton(), Qt::LeftButton);
        // Exactly two boxes: the question once and the place of the kept file. A third would be
        // either a repeated question or a mark shown after the window was closed.
        QCOMPARE(f->boxes().size(), 2);
        QVERIFY(f->boxes().at(0).startsWith(QStringLiteral("Результат теста не записан в отчет")));
        QVERIFY(f->boxes().at(1).contains(QDir::toNativeSeparators(kept)));
        QVERIFY(windows::testWindow()->isHidden());
        QVERIFY(QFile::exists(kept));
        QFile::remove(kept);
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output must be included below, after the class
// is complete; without it the class would not link.
IKM_TEST(TestWindowTest)
#include "tst_testwindow.moc"
