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
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace
{

// A grading of five questions: 21 lines.
QStringList graded(bool passed, int score)
{
    // The failing line says "непройден", while the test window's own message in tst_testwindow.cpp
    // has "не пройден". The summary must count this spelling as a failure too.
    QStringList lines{(passed ? QStringLiteral("Тест успешно пройден с отметкой %1 баллов из 5 возможных!")
                              : QStringLiteral("Тест непройден! Отметка %1 баллов из 5 возможных!"))
                          .arg(score)};
    // Four lines for each question: 1 + 5 * 4 = 21. With the seven lines of an opening, a graded
    // attempt takes 28, and the line numbers expected from the summary rest on that.
    for (int k = 1; k <= 5; ++k)
        lines << QString() << QStringLiteral("Вопрос №%1").arg(k) << QStringLiteral("Какой сегмент?")
              << QStringLiteral("Дан ответ 1       Правильный ответ 1");
    return lines;
}

// A window's control by its objectName, as tools find it.
template <class Control> Control *controlOf(const QWidget *window, const char *name)
{
    auto *found = window->findChild<Control *>(QLatin1String(name));
    if (!found)
        qFatal("%s has no %s", qPrintable(window->objectName()), name);
    return found;
}

// "&Результат тестирования" in the menu: the results window.
void openResults()
{
    controlOf<QPushButton>(windows::mainMenu(), "Button5")->click();
}

// "&Сводка..." in the results window: the summary, reading the report.
void openSummary()
{
    testui::summaryButton()->click();
}

SummaryWindow *summaryWindow()
{
    return controlOf<SummaryWindow>(windows::resultsWindow(), SummaryWindow::kObjectName);
}

template <class Control> Control *control(const char *name)
{
    return controlOf<Control>(summaryWindow(), name);
}

// The proxy the table shows: the one place that holds the group and the days.
SummaryFilter *filter()
{
    return qobject_cast<SummaryFilter *>(control<QTableView>("Table1")->model());
}

QStringList shownNames()
{
    QStringList names;
    const QAbstractItemModel *model = control<QTableView>("Table1")->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, reportsummary::NameColumn).data().toString();
    return names;
}

void clickRefresh()
{
    QTest::mouseClick(control<QPushButton>("RefreshButton"), Qt::LeftButton);
    QTRY_VERIFY(!summaryWindow()->isReading());
}

void clickDaysCheck()
{
    auto *check = control<QCheckBox>("DateCheck");
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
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
        // The summary reads the archive together with the current report. The attempts stand in
        // order of time across both files, this one being the earliest, so the first check of the
        // names expects them in the order written.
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
        openResults();
        QTest::mouseClick(testui::summaryButton(), Qt::LeftButton);
        SummaryWindow *summary = summaryWindow();
        QVERIFY(summary && summary->isVisible());
        QTRY_VERIFY(!summary->isReading());
        QCOMPARE(summary->objectName(), QStringLiteral("FormSummary"));
        QCOMPARE(shownNames(), (QStringList{"Яковлев Я.Я.", "бригада 2", "Иванов И.И.", "Петров П.П."}));
        QCOMPARE(control<QLabel>("CountsLabel")->text(),
                 QStringLiteral("Показано попыток: 4; сдали: 2, не сдали: 1, не завершили: 1"));
        QCOMPARE(
            control<QPlainTextEdit>("ProblemsMemo")->toPlainText(),
            QDir::toNativeSeparators(f->path(QStringLiteral("test.ikm"))) +
                QStringLiteral(":64: 1 строка вне записей пропущена\n") +
                QDir::toNativeSeparators(f->path(QStringLiteral("test.ikm"))) +
                QStringLiteral(":66: оборванная запись: нет даты, группы или фамилии, либо они испорчены; "
                               "запись пропущена"));
        QStringList groups;
        for (int i = 0; i < control<QComboBox>("GroupCombo")->count(); ++i)
            groups << control<QComboBox>("GroupCombo")->itemText(i);
        QCOMPARE(groups, (QStringList{"Все группы", "ИКМ-9", "ИКМ-21"}));

        control<QComboBox>("GroupCombo")->setCurrentIndex(2);
        QCOMPARE(shownNames(), (QStringList{"Яковлев Я.Я.", "Иванов И.И.", "Петров П.П."}));
        QCOMPARE(control<QLabel>("CountsLabel")->text(),
                 QStringLiteral("Показано попыток: 3; сдали: 2, не сдали: 0, не завершили: 1"));
        QVERIFY(!control<QDateEdit>("FromDateEdit")->isEnabled());
        QTest::mouseClick(control<QCheckBox>("DateCheck"), Qt::LeftButton, {},
                          QPoint(5, control<QCheckBox>("DateCheck")->height() / 2));
        QVERIFY(control<QDateEdit>("FromDateEdit")->isEnabled());
        QCOMPARE(control<QDateEdit>("FromDateEdit")->date(), QDate(2026, 12, 14));
        QCOMPARE(control<QDateEdit>("ToDateEdit")->date(), QDate(2026, 12, 15));
        control<QDateEdit>("FromDateEdit")->setDate(QDate(2026, 12, 15));
        QCOMPARE(shownNames(), (QStringList{"Иванов И.И.", "Петров П.П."}));
        QCOMPARE(control<QLabel>("CountsLabel")->text(),
                 QStringLiteral("Показано попыток: 2; сдали: 1, не сдали: 0, не завершили: 1"));

        // A click on a column's title sorts by it: the unfinished attempt has the lowest score.
        QHeaderView *header = control<QTableView>("Table1")->horizontalHeader();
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
        QTest::mouseClick(control<QPushButton>("RefreshButton"), Qt::LeftButton);
        QTRY_VERIFY(!summary->isReading());
        QCOMPARE(control<QComboBox>("GroupCombo")->currentText(), QStringLiteral("ИКМ-21"));
        QVERIFY(control<QCheckBox>("DateCheck")->isChecked());
        QCOMPARE(shownNames(), (QStringList{"Петров П.П.", "Сидоров С.С.", "Иванов И.И."}));
        QVERIFY(f->boxes().isEmpty());
    }

    // What the teacher chose, then the report read again: the group stays while the report has
    // it, else every group is shown; chosen days stay, days not chosen become the report's.
    void refreshKeepsWhatIsChosen_data()
    {
        QTest::addColumn<int>("groupItem");     // 0 every group, 1 "ИКМ-9", 2 "ИКМ-21"
        QTest::addColumn<QDate>("firstChosen"); // the "Дни с" field when the days are chosen
        QTest::addColumn<QDate>("lastChosen");
        QTest::addColumn<bool>("daysOffAgain"); // the days chosen and then every day again
        QTest::addColumn<QString>("change");    // "later day": an attempt of 16.12 joins;
                                                // "without ИКМ-9": the report has only Иванов
        QTest::addColumn<QString>("groupShown");
        QTest::addColumn<QStringList>("days"); // the two fields after the reading
        QTest::addColumn<QStringList>("names");
        const QDate none;
        QTest::newRow("a group still in the report stays")
            << 2 << none << none << false << "later day"
            << "ИКМ-21" << QStringList{"14.12.2026", "16.12.2026"}
            << QStringList{"Яковлев Я.Я.", "Иванов И.И.", "Петров П.П.", "Сидоров С.С."};
        QTest::newRow("a group gone gives way to every group")
            << 1 << none << none << false << "without ИКМ-9"
            << "Все группы" << QStringList{"14.12.2026", "15.12.2026"}
            << QStringList{"Яковлев Я.Я.", "Иванов И.И."};
        QTest::newRow("a group gone, the days chosen stay")
            << 1 << QDate(2026, 12, 14) << QDate(2026, 12, 14) << false << "without ИКМ-9"
            << "Все группы" << QStringList{"14.12.2026", "14.12.2026"} << QStringList{"Яковлев Я.Я."};
        QTest::newRow("chosen days stay when the report has more")
            << 0 << QDate(2026, 12, 15) << QDate(2026, 12, 15) << false << "later day"
            << "Все группы" << QStringList{"15.12.2026", "15.12.2026"}
            << QStringList{"Иванов И.И.", "Петров П.П."};
        QTest::newRow("days no longer chosen become the report's")
            << 0 << QDate(2026, 12, 15) << QDate(2026, 12, 15) << true << "later day"
            << "Все группы" << QStringList{"14.12.2026", "16.12.2026"}
            << QStringList{"Яковлев Я.Я.", "бригада 2", "Иванов И.И.", "Петров П.П.", "Сидоров С.С."};
    }
    void refreshKeepsWhatIsChosen()
    {
        QFETCH(int, groupItem);
        QFETCH(QDate, firstChosen);
        QFETCH(QDate, lastChosen);
        QFETCH(bool, daysOffAgain);
        QFETCH(QString, change);
        QFETCH(QString, groupShown);
        QFETCH(QStringList, days);
        QFETCH(QStringList, names);
        openResults();
        openSummary();
        QTRY_VERIFY(!summaryWindow()->isReading());
        control<QComboBox>("GroupCombo")->setCurrentIndex(groupItem);
        const bool daysChosen = firstChosen.isValid();
        if (daysChosen) {
            clickDaysCheck();
            control<QDateEdit>("FromDateEdit")->setDate(firstChosen);
            control<QDateEdit>("ToDateEdit")->setDate(lastChosen);
        }
        if (daysOffAgain)
            clickDaysCheck();

        if (change == QLatin1String("later day")) {
            QFile report(f->path(QStringLiteral("test.ikm")));
            QVERIFY(report.open(QIODevice::Append));
            report.write(
                TestWindowFixture::lines(reportOpening("16.12.2026 10:00:00", "ИКМ-21", "Сидоров С.С.")));
        } else {
            f->writeFile(QStringLiteral("test.ikm"),
                         TestWindowFixture::lines(
                             reportOpening("15.12.2026 9:00:00", "ИКМ-21", "Иванов И.И.") + graded(true, 5)));
        }
        clickRefresh();

        QCOMPARE(control<QComboBox>("GroupCombo")->currentText(), groupShown);
        const bool stillChosen = daysChosen && !daysOffAgain;
        QCOMPARE(control<QCheckBox>("DateCheck")->isChecked(), stillChosen);
        QCOMPARE(control<QDateEdit>("FromDateEdit")->isEnabled(), stillChosen);
        QCOMPARE(control<QDateEdit>("ToDateEdit")->isEnabled(), stillChosen);
        QCOMPARE((QStringList{control<QDateEdit>("FromDateEdit")->text(),
                              control<QDateEdit>("ToDateEdit")->text()}),
                 days);
        QCOMPARE(shownNames(), names);
        QVERIFY(control<QLabel>("CountsLabel")
                    ->text()
                    .startsWith(QStringLiteral("Показано попыток: %1;").arg(names.size())));

        // The days offered come back as they were when the teacher asks for them again.
        if (!stillChosen) {
            clickDaysCheck();
            QCOMPARE(shownNames(), names);
        }
    }

    // Days chosen while the first reading is under way are the report's days once it is shown.
    void daysChosenBeforeTheFirstReading()
    {
        openResults();
        openSummary();
        QVERIFY(summaryWindow()->isReading());
        control<QCheckBox>("DateCheck")->setChecked(true);
        QTRY_VERIFY(!summaryWindow()->isReading());
        QCOMPARE((QStringList{control<QDateEdit>("FromDateEdit")->text(),
                              control<QDateEdit>("ToDateEdit")->text()}),
                 (QStringList{"14.12.2026", "15.12.2026"}));
        QVERIFY(control<QDateEdit>("ToDateEdit")->isEnabled());
        QCOMPARE(shownNames(), (QStringList{"Яковлев Я.Я.", "бригада 2", "Иванов И.И.", "Петров П.П."}));
        control<QDateEdit>("FromDateEdit")->setDate(QDate(2026, 12, 15));
        QCOMPARE(shownNames(), (QStringList{"Иванов И.И.", "Петров П.П."}));
    }

    // A report's day earlier than a date field can show is offered as the field's first day, and
    // the attempts of that day are left out once the days are chosen.
    void dayBeforeTheFieldsFirst()
    {
        f->writeFile(QStringLiteral("test_old.ikm"),
                     TestWindowFixture::lines(reportOpening("01.02.1700 10:00:00", "ИКМ-21", "Старов С.С.") +
                                              graded(true, 4)));
        openResults();
        openSummary();
        QTRY_VERIFY(!summaryWindow()->isReading());
        QCOMPARE(shownNames(), (QStringList{"Старов С.С.", "бригада 2", "Иванов И.И.", "Петров П.П."}));
        QCOMPARE((QStringList{control<QDateEdit>("FromDateEdit")->text(),
                              control<QDateEdit>("ToDateEdit")->text()}),
                 (QStringList{"14.09.1752", "15.12.2026"}));
        clickDaysCheck();
        QCOMPARE(shownNames(), (QStringList{"бригада 2", "Иванов И.И.", "Петров П.П."}));
    }

    // The group and the days the controls choose are the filter's, and a reading takes them from
    // there, not from the controls.
    void theProxyHoldsTheChoice()
    {
        openResults();
        openSummary();
        QTRY_VERIFY(!summaryWindow()->isReading());
        QCOMPARE(filter()->group(), std::nullopt);
        QVERIFY(!filter()->daysChosen());
        QCOMPARE(filter()->firstDay(), QDate(2026, 12, 14));
        QCOMPARE(filter()->lastDay(), QDate(2026, 12, 15));

        control<QComboBox>("GroupCombo")->setCurrentIndex(2);
        QCOMPARE(filter()->group(), std::optional<QString>(QStringLiteral("ИКМ-21")));
        clickDaysCheck();
        QVERIFY(filter()->daysChosen());
        control<QDateEdit>("ToDateEdit")->setDate(QDate(2026, 12, 14));
        QCOMPARE(filter()->lastDay(), QDate(2026, 12, 14));
        // A first day after the last moves the last along.
        control<QDateEdit>("FromDateEdit")->setDate(QDate(2026, 12, 15));
        QCOMPARE(filter()->firstDay(), QDate(2026, 12, 15));
        QCOMPARE(filter()->lastDay(), QDate(2026, 12, 15));
        QCOMPARE(shownNames(), (QStringList{"Иванов И.И.", "Петров П.П."}));

        filter()->setGroup(QStringLiteral("ИКМ-9"));
        filter()->setDays(QDate(2026, 12, 14), QDate(2026, 12, 15));
        clickRefresh();
        QCOMPARE(shownNames(), QStringList{"бригада 2"});
        QCOMPARE(control<QComboBox>("GroupCombo")->currentText(), QStringLiteral("ИКМ-9"));
        QCOMPARE(control<QLabel>("CountsLabel")->text(),
                 QStringLiteral("Показано попыток: 1; сдали: 0, не сдали: 1, не завершили: 0"));
    }

    // Closing the summary leaves the results window; leaving the results window takes the summary.
    void closesWithTheResultsWindow()
    {
        openResults();
        openSummary();
        QTest::mouseClick(control<QPushButton>("ExitButton"), Qt::LeftButton);
        QVERIFY(summaryWindow()->isHidden());
        QVERIFY(windows::resultsWindow()->isVisible());
        QVERIFY(windows::mainMenu()->isHidden());
        openSummary();
        QVERIFY(summaryWindow()->isVisible());
        QTest::mouseClick(testui::resultsExitButton(), Qt::LeftButton);
        QVERIFY(summaryWindow()->isHidden());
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
        openSummary();
        SummaryWindow *summary = summaryWindow();
        QTRY_VERIFY(!summary->isReading());
        QCOMPARE(shownNames().size(), 2);
        QHeaderView *header = control<QTableView>("Table1")->horizontalHeader();
        QVERIFY(header->sectionViewportPosition(reportsummary::ResultColumn) +
                    header->sectionSize(reportsummary::ResultColumn) / 2 <
                control<QTableView>("Table1")->viewport()->width());
        const QModelIndex cell = control<QTableView>("Table1")->model()->index(1, reportsummary::NameColumn);
        QCOMPARE(cell.data().toString(), name);
        QCOMPARE(cell.data(Qt::ToolTipRole).toString().remove(u'\n'), name);
        // An ordinary name has no tooltip to show.
        QVERIFY(control<QTableView>("Table1")
                    ->model()
                    ->index(0, reportsummary::NameColumn)
                    .data(Qt::ToolTipRole)
                    .isNull());
    }

    // A folder without a report says so under an empty table.
    void noReport()
    {
        QFile::remove(f->path(QStringLiteral("test.ikm")));
        QFile::remove(f->path(QStringLiteral("test_old.ikm")));
        openSummary();
        QTRY_VERIFY(!summaryWindow()->isReading());
        QCOMPARE(shownNames(), QStringList());
        QCOMPARE(control<QLabel>("CountsLabel")->text(),
                 QStringLiteral("Показано попыток: 0; сдали: 0, не сдали: 0, не завершили: 0"));
        QCOMPARE(control<QPlainTextEdit>("ProblemsMemo")->toPlainText(),
                 QDir::toNativeSeparators(QDir::currentPath()) +
                     QStringLiteral(": в папке нет отчета о тестировании (test.ikm или test_old.ikm)"));
    }
};

IKM_TEST(SummaryWindowTest)
#include "tst_summarywindow.moc"
