// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/labaccess.h"
#include "app/mainmenu.h"
#include "app/windows.h"
#include "lab/labwindow.h"
#include "lab/referencetablewindow.h"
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
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class TestNavigation : public QObject
{
    Q_OBJECT
private slots:
    void init() { createWindows(); }
    void cleanup() { destroyWindows(); }

    void windowsInCreationOrder()
    {
        const QList<QWidget *> everyWindow{windows::mainMenu(),     windows::resultsWindow(),
                                           windows::testWindow(),   windows::goalWindow(),
                                           windows::theoryWindow(), windows::referenceTableWindow(),
                                           windows::labWindow(),    windows::howToWindow()};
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
        QCOMPARE(windows::mainMenu()->windowTitle(),
                 QStringLiteral("Лабораторная работа \"Кодер ЦСП ИКМ-30\""));
        QVERIFY(windows::mainMenu()->isVisible());
        QVERIFY(!windows::mainMenu()->Button4->isEnabled());
    }

    void menuButtonsInKeyboardOrder()
    {
        QList<QPushButton *> order{windows::mainMenu()->Button1, windows::mainMenu()->Button8,
                                   windows::mainMenu()->Button2, windows::mainMenu()->Button3,
                                   windows::mainMenu()->Button4, windows::mainMenu()->Button5,
                                   windows::mainMenu()->Button6, windows::mainMenu()->Button7};
        windows::labAccess()->setUnlocked(true);
        for (int i = 0; i + 1 < order.size(); ++i)
            QCOMPARE(order[i]->nextInFocusChain(), order[i + 1]);
    }

    void firstShowingCentredThenAtTheMenu()
    {
        windows::mainMenu()->move(5, 7);
        windows::mainMenu()->Button8Click();
        QVERIFY(windows::goalWindow()->isVisible());
        QVERIFY(!windows::mainMenu()->isVisible());
        QVERIFY(windows::goalWindow()->pos() != QPoint(5, 7)); // centred the first time
        windows::goalWindow()->move(40, 50);
        windows::goalWindow()->Button1->click();
        QVERIFY(windows::mainMenu()->isVisible());
        QCOMPARE(windows::mainMenu()->pos(), QPoint(40, 50));
        windows::mainMenu()->Button8Click();
        QCOMPARE(windows::goalWindow()->pos(), QPoint(40, 50));
    }

    void testWindowOffsetAndClamp_data()
    {
        QTest::addColumn<QPoint>("windowAt");
        QTest::addColumn<QPoint>("menuAt");
        QTest::newRow("far from the edges") << QPoint(100, 100) << QPoint(90, 68);
        QTest::newRow("near the left edge") << QPoint(5, 100) << QPoint(0, 68);
        QTest::newRow("near the top edge") << QPoint(100, 20) << QPoint(90, 0);
        QTest::newRow("exactly at the offset") << QPoint(10, 32) << QPoint(0, 0);
    }
    void testWindowOffsetAndClamp()
    {
        QFETCH(QPoint, windowAt);
        QFETCH(QPoint, menuAt);
        windows::mainMenu()->Button3Click(); // first showing: centred
        windows::testWindow()->move(windowAt);
        windows::testWindow()->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        QCOMPARE(windows::mainMenu()->pos(), menuAt);
        windows::mainMenu()->move(200, 150);
        windows::mainMenu()->Button3Click();
        QCOMPARE(windows::testWindow()->pos(), QPoint(210, 182));
    }

    // Opening the lab work by hand leaves the test alone; locking it again readies the test for
    // the next student.
    void hiddenToggle()
    {
        QSignalSpy resets(windows::mainMenu(), &MainMenu::testResetRequested);
        windows::mainMenu()->Label1DblClick();
        QVERIFY(windows::labAccess()->isUnlocked());
        QVERIFY(windows::mainMenu()->Button4->isEnabled());
        QCOMPARE(resets.count(), 0);
        windows::mainMenu()->Label1DblClick();
        QVERIFY(!windows::labAccess()->isUnlocked());
        QVERIFY(!windows::mainMenu()->Button4->isEnabled());
        QCOMPARE(resets.count(), 1);
    }

    void aboutBoxHasTwoLines()
    {
        ModalScript script;
        script.press(QStringLiteral("OK"));
        windows::mainMenu()->Button6->click();
        QCOMPARE(script.unexpected(), 0);
        const QString text = script.seen().value(0).text;
        // No settings file where the tests run: the box names no person and no institution.
        QCOMPARE(text,
                 QStringLiteral("Разработчики: участники проекта программы\n\r"
                                "Кафедру и научного руководителя указывают в файле настроек ikm30.ini"));
    }

    void closeBoxEndsTheProgram()
    {
        windows::mainMenu()->Button8Click();
        windows::goalWindow()->close();
        QVERIFY(!windows::goalWindow()->isVisible());
        QVERIFY(!windows::mainMenu()->isVisible());
    }

    void tableWindowCloseReturnsOnlyItself()
    {
        windows::referenceTableWindow()->showForm();
        windows::referenceTableWindow()->close();
        QVERIFY(!windows::referenceTableWindow()->isVisible());
        QVERIFY(windows::mainMenu()->isVisible());
    }
};

IKM_TEST(TestNavigation)
#include "tst_navigation.moc"
