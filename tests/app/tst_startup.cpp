// The program's start: the menu is shown first and the other windows follow it, made and wired
// as createForms() makes them, before anything the student does can reach them.

#include "testregistry.h"

#include "app/forms.h"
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
        QVERIFY(Form1->isVisible());
        QVERIFY(Form2 == nullptr);
        QTRY_VERIFY(FormExplorer != nullptr);
        const QList<QWidget *> windows{Form2,   Form3,  Form4,       Form_O_IKM,
                                       FormTab, FormLB, FormKakPolz, FormExplorer};
        const QStringList names{"Form2",   "Form3",  "Form4",       "Form_O_IKM",
                                "FormTab", "FormLB", "FormKakPolz", "FormExplorer"};
        for (int i = 0; i < windows.size(); ++i) {
            QVERIFY(windows[i]);
            QCOMPARE(windows[i]->objectName(), names[i]);
            QVERIFY(!windows[i]->isVisible());
        }
        QVERIFY(Form1->isVisible());
        // Wired as at a synchronous start: a passed test unlocks the lab work, the report reaches
        // the results window, and a window's own button goes back to the menu.
        QVERIFY(!Form1->Button4->isEnabled());
        emit Form3->testGraded(true);
        QVERIFY(Form1->Button4->isEnabled());
        emit Form3->reportWritten(QStringLiteral("Оценка: 5"));
        QCOMPARE(Form2->Memo1->toPlainText(), QStringLiteral("Оценка: 5"));
        Form1->Button8Click();
        QVERIFY(Form4->isVisible());
        Form4->Button1->click();
        QVERIFY(Form1->isVisible());
        QVERIFY(!Form4->isVisible());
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
        QVERIFY(Form2 == nullptr);
        QTest::mouseClick(Form1->findChild<QPushButton *>(button), Qt::LeftButton);
        QWidget *opened = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == window)
                opened = w;
        QVERIFY(opened);
        QVERIFY(opened->isVisible());
        QVERIFY(!Form1->isVisible());
        QVERIFY(FormExplorer != nullptr);
    }
};

IKM_TEST(TestStartup)
#include "tst_startup.moc"
