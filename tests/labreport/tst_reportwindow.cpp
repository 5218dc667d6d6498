// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The report window as a student reaches and uses it: opened by one click in the lab work, the
// hand calculation typed and checked with its diagnosis shown, the lab opened at the variant's
// level, the student taken from the test passed.

#include "findcontrol.h"
#include "labcontrols.h"
#include "modalscript.h"

#include "app/navigation.h"
#include "base/codepage.h"
#include "lab/labwindow.h"
#include "labreport/reportwindow.h"
#include "quiz/testwindow.h"
#include "testregistry.h"
#include "testwindows.h"
#include "toolkit/tabcontrol.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

using Field = coder::LabWork::Field;

namespace
{
// The calculation's fields in the order of LabWork::Field.
const QString kFieldNames[] = {QStringLiteral("EditCode"), QStringLiteral("EditReference"),
                               QStringLiteral("EditError"), QStringLiteral("EditCorrected"),
                               QStringLiteral("EditCorrectedError")};
} // namespace

class ReportWindowTest : public QObject
{
    Q_OBJECT

    LabWindow *lab = nullptr;
    ReportWindow *report = nullptr;
    LabControls ui() const { return LabControls(lab); }

    // Opens the lab work from the menu at this level, then the report by the lab's button.
    void openReport(const QString &level = QStringLiteral("171"))
    {
        ModalScript script;
        script.type(level);
        navigation::openFromMenu(windows::mainMenu(), lab);
        QTRY_VERIFY(script.done());
        QCOMPARE(script.unexpected(), 0);
        QTest::mouseClick(ui().reportButton(), Qt::LeftButton);
        QVERIFY(report->isVisible());
    }

    void type(const QStringList &fields)
    {
        for (int i = 0; i < fields.size(); ++i) {
            QLineEdit *edit = findControl<QLineEdit>(report, kFieldNames[i]);
            edit->clear();
            QTest::keyClicks(edit, fields.at(i));
        }
    }

    static QColor base(QLineEdit *edit) { return edit->palette().color(QPalette::Base); }

private slots:
    void init()
    {
        createWindows();
        lab = windows::labWindow();
        report = windows::reportWindow();
    }
    void cleanup() { destroyWindows(); }

    // One click from the lab work; the window's controls by the names the tools find them by.
    void openedFromTheLab()
    {
        QVERIFY(!report->isVisible());
        QCOMPARE(ui().reportButton()->text(), QStringLiteral("&Отчёт..."));
        openReport();
        QCOMPARE(report->objectName(), QStringLiteral("FormReport"));
        const QStringList names{"EditName",        "EditGroup",     "SpinVariant",   "EditCode",
                                "EditReference",   "EditError",     "EditCorrected", "EditCorrectedError",
                                "MemoConclusions", "MemoDiagnosis", "ButtonCheck",   "ButtonShow",
                                "ButtonSave",      "ButtonSubmit"};
        for (const QString &name : names)
            QVERIFY2(report->findChild<QWidget *>(name), qPrintable(name));
        QCOMPARE(findControl<QPushButton>(report, QStringLiteral("ButtonCheck"))->text(),
                 QStringLiteral("&Проверить"));
        QCOMPARE(findControl<QPushButton>(report, QStringLiteral("ButtonShow"))->text(),
                 QStringLiteral("Показать в работе"));
        QCOMPARE(findControl<QPushButton>(report, QStringLiteral("ButtonSave"))->text(),
                 QStringLiteral("&Сохранить отчёт..."));
        QCOMPARE(findControl<QPushButton>(report, QStringLiteral("ButtonSubmit"))->text(),
                 QStringLiteral("С&дать"));
        // The built-in variants, the first one's level shown.
        QCOMPARE(findControl<QSpinBox>(report, QStringLiteral("SpinVariant"))->minimum(), 1);
        QCOMPARE(findControl<QSpinBox>(report, QStringLiteral("SpinVariant"))->maximum(), 30);
        QCOMPARE(findControl<QLabel>(report, QStringLiteral("LabelLevel"))->text(),
                 QStringLiteral("уровень отсчета 187,4 у.е."));
        // Closing it returns to the lab work, which goes on.
        report->close();
        QVERIFY(!report->isVisible());
        QVERIFY(lab->isVisible());
    }

    // The lab's button stands in room nothing else takes: beside the two tabs, over no control.
    void reportButtonInFreeRoom()
    {
        const QRect button = ui().reportButton()->geometry();
        QCOMPARE(button, QRect(458, 0, 105, 21));
        for (QWidget *child : lab->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // The scheme's pointer of a hint is a layer under the whole window, not a control.
            if (child == ui().reportButton() || child == ui().tabs() || child->isHidden() ||
                child->geometry() == lab->rect())
                continue;
            QVERIFY2(!child->geometry().intersects(button), qPrintable(child->objectName()));
        }
        const QTabBar *bar = ui().tabs()->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            const QRect tab(bar->mapTo(lab, bar->tabRect(i).topLeft()), bar->tabRect(i).size());
            QVERIFY2(!tab.intersects(button), qPrintable(bar->tabText(i)));
        }
    }

    // The typed fields checked: the wrong ones marked and told, a field typed again unmarked.
    void checkShowsTheDiagnosis()
    {
        openReport();
        findControl<QSpinBox>(report, QStringLiteral("SpinVariant"))
            ->setValue(2); // -37,5 у.е.: 00100010, Uэ.с. = -36, decoded -37
        type({"01100010", "-36", "1,5", "-37", "0,5"});
        QTest::mouseClick(findControl<QPushButton>(report, QStringLiteral("ButtonCheck")), Qt::LeftButton);
        QCOMPARE(findControl<QPlainTextEdit>(report, QStringLiteral("MemoDiagnosis"))->toPlainText(),
                 QStringLiteral(
                     "Кодовая комбинация Р1..Р8: неверно.\n"
                     "Такт 2 (разряд Р2): эталонный сигнал 128 у.е. больше отсчета 37,5 у.е. (по "
                     "абсолютному значению), поэтому Р2 = 0, а не 1. Из-за этого дальше уровень искался в "
                     "6-м сегменте с шагом квантования 32 у.е., а отсчет находится в 2-м сегменте, где "
                     "шаг квантования 2 у.е.\n\n"
                     "Uэ.с.: верно.\n\n"
                     "Ошибка квантования кодера: верно.\n\n"
                     "Uэ.с. декодера после коррекции: верно.\n\n"
                     "Ошибка после коррекции: верно."));
        QCOMPARE(report->work().rightCount(), 4);
        const QColor right = base(findControl<QLineEdit>(report, QStringLiteral("EditReference")));
        const QColor wrong = base(findControl<QLineEdit>(report, QStringLiteral("EditCode")));
        QVERIFY(right != wrong);
        QCOMPARE(base(findControl<QLineEdit>(report, QStringLiteral("EditError"))), right);
        // The word typed again: its verdict was about the old text, so its mark and message go.
        type({"00100010"});
        QCOMPARE(base(findControl<QLineEdit>(report, QStringLiteral("EditCode"))),
                 base(findControl<QLineEdit>(report, QStringLiteral("EditName"))));
        QVERIFY(!findControl<QPlainTextEdit>(report, QStringLiteral("MemoDiagnosis"))
                     ->toPlainText()
                     .contains(QStringLiteral("Такт 2")));
        QTest::mouseClick(findControl<QPushButton>(report, QStringLiteral("ButtonCheck")), Qt::LeftButton);
        QCOMPARE(report->work().rightCount(), 5);
        QCOMPARE(base(findControl<QLineEdit>(report, QStringLiteral("EditCode"))), right);
    }

    // "Показать в работе": the lab's next run asks for the variant's level and codes it.
    void showOpensTheLabAtTheLevel()
    {
        openReport();
        findControl<QSpinBox>(report, QStringLiteral("SpinVariant"))->setValue(22); // -96 у.е.
        ModalScript script;
        script.accept();
        QTest::mouseClick(findControl<QPushButton>(report, QStringLiteral("ButtonShow")), Qt::LeftButton);
        QTRY_VERIFY(script.done());
        QCOMPARE(script.unexpected(), 0);
        QCOMPARE(script.seen().value(0).defaultText, QStringLiteral("-96"));
        QVERIFY(!report->isVisible());
        QCOMPARE(lab->session().run().sample(), -96.0);
        QCOMPARE(ui().sampleField()->text(), QStringLiteral("-96"));
        // What was typed waits in the report for the student's return.
        type({"00111000"});
        QTest::mouseClick(ui().reportButton(), Qt::LeftButton);
        QVERIFY(report->isVisible());
        QCOMPARE(report->work().typed[Field::CodeWord], QStringLiteral("00111000"));
        QCOMPARE(report->work().variant, 22);
    }

    // The author is the student who passed the test in this run; a failed test names nobody.
    void studentFromThePassedTest()
    {
        TestWindow *test = windows::testWindow();
        test->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("ИКМ-21"));
        test->findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QStringLiteral("Петров П.П."));
        emit test->testGraded(false);
        QCOMPARE(report->work().name, QString());
        QVERIFY(!findControl<QPushButton>(report, QStringLiteral("ButtonSubmit"))->isEnabled());
        emit test->testGraded(true);
        QCOMPARE(findControl<QLineEdit>(report, QStringLiteral("EditName"))->text(),
                 QStringLiteral("Петров П.П."));
        QCOMPARE(report->work().group, QStringLiteral("ИКМ-21"));
        QVERIFY(findControl<QPushButton>(report, QStringLiteral("ButtonSubmit"))->isEnabled());
        // Still the student's to correct.
        findControl<QLineEdit>(report, QStringLiteral("EditName"))->setText(QStringLiteral("Петрова П.П."));
        QCOMPARE(report->work().name, QStringLiteral("Петрова П.П."));
    }

    // "&Сохранить отчёт...": what is typed is checked and dated first, then the document written.
    void saveChecksThenWrites()
    {
        QTemporaryDir dir;
        report->setClock([] { return QDateTime(QDate(2027, 1, 3), QTime(10, 0)); });
        findControl<QSpinBox>(report, QStringLiteral("SpinVariant"))->setValue(1); // 187,4 у.е.
        type({"11000111", "184"});
        const QString path = dir.filePath(QStringLiteral("отчёт.pdf"));
        QVERIFY(report->saveReport(path));
        QCOMPARE(report->work().date, QDateTime(QDate(2027, 1, 3), QTime(10, 0)));
        QVERIFY(report->work().verdicts[Field::CodeWord].checked);
        QCOMPARE(report->work().rightCount(), 2);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(5), QByteArray("%PDF-"));
    }

    // "С&дать": checked first, so the class's report counts the fields right as typed now.
    void submitChecksThenHandsIn()
    {
        QTemporaryDir dir;
        const QString oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        report->setStudent(QStringLiteral("Петров П.П."), QStringLiteral("ИКМ-21"));
        findControl<QSpinBox>(report, QStringLiteral("SpinVariant"))->setValue(18); // -1300,2 у.е.
        type({"01110100", "-1280", "20"});
        ModalScript boxes;
        boxes.pressAlways(QStringLiteral("OK"));
        QTest::mouseClick(findControl<QPushButton>(report, QStringLiteral("ButtonSubmit")), Qt::LeftButton);
        QDir::setCurrent(oldDir);
        QCOMPARE(boxes.unexpected(), 0);
        QVERIFY2(boxes.texts().value(0).startsWith(QStringLiteral("Работа сдана")),
                 qPrintable(boxes.texts().value(0)));
        QFile file(dir.filePath(QStringLiteral("test.ikm")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = codepage::fromWindows1251(file.readAll());
        QVERIFY2(text.contains(QStringLiteral("вариант 18, уровень -1300,2 у.е.")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Кодовая комбинация ручного расчета: 01110100")));
        QVERIFY(text.contains(QStringLiteral("Верно полей ручного расчета: 2 из 5")));
    }

    // A department's list of variants: the spin box runs over its numbers, a gap is told.
    void departmentVariants()
    {
        report->setVariants({{3, 171}, {5, -0.5}});
        QCOMPARE(findControl<QSpinBox>(report, QStringLiteral("SpinVariant"))->minimum(), 3);
        QCOMPARE(findControl<QSpinBox>(report, QStringLiteral("SpinVariant"))->maximum(), 5);
        QCOMPARE(report->work().level, 171.0);
        findControl<QSpinBox>(report, QStringLiteral("SpinVariant"))->setValue(4);
        QCOMPARE(findControl<QLabel>(report, QStringLiteral("LabelLevel"))->text(),
                 QStringLiteral("варианта 4 нет в списке преподавателя"));
        QVERIFY(!findControl<QPushButton>(report, QStringLiteral("ButtonCheck"))->isEnabled());
        QVERIFY(!findControl<QPushButton>(report, QStringLiteral("ButtonShow"))->isEnabled());
        findControl<QSpinBox>(report, QStringLiteral("SpinVariant"))->setValue(5);
        QCOMPARE(findControl<QLabel>(report, QStringLiteral("LabelLevel"))->text(),
                 QStringLiteral("уровень отсчета -0,5 у.е."));
        QCOMPARE(report->work().levelText, QStringLiteral("-0,5"));
        QVERIFY(findControl<QPushButton>(report, QStringLiteral("ButtonCheck"))->isEnabled());
    }
};

IKM_TEST(ReportWindowTest)
#include "tst_reportwindow.moc"
