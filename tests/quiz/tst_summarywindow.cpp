// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The class summary as a teacher opens it from the results window at the end of a class: two days,
// two groups, an unfinished attempt and a damaged report, sorted, filtered, counted and saved.

#include "reportopening.h"
#include "testregistry.h"
#include "testwindowfixture.h"

#include "quiz/engine/summarytable.h"
#include "quiz/summarywindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QTableView>

namespace
{

// A grading of five questions: 21 lines.
QStringList graded(bool passed, int score)
{
    QStringList lines{(passed ? QStringLiteral("Тест успешно пройден с отметкой %1 баллов из 5 возможных!")
                              : QStringLiteral("Тест непройден! Отметка %1 баллов из 5 возможных!"))
                          .arg(score)};
    for (int k = 1; k <= 5; ++k)
        lines << QString() << QStringLiteral("Вопрос №%1").arg(k) << QStringLiteral("Какой сегмент?")
              << QStringLiteral("Дан ответ 1       Правильный ответ 1");
    return lines;
}

QStringList shownNames()
{
    QStringList names;
    const QAbstractItemModel *model = windows::resultsWindow()->summaryWindow()->Table1->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, reportsummary::NameColumn).data().toString();
    return names;
}

} // namespace

class SummaryWindowTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestWindowFixture> f;

private slots:
    void init()
    {
        f = std::make_unique<TestWindowFixture>();
        f->writeFile(QStringLiteral("test_old.ikm"),
                     TestWindowFixture::lines(reportOpening("14.12.2026 10:00:00", "ИКМ-21", "Яковлев Я.Я.") +
                                              graded(true, 4)));
        // Lines 1-28 and 29-56 graded attempts, 57-63 an unfinished one, 64 a foreign line, 66 the
        // separator of an opening cut short.
        f->writeFile(QStringLiteral("test.ikm"),
                     TestWindowFixture::lines(
                         reportOpening("14.12.2026 11:30:00", "ИКМ-9", "бригада 2") + graded(false, 2) +
                         reportOpening("15.12.2026 9:00:00", "ИКМ-21", "Иванов И.И.") + graded(true, 5) +
                         reportOpening("15.12.2026 9:10:00", "ИКМ-21", "Петров П.П.") +
                         QStringList{QStringLiteral("мусор")} +
                         reportOpening("15.12.2026 9:20:00", "ИКМ-21", "x").mid(0, 4)));
    }
    void cleanup() { f.reset(); }

    // The new button sits beside "Выход" and leaves the designed controls and the face as they were.
    void buttonBesideTheDesignedOnes()
    {
        QCOMPARE(testui::resultsText()->geometry(), QRect(8, 8, 561, 353));
        QCOMPARE(testui::resultsExitButton()->geometry(), QRect(440, 368, 129, 41));
        QCOMPARE(testui::summaryButton()->geometry(), QRect(304, 368, 129, 41));
        QCOMPARE(testui::summaryButton()->text(), QStringLiteral("&Сводка..."));
        QVERIFY(!testui::summaryButton()->geometry().intersects(testui::resultsExitButton()->geometry()));
        QCOMPARE(windows::resultsWindow()->childAt(20, 390), nullptr);
    }

    void readSortFilterCountSave()
    {
        windows::mainMenu()->Button5Click();
        QTest::mouseClick(testui::summaryButton(), Qt::LeftButton);
        SummaryWindow *summary = windows::resultsWindow()->summaryWindow();
        QVERIFY(summary && summary->isVisible());
        QTRY_VERIFY(!summary->isReading());
        QCOMPARE(summary->objectName(), QStringLiteral("FormSummary"));
        QCOMPARE(shownNames(), (QStringList{"Яковлев Я.Я.", "бригада 2", "Иванов И.И.", "Петров П.П."}));
        QCOMPARE(summary->CountsLabel->text(),
                 QStringLiteral("Показано попыток: 4; сдали: 2, не сдали: 1, не завершили: 1"));
        QCOMPARE(
            summary->ProblemsMemo->toPlainText(),
            QDir::toNativeSeparators(f->path(QStringLiteral("test.ikm"))) +
                QStringLiteral(":64: 1 строка вне записей пропущена\n") +
                QDir::toNativeSeparators(f->path(QStringLiteral("test.ikm"))) +
                QStringLiteral(":66: оборванная запись: нет даты, группы или фамилии, либо они испорчены; "
                               "запись пропущена"));
        QStringList groups;
        for (int i = 0; i < summary->GroupCombo->count(); ++i)
            groups << summary->GroupCombo->itemText(i);
        QCOMPARE(groups, (QStringList{"Все группы", "ИКМ-9", "ИКМ-21"}));

        summary->GroupCombo->setCurrentIndex(2);
        QCOMPARE(shownNames(), (QStringList{"Яковлев Я.Я.", "Иванов И.И.", "Петров П.П."}));
        QCOMPARE(summary->CountsLabel->text(),
                 QStringLiteral("Показано попыток: 3; сдали: 2, не сдали: 0, не завершили: 1"));
        QVERIFY(!summary->FromDateEdit->isEnabled());
        QTest::mouseClick(summary->DateCheck, Qt::LeftButton, {},
                          QPoint(5, summary->DateCheck->height() / 2));
        QVERIFY(summary->FromDateEdit->isEnabled());
        QCOMPARE(summary->FromDateEdit->date(), QDate(2026, 12, 14));
        QCOMPARE(summary->ToDateEdit->date(), QDate(2026, 12, 15));
        summary->FromDateEdit->setDate(QDate(2026, 12, 15));
        QCOMPARE(shownNames(), (QStringList{"Иванов И.И.", "Петров П.П."}));
        QCOMPARE(summary->CountsLabel->text(),
                 QStringLiteral("Показано попыток: 2; сдали: 1, не сдали: 0, не завершили: 1"));

        // A click on a column's title sorts by it: the unfinished attempt has the lowest score.
        QHeaderView *header = summary->Table1->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(reportsummary::ScoreColumn) + 5, 5));
        QCOMPARE(shownNames(), (QStringList{"Петров П.П.", "Иванов И.И."}));

        // What is shown is what is saved, in the order shown.
        summary->saveCsv(f->path(QStringLiteral("сводка.csv")));
        QCOMPARE(f->readFile(QStringLiteral("сводка.csv")),
                 QByteArray("\xEF\xBB\xBF") +
                     QStringLiteral("Дата и время;Группа;Фамилия;Баллы;Вопросов;Итог\r\n"
                                    "15.12.2026 9:10:00;ИКМ-21;Петров П.П.;;;не завершен\r\n"
                                    "15.12.2026 9:00:00;ИКМ-21;Иванов И.И.;5;5;сдан\r\n")
                         .toUtf8());

        // Read again, the new attempt joins; the group, the days and the order chosen stay.
        QFile report(f->path(QStringLiteral("test.ikm")));
        QVERIFY(report.open(QIODevice::Append));
        report.write(
            TestWindowFixture::lines(reportOpening("15.12.2026 10:00:00", "ИКМ-21", "Сидоров С.С.")));
        report.close();
        QTest::mouseClick(summary->RefreshButton, Qt::LeftButton);
        QTRY_VERIFY(!summary->isReading());
        QCOMPARE(summary->GroupCombo->currentText(), QStringLiteral("ИКМ-21"));
        QVERIFY(summary->DateCheck->isChecked());
        QCOMPARE(shownNames(), (QStringList{"Петров П.П.", "Сидоров С.С.", "Иванов И.И."}));
        QVERIFY(f->boxes().isEmpty());
    }

    // Closing the summary leaves the results window; leaving the results window takes the summary.
    void closesWithTheResultsWindow()
    {
        windows::mainMenu()->Button5Click();
        windows::resultsWindow()->openSummary();
        QTest::mouseClick(windows::resultsWindow()->summaryWindow()->ExitButton, Qt::LeftButton);
        QVERIFY(windows::resultsWindow()->summaryWindow()->isHidden());
        QVERIFY(windows::resultsWindow()->isVisible());
        QVERIFY(windows::mainMenu()->isHidden());
        windows::resultsWindow()->openSummary();
        QVERIFY(windows::resultsWindow()->summaryWindow()->isVisible());
        QTest::mouseClick(testui::resultsExitButton(), Qt::LeftButton);
        QVERIFY(windows::resultsWindow()->summaryWindow()->isHidden());
        QVERIFY(windows::mainMenu()->isVisible());
    }

    // A 10 000-character name is cut short in its cell, whole in the tooltip, and the columns
    // after it stay in sight.
    void longNameElided()
    {
        const QString name = QString(10000, u'Щ');
        f->writeFile(QStringLiteral("test.ikm"),
                     TestWindowFixture::lines(
                         reportOpening("15.12.2026 9:00:00", "ИКМ-21", name.toUtf8().constData())));
        windows::resultsWindow()->openSummary();
        SummaryWindow *summary = windows::resultsWindow()->summaryWindow();
        QTRY_VERIFY(!summary->isReading());
        QCOMPARE(shownNames().size(), 2);
        QHeaderView *header = summary->Table1->horizontalHeader();
        QVERIFY(header->sectionViewportPosition(reportsummary::ResultColumn) +
                    header->sectionSize(reportsummary::ResultColumn) / 2 <
                summary->Table1->viewport()->width());
        const QModelIndex cell = summary->Table1->model()->index(1, reportsummary::NameColumn);
        QCOMPARE(cell.data().toString(), name);
        QCOMPARE(cell.data(Qt::ToolTipRole).toString().remove(u'\n'), name);
        // An ordinary name has no tooltip to show.
        QVERIFY(summary->Table1->model()->index(0, reportsummary::NameColumn).data(Qt::ToolTipRole).isNull());
    }

    // A folder without a report says so under an empty table.
    void noReport()
    {
        QFile::remove(f->path(QStringLiteral("test.ikm")));
        QFile::remove(f->path(QStringLiteral("test_old.ikm")));
        windows::resultsWindow()->openSummary();
        QTRY_VERIFY(!windows::resultsWindow()->summaryWindow()->isReading());
        QCOMPARE(shownNames(), QStringList());
        QCOMPARE(windows::resultsWindow()->summaryWindow()->CountsLabel->text(),
                 QStringLiteral("Показано попыток: 0; сдали: 0, не сдали: 0, не завершили: 0"));
        QCOMPARE(windows::resultsWindow()->summaryWindow()->ProblemsMemo->toPlainText(),
                 QDir::toNativeSeparators(QDir::currentPath()) +
                     QStringLiteral(": в папке нет отчета о тестировании (test.ikm или test_old.ikm)"));
    }
};

IKM_TEST(SummaryWindowTest)
#include "tst_summarywindow.moc"
