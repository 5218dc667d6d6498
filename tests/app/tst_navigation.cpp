// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/labaccess.h"
#include "app/mainmenu.h"
#include "app/windows.h"
#include "findcontrol.h"
#include "lab/labwindow.h"
#include "lab/referencetablewindow.h"
#include "menufixture.h"
#include "modalscript.h"
#include "pages/goalwindow.h"
#include "pages/howtowindow.h"
#include "pages/theorywindow.h"
#include "quiz/resultswindow.h"
#include "quiz/testwindow.h"
#include "testregistry.h"
#include "toolkit/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Drives the program's windows as a student would, by their buttons and by events, and checks
// which window is visible, where it stands and what reaches it. A menu button hides the menu and
// shows its window; that window's own Button1 brings the menu back at a place worked out from the
// window's. The windows are made anew and destroyed around each test function and each data row,
// because positions, the first showing and the lab lock are state that would otherwise carry over.
// The lab work starts locked, so tests that need Button4 enabled have to unlock it first.
class NavigationTest : public MenuFixture
{
    Q_OBJECT
private slots:
    void init() { m_windows.create(); }
    void cleanup() { m_windows.destroy(); }

    void windowsInCreationOrder()
    {
        // The three lists run side by side: entry i of the names and of the sizes belongs to
        // window i, so a window added to one must be added to all at the same place.
        const QList<QWidget *> everyWindow{m_windows.mainMenu(),     m_windows.resultsWindow(),
                                           m_windows.testWindow(),   m_windows.goalWindow(),
                                           m_windows.theoryWindow(), m_windows.referenceTableWindow(),
                                           m_windows.labWindow(),    m_windows.howToWindow()};
        const QStringList names{"Form1",      "Form2",   "Form3",  "Form4",
                                "Form_O_IKM", "FormTab", "FormLB", "FormKakPolz"};
        const QList<QSize> sizes{{576, 416}, {576, 416}, {536, 351}, {576, 416},
                                 {576, 416}, {576, 294}, {576, 416}, {576, 416}};
        for (int i = 0; i < everyWindow.size(); ++i) {
            QCOMPARE(everyWindow[i]->objectName(), names[i]);
            QCOMPARE(everyWindow[i]->size(), sizes[i]);
            QVERIFY(!(everyWindow[i]->windowFlags() & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(everyWindow[i]->windowFlags() & Qt::WindowMaximizeButtonHint));
        }
        QCOMPARE(m_windows.mainMenu()->windowTitle(),
                 QStringLiteral("Лабораторная работа \"Кодер ЦСП ИКМ-30\""));
        QVERIFY(m_windows.mainMenu()->isVisible());
        QVERIFY(!menuButton("Button4")->isEnabled());
    }

    void menuButtonsInKeyboardOrder()
    {
        QList<QPushButton *> order{menuButton("Button1"), menuButton("Button8"), menuButton("Button2"),
                                   menuButton("Button3"), menuButton("Button4"), menuButton("Button5"),
                                   menuButton("Button6"), menuButton("Button7")};
        m_windows.labAccess()->setUnlocked(true);
        // Eight buttons give seven neighbouring pairs; what follows Button7 in the chain is left
        // open.
        for (int i = 0; i + 1 < order.size(); ++i)
            QCOMPARE(order[i]->nextInFocusChain(), order[i + 1]);
    }

    void firstShowingCentredThenAtTheMenu()
    {
        // The menu is put at an unlikely place, so that a first showing that took over the menu's
        // position would be noticed.
        m_windows.mainMenu()->move(5, 7);
        menuButton("Button8")->click();
        QVERIFY(m_windows.goalWindow()->isVisible());
        QVERIFY(!m_windows.mainMenu()->isVisible());
        QVERIFY(m_windows.goalWindow()->pos() != QPoint(5, 7)); // centred the first time
        m_windows.goalWindow()->move(40, 50);
        // The place travels both ways: the menu takes (40, 50) from the window, and the second
        // showing hands the same point back instead of centring again.
        findControl<QPushButton>(m_windows.goalWindow(), QStringLiteral("Button1"))->click();
        QVERIFY(m_windows.mainMenu()->isVisible());
        QCOMPARE(m_windows.mainMenu()->pos(), QPoint(40, 50));
        menuButton("Button8")->click();
        QCOMPARE(m_windows.goalWindow()->pos(), QPoint(40, 50));
    }

    void testWindowOffsetAndClamp_data()
    {
        QTest::addColumn<QPoint>("windowAt");
        QTest::addColumn<QPoint>("menuAt");
        // The menu goes 10 to the left of and 32 above the test window, but never below 0: (100,
        // 100) gives (90, 68), while x = 5 would give -5 and y = 20 would give -12, and both
        // become 0.
        QTest::newRow("far from the edges") << QPoint(100, 100) << QPoint(90, 68);
        QTest::newRow("near the left edge") << QPoint(5, 100) << QPoint(0, 68);
        QTest::newRow("near the top edge") << QPoint(100, 20) << QPoint(90, 0);
        QTest::newRow("exactly at the offset") << QPoint(10, 32) << QPoint(0, 0);
    }
    void testWindowOffsetAndClamp()
    {
        QFETCH(QPoint, windowAt);
        QFETCH(QPoint, menuAt);
        menuButton("Button3")->click(); // first showing: centred
        m_windows.testWindow()->move(windowAt);
        findControl<QPushButton>(m_windows.testWindow(), QStringLiteral("Button1"))->click();
        QCOMPARE(m_windows.mainMenu()->pos(), menuAt);
        // On the way back the offset is added: 200 + 10 = 210 and 150 + 32 = 182. This holds only
        // because the first, centred showing is already over.
        m_windows.mainMenu()->move(200, 150);
        menuButton("Button3")->click();
        QCOMPARE(m_windows.testWindow()->pos(), QPoint(210, 182));
    }

    // Opening the lab work by hand leaves the test alone; locking it again readies the test for
    // the next student.
    void hiddenToggle()
    {
        // The spy counts only from its construction on, so it has to exist before the first double
        // click.
        QSignalSpy resets(m_windows.mainMenu(), &MainMenu::testResetRequested);
        doubleClickLabToggle();
        QVERIFY(m_windows.labAccess()->isUnlocked());
        QVERIFY(menuButton("Button4")->isEnabled());
        QCOMPARE(resets.count(), 0);
        doubleClickLabToggle();
        QVERIFY(!m_windows.labAccess()->isUnlocked());
        QVERIFY(!menuButton("Button4")->isEnabled());
        QCOMPARE(resets.count(), 1);
    }

    void aboutBoxHasTwoLines()
    {
        // The answer is queued before the click, since a modal box keeps click() from returning
        // until it is closed.
        ModalScript script;
        script.press(QStringLiteral("OK"));
        menuButton("Button6")->click();
        QCOMPARE(script.unexpected(), 0);
        // value(0) gives an empty entry if no box came up, so the comparison fails instead of
        // reading past the end of the list.
        const QString text = script.seen().value(0).text;
        // No settings file where the tests run: the box names no person and no institution.
        QCOMPARE(text,
                 QStringLiteral("Разработчики: участники проекта программы\n\r"
                                "Кафедру и научного руководителя указывают в файле настроек ikm30.ini"));
    }

    void closeBoxEndsTheProgram()
    {
        menuButton("Button8")->click();
        // Closing the window by its close box does not bring the menu back, as its Button1 would;
        // both stay hidden.
        m_windows.goalWindow()->close();
        QVERIFY(!m_windows.goalWindow()->isVisible());
        QVERIFY(!m_windows.mainMenu()->isVisible());
    }

    // The hint of the widget under the pointer travels to the lab's balloon by the hint object's
    // signal, which the registry wires; the pointer's leaving the window empties it again.
    void hintReachesTheLabsBalloon()
    {
        LabWindow *lab = m_windows.labWindow();
        QWidget *balloon = findControl<QWidget>(lab, QStringLiteral("Oblachko"));
        // isHidden() is asked and not isVisible(): the lab window is never opened here, and a
        // child of a window that is not shown is never visible, whatever its own state.
        QVERIFY(balloon->isHidden());
        QEvent enter(QEvent::Enter);
        // sendEvent() delivers at once, so the balloon can be checked on the next line without
        // running the event loop.
        QCoreApplication::sendEvent(findControl<QWidget>(lab, QStringLiteral("Label39")), &enter);
        QVERIFY(!balloon->isHidden());
        QVERIFY(findControl<QPlainTextEdit>(lab, QStringLiteral("Memo2"))
                    ->toPlainText()
                    .startsWith(QStringLiteral("  Цифровой экспандер.\n")));
        QEvent leave(QEvent::Leave);
        // The leave event goes to the lab window and not to the label, as it is the window's loss
        // of the pointer that empties the hint.
        QCoreApplication::sendEvent(lab, &leave);
        QVERIFY(balloon->isHidden());
    }

    void tableWindowCloseReturnsOnlyItself()
    {
        // Shown directly and not through a menu button, so the menu was never hidden and has to be
        // visible still after the close.
        m_windows.referenceTableWindow()->showForm();
        m_windows.referenceTableWindow()->close();
        QVERIFY(!m_windows.referenceTableWindow()->isVisible());
        QVERIFY(m_windows.mainMenu()->isVisible());
    }
};

IKM_TEST(NavigationTest)
#include "tst_navigation.moc"
