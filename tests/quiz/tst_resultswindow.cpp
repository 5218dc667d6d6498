// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testregistry.h"
#include "testwindowfixture.h"

#include "base/teacherkey.h"
#include "quiz/summarywindow.h"

#include <QLockFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

// Drives the results window through the menu button, the mouse and the window's own calls, and
// checks what the report's reading leaves in the text. A test puts a marker such as "last test" in
// the text first, so a reading that left it alone can be told from one that replaced it. The
// report is a file written through the fixture, and wholeReportShown marks the end of a reading,
// which may come after the call that began it. The password test sets the guard's clock itself, so
// its 30 s pass without waiting.
class ResultsWindowTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestWindowFixture> f;

private slots:
    // Qt Test calls this before each test function, so files, boxes and scripted answers of one
    // test don't reach the next.
    void init() { f = std::make_unique<TestWindowFixture>(); }
    // Called even when a failed check has left the test early, so the fixture goes before the next
    // one is made.
    void cleanup() { f.reset(); }

    void doubleClickShowsTheWholeReport()
    {
        windows::menuButton("Button5")->click();
        QVERIFY(windows::resultsWindow()->isVisible());
        testui::resultsText()->setPlainText(QStringLiteral("last test"));
        // A double click on the button is not one on the window's face.
        QTest::mouseDClick(testui::resultsExitButton(), Qt::LeftButton);
        QCOMPARE(testui::resultsText()->toPlainText(), QStringLiteral("last test"));

        // Made after the button's double click, so the count covers the window's face alone.
        QSignalSpy shown(windows::resultsWindow(), &ResultsWindow::wholeReportShown);
        // (20, 390) is bare face: the text ends at y 361 and the buttons start at x 304, so the
        // window itself gets the event.
        QTest::mouseDClick(windows::resultsWindow(), Qt::LeftButton, {}, QPoint(20, 390));
        // Keeps events running until the reading ends; comparing the text straight after the click
        // could see the old one.
        QTRY_COMPARE(shown.count(), 1);
        QCOMPARE(testui::resultsText()->toPlainText(),
                 QStringLiteral("Общий отчет по прохождению теста студентами удален!"));
        QVERIFY(f->boxes().isEmpty());

        // The name differs in case from the "test.ikm" used elsewhere and must still be found. The
        // CR LF ends come out as single line feeds, and the one after "end" adds no empty line.
        f->writeFile(QStringLiteral("Test.IKM"),
                     TestWindowFixture::cp1251("Учебная группа: 1\r\n\r\nend\r\n"));
        QTest::mouseDClick(windows::resultsWindow(), Qt::LeftButton, {}, QPoint(20, 390));
        QTRY_COMPARE(shown.count(), 2);
        QCOMPARE(testui::resultsText()->toPlainText(), QStringLiteral("Учебная группа: 1\n\nend"));
    }

    // A copy writing the report holds it: the window keeps handling events while it waits, and
    // the reader may stop waiting, the text shown kept and no box; once the report is free, a
    // double click reads it.
    void waitsForTheReportWithoutFreezing()
    {
        windows::menuButton("Button5")->click();
        testui::resultsText()->setPlainText(QStringLiteral("last test"));
        f->writeFile(QStringLiteral("test.ikm"), TestWindowFixture::cp1251("Учебная группа: 1\r\n"));
        // Stands for the other copy: while this lock is held, a reading has to wait. tryLock(0)
        // takes it at once or fails.
        QLockFile other(f->path(QStringLiteral("test.ikm.lock")));
        QVERIFY(other.tryLock(0));
        bool waitShown = false;
        QTimer watch;
        // Runs only if events are handled during the wait, so a frozen window would leave
        // waitShown false.
        connect(&watch, &QTimer::timeout, this, [&] {
            // Looked up anew at each tick, since the panel may not be there or shown yet; the next
            // try comes 10 ms later.
            auto *panel = windows::resultsWindow()->findChild<QWidget *>(QStringLiteral("PanelReportWait"));
            if (!panel || !panel->isVisible())
                return;
            // Stopped before the click, so no further tick can run this again while the click is
            // being handled.
            watch.stop();
            // Sampled before the click below, which ends the wait and with it the cursor and the
            // disabled button.
            waitShown = windows::resultsWindow()->cursor().shape() == Qt::WaitCursor &&
                        !testui::resultsExitButton()->isEnabled();
            QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("ButtonReportWait")),
                              Qt::LeftButton);
        });
        watch.start(10);
        QSignalSpy shown(windows::resultsWindow(), &ResultsWindow::wholeReportShown);
        QTest::mouseDClick(windows::resultsWindow(), Qt::LeftButton, {}, QPoint(20, 390));
        // The signal comes for a wait given up as well, so it counts readings ended, not reports
        // shown.
        QTRY_COMPARE(shown.count(), 1);
        QVERIFY(waitShown);
        QCOMPARE(testui::resultsText()->toPlainText(), QStringLiteral("last test"));
        QVERIFY(f->boxes().isEmpty());
        QVERIFY(testui::resultsExitButton()->isEnabled());

        other.unlock();
        QTest::mouseDClick(windows::resultsWindow(), Qt::LeftButton, {}, QPoint(20, 390));
        QTRY_COMPARE(shown.count(), 2);
        QCOMPARE(testui::resultsText()->toPlainText(), QStringLiteral("Учебная группа: 1"));
    }

    void unreadableReportKeepsTheText()
    {
        // A report whose reading fails part-way: a link to memory that cannot be read at 0.
        if (!QFile::link(QStringLiteral("/proc/self/mem"), f->path(QStringLiteral("test.ikm"))))
            QSKIP("no such link on this system");
        testui::resultsText()->setPlainText(QStringLiteral("kept"));
        QSignalSpy shown(windows::resultsWindow(), &ResultsWindow::wholeReportShown);
        // Called directly, with no click and no menu: only the outcome of the failed reading
        // matters here.
        windows::resultsWindow()->readWholeReport();
        QTRY_COMPARE(shown.count(), 1);
        // One box and no more; the signal still comes after the failure.
        QCOMPARE(f->boxTitles(), QStringList{QStringLiteral("Error")});
        QVERIFY(f->boxes().first().contains(QStringLiteral("test.ikm")));
        QCOMPARE(testui::resultsText()->toPlainText(), QStringLiteral("kept"));
    }

    // With a teacher's key the whole class's report and its summary wait for the teacher's
    // password; the student's own last test stays shown. The key: "Пароль-7" with the salt
    // 01 02 .. 10 and 100 iterations, by Python's hashlib.pbkdf2_hmac.
    void teachersPasswordBeforeTheWholeReport()
    {
        teacherkey::Setting key;
        key.state = teacherkey::Setting::State::Set;
        key.key = *teacherkey::parse(QStringLiteral(
            "pbkdf2-sha256$100$AQIDBAUGBwgJCgsMDQ4PEA==$qeV3vfe/Lb4kDcTj7wlKvV6pAPByhH/De/bYDo7cEW0="));
        ResultsWindow *window = windows::resultsWindow();
        qint64 now = 0;
        // The guard reads the time through a reference to now, in milliseconds, so adding to now
        // is all it takes to move its clock.
        window->teacherGuard().setClock([&now] { return now; });
        window->teacherGuard().setSetting(key);
        f->writeFile(QStringLiteral("test.ikm"), TestWindowFixture::cp1251("Учебная группа: 1\r\n"));
        windows::menuButton("Button5")->click();
        testui::resultsText()->setPlainText(QStringLiteral("last test"));
        const QString asked = QStringLiteral("Введите пароль преподавателя:");
        const QString wrong = QStringLiteral("Неверный пароль преподавателя.");

        // Answers are scripted before the action that asks for them. This one differs from the
        // password only in its small first letter and must be refused.
        f->script().type(QStringLiteral("пароль-7"));
        QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(20, 390));
        QCOMPARE(testui::resultsText()->toPlainText(), QStringLiteral("last test"));
        f->script().cancel();
        window->openSummary();
        QVERIFY(!window->summaryWindow());
        // The wrong password gives a question and a refusal; the cancelled one gives a question
        // alone.
        QCOMPARE(f->boxes(), (QStringList{asked, wrong, asked}));

        f->script().type(QStringLiteral("Пароль-7"));
        QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(20, 390));
        QCOMPARE(testui::resultsText()->toPlainText(), QStringLiteral("Учебная группа: 1"));
        // Given again for the summary: a password accepted for the report does not carry over.
        f->script().type(QStringLiteral("Пароль-7"));
        window->openSummary();
        QVERIFY(window->summaryWindow() && window->summaryWindow()->isVisible());
        window->summaryWindow()->hide();

        // Three wrong ones in a row, and for 30 s no password is taken.
        for (int i = 0; i < 3; ++i) {
            f->script().type(QStringLiteral("wrong"));
            window->openSummary();
        }
        // The accepted password above put the report in the text, so the marker has to be set
        // again.
        testui::resultsText()->setPlainText(QStringLiteral("last test"));
        // 29 of the 30 s have gone, so the box must name 1 s. No answer is scripted, as the
        // refusal comes instead of the question.
        now += 29000;
        QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(20, 390));
        QCOMPARE(testui::resultsText()->toPlainText(), QStringLiteral("last test"));
        QCOMPARE(f->boxTitles().last(), QStringLiteral("Warning"));
        QVERIFY(f->boxes().last().endsWith(QStringLiteral("через 1 с.")));
        // Exactly 30 000 ms after the third wrong one, a password is taken again.
        now += 1000;
        f->script().type(QStringLiteral("Пароль-7"));
        QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(20, 390));
        QCOMPARE(testui::resultsText()->toPlainText(), QStringLiteral("Учебная группа: 1"));
        QVERIFY(f->script().done());
    }

    void exitReturnsToTheMenu()
    {
        windows::menuButton("Button5")->click();
        // Moved before leaving, because the menu must appear where the results window last stood.
        windows::resultsWindow()->move(60, 70);
        QTest::mouseClick(testui::resultsExitButton(), Qt::LeftButton);
        QVERIFY(windows::resultsWindow()->isHidden());
        QVERIFY(windows::mainMenu()->isVisible());
        QCOMPARE(windows::mainMenu()->pos(), QPoint(60, 70));
    }
};

IKM_TEST(ResultsWindowTest)
#include "tst_resultswindow.moc"
