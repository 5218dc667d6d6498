#include "app/forms.h"
#include "app/mainmenu.h"
#include "lab/formlb.h"
#include "lab/formtab.h"
#include "modalscript.h"
#include "pages/form4.h"
#include "pages/formkakpolz.h"
#include "pages/formoikm.h"
#include "quiz/form2.h"
#include "quiz/form3.h"
#include "testregistry.h"
#include "toolkit/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestNavigation : public QObject
{
    Q_OBJECT
private slots:
    void init() { createForms(); }
    void cleanup() { destroyForms(); }

    void windowsInCreationOrder()
    {
        const QList<QWidget *> windows{Form1, Form2, Form3, Form4, Form_O_IKM, FormTab, FormLB, FormKakPolz};
        const QStringList names{"Form1",      "Form2",   "Form3",  "Form4",
                                "Form_O_IKM", "FormTab", "FormLB", "FormKakPolz"};
        const QList<QSize> sizes{{576, 416}, {576, 416}, {536, 351}, {576, 416},
                                 {576, 416}, {576, 294}, {576, 416}, {576, 416}};
        for (int i = 0; i < windows.size(); ++i) {
            QCOMPARE(windows[i]->objectName(), names[i]);
            QCOMPARE(windows[i]->size(), sizes[i]);
            QVERIFY(!(windows[i]->windowFlags() & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(windows[i]->windowFlags() & Qt::WindowMaximizeButtonHint));
        }
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Лабораторная работа \"Кодер ЦСП ИКМ-30\""));
        QVERIFY(Form1->isVisible());
        QVERIFY(!Form1->Button4->isEnabled());
    }

    void menuButtonsInKeyboardOrder()
    {
        QList<QPushButton *> order{Form1->Button1, Form1->Button8, Form1->Button2, Form1->Button3,
                                   Form1->Button4, Form1->Button5, Form1->Button6, Form1->Button7};
        Form1->Button4->setEnabled(true);
        for (int i = 0; i + 1 < order.size(); ++i)
            QCOMPARE(order[i]->nextInFocusChain(), order[i + 1]);
    }

    void firstShowingCentredThenAtTheMenu()
    {
        Form1->move(5, 7);
        Form1->Button8Click();
        QVERIFY(Form4->isVisible());
        QVERIFY(!Form1->isVisible());
        QVERIFY(Form4->pos() != QPoint(5, 7)); // centred the first time
        Form4->move(40, 50);
        Form4->Button1->click();
        QVERIFY(Form1->isVisible());
        QCOMPARE(Form1->pos(), QPoint(40, 50));
        Form1->Button8Click();
        QCOMPARE(Form4->pos(), QPoint(40, 50));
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
        Form1->Button3Click(); // first showing: centred
        Form3->move(windowAt);
        Form3->Button1->click();
        QCOMPARE(Form1->pos(), menuAt);
        Form1->move(200, 150);
        Form1->Button3Click();
        QCOMPARE(Form3->pos(), QPoint(210, 182));
    }

    void hiddenToggle()
    {
        Form1->Label1DblClick();
        QVERIFY(Form1->Button4->isEnabled());
        Form1->Label1DblClick();
        QVERIFY(!Form1->Button4->isEnabled());
    }

    void aboutBoxHasTwoLines()
    {
        ModalScript script;
        script.press(QStringLiteral("OK"));
        Form1->Button6->click();
        QCOMPARE(script.unexpected(), 0);
        const QString text = script.seen().value(0).text;
        // No settings file where the tests run: the box names no person and no institution.
        QCOMPARE(text,
                 QStringLiteral("Разработчики: участники проекта программы\n\r"
                                "Кафедру и научного руководителя указывают в файле настроек ikm30.ini"));
    }

    void closeBoxEndsTheProgram()
    {
        Form1->Button8Click();
        Form4->close();
        QVERIFY(!Form4->isVisible());
        QVERIFY(!Form1->isVisible());
    }

    void tableWindowCloseReturnsOnlyItself()
    {
        FormTab->showForm();
        FormTab->close();
        QVERIFY(!FormTab->isVisible());
        QVERIFY(Form1->isVisible());
    }
};

IKM_TEST(TestNavigation)
#include "tst_navigation.moc"
