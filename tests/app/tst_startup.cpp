// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start: the menu is shown first and the other windows follow it, made and wired
// as AppWindows::create() makes them, before anything the student does can reach them.

#include "testregistry.h"

#include "app/labaccess.h"
#include "app/mainmenu.h"
#include "app/windows.h"
#include "explorer/explorerwindow.h"
#include "findcontrol.h"
#include "lab/labwindow.h"
#include "lab/referencetablewindow.h"
#include "menufixture.h"
#include "pages/goalwindow.h"
#include "pages/howtowindow.h"
#include "pages/theorywindow.h"
#include "quiz/resultswindow.h"
#include "quiz/testwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class StartupTest : public MenuFixture
{
    Q_OBJECT
private slots:
    void cleanup() { m_windows.destroy(); }

    void windowsFollowTheMenusFirstPaint()
    {
        m_windows.start();
        QVERIFY(m_windows.mainMenu()->isVisible());
        QVERIFY(m_windows.resultsWindow() == nullptr);
        QTRY_VERIFY(m_windows.explorerWindow() != nullptr);
        const QList<QWidget *> everyWindow{m_windows.resultsWindow(),        m_windows.testWindow(),
                                           m_windows.goalWindow(),           m_windows.theoryWindow(),
                                           m_windows.referenceTableWindow(), m_windows.labWindow(),
                                           m_windows.howToWindow(),          m_windows.explorerWindow()};
        const QStringList names{"Form2",   "Form3",  "Form4",       "Form_O_IKM",
                                "FormTab", "FormLB", "FormKakPolz", "FormExplorer"};
        for (int i = 0; i < everyWindow.size(); ++i) {
            QVERIFY(everyWindow[i]);
            QCOMPARE(everyWindow[i]->objectName(), names[i]);
            QVERIFY(!everyWindow[i]->isVisible());
        }
        QVERIFY(m_windows.mainMenu()->isVisible());
        // Wired as at a synchronous start: a passed test unlocks the lab work, locking it by hand
        // empties the test's edits, the report reaches the results window, and a window's own
        // button goes back to the menu.
        QVERIFY(!menuButton("Button4")->isEnabled());
        emit m_windows.testWindow()->testGraded(true);
        QVERIFY(m_windows.labAccess()->isUnlocked());
        QVERIFY(menuButton("Button4")->isEnabled());
        findControl<QLineEdit>(m_windows.testWindow(), QStringLiteral("Edit1"))
            ->setText(QStringLiteral("ИКМ-21"));
        doubleClickLabToggle();
        QVERIFY(!menuButton("Button4")->isEnabled());
        QVERIFY(findControl<QLineEdit>(m_windows.testWindow(), QStringLiteral("Edit1"))->text().isEmpty());
        emit m_windows.testWindow()->reportWritten(QStringLiteral("Оценка: 5"));
        QCOMPARE(
            findControl<QPlainTextEdit>(m_windows.resultsWindow(), QStringLiteral("Memo1"))->toPlainText(),
            QStringLiteral("Оценка: 5"));
        menuButton("Button8")->click();
        QVERIFY(m_windows.goalWindow()->isVisible());
        findControl<QPushButton>(m_windows.goalWindow(), QStringLiteral("Button1"))->click();
        QVERIFY(m_windows.mainMenu()->isVisible());
        QVERIFY(!m_windows.goalWindow()->isVisible());
    }

    void clickBeforeThePaintOpensItsWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("how to use") << "Button1"
                                    << "FormKakPolz";
        QTest::newRow("goal") << "Button8"
                              << "Form4";
        QTest::newRow("theory") << "Button2"
                                << "Form_O_IKM";
    }
    void clickBeforeThePaintOpensItsWindow()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        m_windows.start();
        // No event has been handled yet: the menu has not been painted, the others do not exist.
        QVERIFY(m_windows.resultsWindow() == nullptr);
        QTest::mouseClick(m_windows.mainMenu()->findChild<QPushButton *>(button), Qt::LeftButton);
        QWidget *opened = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == window)
                opened = w;
        QVERIFY(opened);
        QVERIFY(opened->isVisible());
        QVERIFY(!m_windows.mainMenu()->isVisible());
        QVERIFY(m_windows.explorerWindow() != nullptr);
    }
};

IKM_TEST(StartupTest)
#include "tst_startup.moc"
