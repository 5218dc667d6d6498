// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start: the menu is shown first and the other windows follow it, made and wired
// as createWindows() makes them, before anything the student does can reach them.

#include "testregistry.h"

#include "app/labaccess.h"
#include "app/mainmenu.h"
#include "app/windows.h"
#include "explorer/explorerwindow.h"
#include "lab/labwindow.h"
#include "lab/referencetablewindow.h"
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

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { destroyWindows(); }

    void windowsFollowTheMenusFirstPaint()
    {
        startWindows();
        QVERIFY(windows::mainMenu()->isVisible());
        QVERIFY(windows::resultsWindow() == nullptr);
        QTRY_VERIFY(windows::explorerWindow() != nullptr);
        const QList<QWidget *> everyWindow{windows::resultsWindow(),        windows::testWindow(),
                                           windows::goalWindow(),           windows::theoryWindow(),
                                           windows::referenceTableWindow(), windows::labWindow(),
                                           windows::howToWindow(),          windows::explorerWindow()};
        const QStringList names{"Form2",   "Form3",  "Form4",       "Form_O_IKM",
                                "FormTab", "FormLB", "FormKakPolz", "FormExplorer"};
        for (int i = 0; i < everyWindow.size(); ++i) {
            QVERIFY(everyWindow[i]);
            QCOMPARE(everyWindow[i]->objectName(), names[i]);
            QVERIFY(!everyWindow[i]->isVisible());
        }
        QVERIFY(windows::mainMenu()->isVisible());
        // Wired as at a synchronous start: a passed test unlocks the lab work, locking it by hand
        // empties the test's edits, the report reaches the results window, and a window's own
        // button goes back to the menu.
        QVERIFY(!windows::mainMenu()->Button4->isEnabled());
        emit windows::testWindow()->testGraded(true);
        QVERIFY(windows::labAccess()->isUnlocked());
        QVERIFY(windows::mainMenu()->Button4->isEnabled());
        windows::testWindow()
            ->findChild<QLineEdit *>(QStringLiteral("Edit1"))
            ->setText(QStringLiteral("ИКМ-21"));
        windows::mainMenu()->Label1DblClick();
        QVERIFY(!windows::mainMenu()->Button4->isEnabled());
        QVERIFY(windows::testWindow()->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text().isEmpty());
        emit windows::testWindow()->reportWritten(QStringLiteral("Оценка: 5"));
        QCOMPARE(
            windows::resultsWindow()->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText(),
            QStringLiteral("Оценка: 5"));
        windows::mainMenu()->Button8Click();
        QVERIFY(windows::goalWindow()->isVisible());
        windows::goalWindow()->Button1->click();
        QVERIFY(windows::mainMenu()->isVisible());
        QVERIFY(!windows::goalWindow()->isVisible());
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
        startWindows();
        // No event has been handled yet: the menu has not been painted, the others do not exist.
        QVERIFY(windows::resultsWindow() == nullptr);
        QTest::mouseClick(windows::mainMenu()->findChild<QPushButton *>(button), Qt::LeftButton);
        QWidget *opened = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == window)
                opened = w;
        QVERIFY(opened);
        QVERIFY(opened->isVisible());
        QVERIFY(!windows::mainMenu()->isVisible());
        QVERIFY(windows::explorerWindow() != nullptr);
    }
};

IKM_TEST(TestStartup)
#include "tst_startup.moc"
