// The program's start: the menu is shown first and the other windows follow it, made and wired
// as createForms() makes them, before anything the student does can reach them.

#include "testregistry.h"

#include "app/forms.h"
#include "app/labaccess.h"
#include "app/mainmenu.h"
#include "explorer/formexplorer.h"
#include "lab/formlb.h"
#include "lab/formtab.h"
#include "pages/form4.h"
#include "pages/formkakpolz.h"
#include "pages/formoikm.h"
#include "quiz/form2.h"
#include "quiz/form3.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { destroyForms(); }

    void windowsFollowTheMenusFirstPaint()
    {
        startForms();
        QVERIFY(windows::mainMenu()->isVisible());
        QVERIFY(windows::resultsWindow() == nullptr);
        QTRY_VERIFY(windows::explorerWindow() != nullptr);
        const QList<QWidget *> windows{windows::resultsWindow(),        windows::testWindow(),
                                       windows::goalWindow(),           windows::theoryWindow(),
                                       windows::referenceTableWindow(), windows::labWindow(),
                                       windows::howToWindow(),          windows::explorerWindow()};
        const QStringList names{"Form2",   "Form3",  "Form4",       "Form_O_IKM",
                                "FormTab", "FormLB", "FormKakPolz", "FormExplorer"};
        for (int i = 0; i < windows.size(); ++i) {
            QVERIFY(windows[i]);
            QCOMPARE(windows[i]->objectName(), names[i]);
            QVERIFY(!windows[i]->isVisible());
        }
        QVERIFY(windows::mainMenu()->isVisible());
        // Wired as at a synchronous start: a passed test unlocks the lab work, locking it by hand
        // empties the test's edits, the report reaches the results window, and a window's own
        // button goes back to the menu.
        QVERIFY(!windows::mainMenu()->Button4->isEnabled());
        emit windows::testWindow()->testGraded(true);
        QVERIFY(windows::labAccess()->isUnlocked());
        QVERIFY(windows::mainMenu()->Button4->isEnabled());
        windows::testWindow()->Edit1->setText(QStringLiteral("ИКМ-21"));
        windows::mainMenu()->Label1DblClick();
        QVERIFY(!windows::mainMenu()->Button4->isEnabled());
        QVERIFY(windows::testWindow()->Edit1->text().isEmpty());
        emit windows::testWindow()->reportWritten(QStringLiteral("Оценка: 5"));
        QCOMPARE(windows::resultsWindow()->Memo1->toPlainText(), QStringLiteral("Оценка: 5"));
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
        startForms();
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
