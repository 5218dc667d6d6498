// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The class summary's lab work: the last hand-in of each student in the attempts' place, for the
// group and days chosen, counted and saved after the attempts; a report without lab work shows and
// saves as it always did.

#include "reportopening.h"
#include "testregistry.h"

#include "quiz/engine/cp1251text.h"
#include "quiz/summarywindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// A grading of one question in five lines. The answer line is the same for both outcomes, so the
// summary can tell passed from failed only by the heading.
QStringList graded(bool passed)
{
    return {passed ? QStringLiteral("Тест успешно пройден с отметкой 1 балл из 1 возможных!")
                   : QStringLiteral("Тест не пройден! Отметка 0 баллов из 1 возможного!"),
            QString(), QStringLiteral("Вопрос №1"), QStringLiteral("Текст"),
            QStringLiteral("Дан ответ 1       Правильный ответ 1")};
}

// A lab record written out as the class's report holds it.
QStringList lab(const char *when, const char *group, const char *name, const char *right)
{
    // The first three lines of reportOpening give way to a separator of 68 "=" between empty
    // lines; the rest, with the date, group and name, is kept. Variant, level and code are fixed,
    // so records differ only in the arguments.
    return QStringList{QString(), QString(68, u'='), QString()} + reportOpening(when, group, name).mid(3) +
           QStringList{QStringLiteral("Лабораторная работа сдана: вариант 7, уровень 171 у.е."),
                       QStringLiteral("Кодовая комбинация ручного расчета: 11000101"),
                       QStringLiteral("Верно полей ручного расчета: ") + QString::fromUtf8(right)};
}

// A missing control stops the run with its name, so callers use the result without a null check.
template <class Control> Control *control(const QWidget &window, const char *name)
{
    auto *found = window.findChild<Control *>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

// Reads the model the table shows, so the rows come filtered and in the order on screen.
QStringList column(const QTableView *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        texts << table->model()->index(row, column).data().toString();
    return texts;
}

// Opened without the Text flag, so the line ends and the leading mark are compared as written. A
// file that can't be opened gives an empty array, which fails the comparison.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Both tests write a report to dir, let a SummaryWindow read it without the results window, and
// compare the labels, tables and saved bytes. The folder is shared by the tests, so each one
// writes its report anew before reading.
class SummaryLabsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Truncating drops the records of the test before. The file is closed as the function returns,
    // so the reading that follows finds it whole.
    void writeReport(const QStringList &lines)
    {
        QFile file(dir.filePath(QStringLiteral("test.ikm")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(cp1251::joinLines(lines));
    }

private slots:
    void labWorkInTheAttemptsPlace()
    {
        // Two attempts and three hand-ins. Иванов hands in twice, 3 of 5 at 9:20 and 5 of 5 at
        // 9:40, with Петров's between them.
        writeReport(reportOpening("15.12.2026 9:00:00", "ИКМ-21", "Иванов И.И.") + graded(true) +
                    lab("15.12.2026 9:20:00", "ИКМ-21", "Иванов И.И.", "3 из 5") +
                    reportOpening("15.12.2026 9:10:00", "ИКМ-9", "Петров П.П.") + graded(false) +
                    lab("15.12.2026 9:30:00", "ИКМ-9", "Петров П.П.", "5 из 5") +
                    lab("15.12.2026 9:40:00", "ИКМ-21", "Иванов И.И.", "5 из 5"));
        SummaryWindow window;
        window.readReport(dir.path());
        // readReport may return before the reading is done; events run here until it is.
        QTRY_VERIFY(!window.isReading());
        auto *counts = control<QLabel>(window, "CountsLabel");
        // Three hand-ins by two students count as 2, since only the last of each is taken.
        QCOMPARE(
            counts->text(),
            QStringLiteral("Показано попыток: 2; сдали: 1, не сдали: 1, не завершили: 0; лаб. работ: 2"));

        // Needed for the isVisible checks: a child of a hidden window never counts as visible.
        window.show();
        control<QCheckBox>(window, "LabCheck")->click();
        auto *labs = control<QTableView>(window, "LabTable");
        QVERIFY(labs->isVisible());
        QVERIFY(!control<QTableView>(window, "Table1")->isVisible());
        QCOMPARE(labs->geometry(), control<QTableView>(window, "Table1")->geometry());
        // Петров comes first: the rows follow the hand-in kept, 9:30 before 9:40, and not Иванов's
        // first at 9:20.
        QCOMPARE(column(labs, 2), (QStringList{"Петров П.П.", "Иванов И.И."}));
        QCOMPARE(column(labs, 6), (QStringList{"5 из 5", "5 из 5"}));
        // Column 7 still counts the hand-ins replaced: Иванов's one row says 2.
        QCOMPARE(column(labs, 7), (QStringList{"1", "2"}));
        QCOMPARE(counts->text(), QStringLiteral("Показано работ: 2; весь ручной расчет верен: 2"));

        // One group: the attempts and the lab work alike.
        auto *groups = control<QComboBox>(window, "GroupCombo");
        // Found by its text, so the test does not depend on the order of the groups.
        groups->setCurrentIndex(groups->findText(QStringLiteral("ИКМ-21")));
        QCOMPARE(column(labs, 2), QStringList{"Иванов И.И."});
        QCOMPARE(counts->text(), QStringLiteral("Показано работ: 1; весь ручной расчет верен: 1"));

        const QString saved = dir.filePath(QStringLiteral("сводка.csv"));
        // Saved while the lab work is shown, yet the attempts are written first, then an empty
        // line and the lab work, both for the chosen group only. "5 из 5" is split into two
        // fields, and the last field is the 2 hand-ins.
        window.saveCsv(saved);
        QCOMPARE(fileBytes(saved),
                 QByteArray("\xEF\xBB\xBF") +
                     QStringLiteral("Дата и время;Группа;Фамилия;Баллы;Вопросов;Итог\r\n"
                                    "15.12.2026 9:00:00;ИКМ-21;Иванов И.И.;1;1;сдан\r\n"
                                    "\r\n"
                                    "Дата и время сдачи;Группа;Фамилия, инициалы;Вариант;Уровень, у.е.;"
                                    "Кодовая комбинация;Верно полей;Всего полей;Сдано раз\r\n"
                                    "15.12.2026 9:40:00;ИКМ-21;Иванов И.И.;7;171;11000101;5;5;2\r\n")
                         .toUtf8());

        // Back to the attempts with the group still chosen: one of the two attempts and one of the
        // two students' lab work remain.
        control<QCheckBox>(window, "LabCheck")->click();
        QVERIFY(control<QTableView>(window, "Table1")->isVisible());
        QCOMPARE(
            counts->text(),
            QStringLiteral("Показано попыток: 1; сдали: 1, не сдали: 0, не завершили: 0; лаб. работ: 1"));
    }

    void aReportWithoutLabWorkAsBefore()
    {
        writeReport(reportOpening("15.12.2026 9:00:00", "ИКМ-21", "Иванов И.И.") + graded(true));
        SummaryWindow window;
        window.readReport(dir.path());
        QTRY_VERIFY(!window.isReading());
        // With no lab work the count's last part is absent, not shown as 0.
        QCOMPARE(control<QLabel>(window, "CountsLabel")->text(),
                 QStringLiteral("Показано попыток: 1; сдали: 1, не сдали: 0, не завершили: 0"));
        const QString saved = dir.filePath(QStringLiteral("сводка.csv"));
        window.saveCsv(saved);
        // The exact bytes prove that neither the empty line nor the second heading is written.
        QCOMPARE(fileBytes(saved), QByteArray("\xEF\xBB\xBF") +
                                       QStringLiteral("Дата и время;Группа;Фамилия;Баллы;Вопросов;Итог\r\n"
                                                      "15.12.2026 9:00:00;ИКМ-21;Иванов И.И.;1;1;сдан\r\n")
                                           .toUtf8());
    }
};

IKM_TEST(SummaryLabsTest)

#include "tst_summarylabs.moc"
