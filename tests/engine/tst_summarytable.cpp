// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The class summary as the teacher's table: sorted by every column, filtered by group and days,
// counted, written as CSV, its problems told as the tool tells them.

#include "testregistry.h"

#include "quiz/engine/summarytable.h"

#include <QDir>
#include <QTest>

using reportsummary::Attempt;
using reportsummary::Outcome;
using reportsummary::Problem;

namespace
{

// The date is parsed from the same text that is shown, so the two cannot disagree. A text such as
// "вчера" gives an invalid dateTime, which is how an undated attempt is made. With H the hour may
// have one digit, as in "9:00:00".
Attempt attempt(const char *when, const char *group, const char *name, Outcome outcome, int score = 0,
                int asked = 0)
{
    Attempt a;
    a.when = QString::fromUtf8(when);
    a.dateTime = QDateTime::fromString(a.when, QStringLiteral("dd.MM.yyyy H:mm:ss"));
    a.group = QString::fromUtf8(group);
    a.name = QString::fromUtf8(name);
    a.outcome = outcome;
    a.score = score;
    a.asked = asked;
    return a;
}

// Two groups over two days, in the order the summary reads them: oldest first, the record whose
// date cannot be read last.
QList<Attempt> day()
{
    // The values are picked so that wrong orders show: "ИКМ-21" comes before "ИКМ-9" and "10"
    // before "9" as text, but not as numbers, and one name begins with a small letter. Other tests
    // rely on the places: row 1 is graded, row 3 is unfinished.
    return {attempt("14.12.2026 10:00:00", "ИКМ-21", "Яковлев Я.Я.", Outcome::Passed, 4, 5),
            attempt("14.12.2026 11:30:00", "ИКМ-9", "бригада 2", Outcome::Failed, 2, 5),
            attempt("15.12.2026 9:00:00", "ИКМ-21", "Иванов И.И.", Outcome::Passed, 10, 10),
            attempt("15.12.2026 9:10:00", "ИКМ-21", "=HYPERLINK(\"x\")", Outcome::Unfinished),
            attempt("вчера", "ИКМ-9", "Орлов О.О.", Outcome::Failed, 9, 10)};
}

// The names alone stand for the attempts in the expected lists, which works because no name occurs
// twice in a list.
QStringList names(const QList<Attempt> &attempts)
{
    QStringList names;
    for (const Attempt &a : attempts)
        names << a.name;
    return names;
}

// A model holding day() with the filter on top. The filter keeps a pointer to the model, so the
// model is declared first and is destroyed last.
struct Table {
    SummaryModel model;
    SummaryFilter filter;
    Table()
    {
        model.setAttempts(day());
        filter.setSourceModel(&model);
    }
};

} // namespace

// Every test builds its own model and filter, so a sort order, group or days set in one row do not
// reach the next.
class SummaryTableTest : public QObject
{
    Q_OBJECT
private slots:
    void sortsByEveryColumn_data()
    {
        // Column and order travel as int and are cast back in the test, so the enums need no
        // registration as Qt metatypes.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("names");
        const QString hyperlink = QStringLiteral("=HYPERLINK(\"x\")");
        QTest::newRow("date, unreadable last")
            << int(reportsummary::WhenColumn) << int(Qt::AscendingOrder)
            << QStringList{"Яковлев Я.Я.", "бригада 2", "Иванов И.И.", hyperlink, "Орлов О.О."};
        // By value 9 comes before 21. Inside a group the order is by time with the undated last:
        // Орлов after "бригада 2", though both are in ИКМ-9.
        QTest::newRow("group, numbers by value, each group in time")
            << int(reportsummary::GroupColumn) << int(Qt::AscendingOrder)
            << QStringList{"бригада 2", "Орлов О.О.", "Яковлев Я.Я.", "Иванов И.И.", hyperlink};
        // Where a name that begins with a sign goes is the system's collation's (ICU puts signs
        // first; Windows' passes over them): only the order of the letters is the program's own.
        QTest::newRow("name, alphabet without regard to case")
            << int(reportsummary::NameColumn) << int(Qt::AscendingOrder)
            << QStringList{hyperlink, "бригада 2", "Иванов И.И.", "Орлов О.О.", "Яковлев Я.Я."};
        // As text 10 would stand before 2. The unfinished attempt holds a score of 0 but is placed
        // as having none, below every graded one.
        QTest::newRow("score as a number, unfinished lowest")
            << int(reportsummary::ScoreColumn) << int(Qt::AscendingOrder)
            << QStringList{hyperlink, "бригада 2", "Яковлев Я.Я.", "Орлов О.О.", "Иванов И.И."};
        QTest::newRow("score descending")
            << int(reportsummary::ScoreColumn) << int(Qt::DescendingOrder)
            << QStringList{"Иванов И.И.", "Орлов О.О.", "Яковлев Я.Я.", "бригада 2", hyperlink};
        // Equal numbers keep the order of time: Яковлев before "бригада 2" at 5 questions, Иванов
        // before the undated Орлов at 10.
        QTest::newRow("questions") << int(reportsummary::AskedColumn) << int(Qt::AscendingOrder)
                                   << QStringList{hyperlink, "Яковлев Я.Я.", "бригада 2", "Иванов И.И.",
                                                  "Орлов О.О."};
        // This is an order of meaning, not of the words shown: by alphabet "не завершен" and "не
        // сдан" would come before "сдан".
        QTest::newRow("result: passed, failed, unfinished")
            << int(reportsummary::ResultColumn) << int(Qt::AscendingOrder)
            << QStringList{"Яковлев Я.Я.", "Иванов И.И.", "бригада 2", "Орлов О.О.", hyperlink};
    }
    void sortsByEveryColumn()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, names);
        Table t;
        t.filter.sort(column, Qt::SortOrder(order));
        // The :: is needed because QFETCH has made a local variable called names, which hides the
        // function.
        const QStringList shown = ::names(t.filter.shownAttempts());
        QStringList compared = shown;
#ifdef Q_OS_WIN
        // The name with the sign is taken out of both lists, so the others are still compared in
        // order. The full list in shown stays as it was for the check of the rows below.
        if (column == reportsummary::NameColumn) {
            compared.removeAll(QStringLiteral("=HYPERLINK(\"x\")"));
            names.removeAll(QStringLiteral("=HYPERLINK(\"x\")"));
        }
#endif
        QCOMPARE(compared, names);
        // What the cells show must follow the same order as shownAttempts(); the two are read in
        // different ways and could drift apart.
        for (int row = 0; row < shown.size(); ++row)
            QCOMPARE(t.filter.index(row, reportsummary::NameColumn).data().toString(), shown[row]);
    }

    void filtersAndCounts_data()
    {
        QTest::addColumn<QString>("group"); // "*" for every group
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("counts"); // attempts, passed, failed, unfinished
        // Days that are not valid dates set no bound: even with the days chosen, all five attempts
        // are shown, the undated one among them.
        QTest::newRow("everything") << "*" << QDate() << QDate()
                                    << QStringList{"Яковлев Я.Я.", "бригада 2", "Иванов И.И.",
                                                   "=HYPERLINK(\"x\")", "Орлов О.О."}
                                    << QList<int>{5, 2, 2, 1};
        QTest::newRow("one group") << "ИКМ-21" << QDate() << QDate()
                                   << QStringList{"Яковлев Я.Я.", "Иванов И.И.", "=HYPERLINK(\"x\")"}
                                   << QList<int>{3, 2, 0, 1};
        // Once a real day bounds the list, an attempt without a readable date can be in no span,
        // so Орлов drops out.
        QTest::newRow("one day leaves out the undated")
            << "*" << QDate(2026, 12, 15) << QDate(2026, 12, 15)
            << QStringList{"Иванов И.И.", "=HYPERLINK(\"x\")"} << QList<int>{2, 1, 0, 1};
        // Both ends of the span count. Of the two attempts in ИКМ-9 the one on the 14th is shown,
        // and the undated one falls to the days, not to the group.
        QTest::newRow("group and day") << "ИКМ-9" << QDate(2026, 12, 14) << QDate(2026, 12, 15)
                                       << QStringList{"бригада 2"} << QList<int>{1, 0, 1, 0};
        QTest::newRow("days without attempts")
            << "*" << QDate(2026, 12, 16) << QDate(2026, 12, 20) << QStringList{} << QList<int>{0, 0, 0, 0};
        // "ИКМ-2" is the beginning of "ИКМ-21", so a filter that matched a part of the name would
        // wrongly show three attempts.
        QTest::newRow("a group nobody is in")
            << "ИКМ-2" << QDate() << QDate() << QStringList{} << QList<int>{0, 0, 0, 0};
    }
    void filtersAndCounts()
    {
        QFETCH(QString, group);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, counts);
        Table t;
        // Every group is nullopt and not an empty string, because an empty string is a group of
        // its own: the attempts that have none.
        t.filter.setGroup(group == QLatin1String("*") ? std::nullopt : std::optional<QString>(group));
        t.filter.setDays(first, last);
        t.filter.setDaysChosen(true);
        QCOMPARE(::names(t.filter.shownAttempts()), names);
        QCOMPARE(t.filter.rowCount(), names.size());
        const SummaryFilter::Counts c = t.filter.counts();
        // The extra brackets keep the commas in the braces from being read as separate arguments
        // of the macro.
        QCOMPARE((QList<int>{c.attempts, c.passed, c.failed, c.unfinished}), counts);
    }

    // The days set are the filter's whether or not only they are shown: turned off and on again,
    // the same days are shown.
    void daysKeptWhileEveryDayShown()
    {
        Table t;
        t.filter.setDays(QDate(2026, 12, 15), QDate(2026, 12, 15));
        // Setting the days alone hides nothing; they take effect when setDaysChosen(true) is
        // called.
        QCOMPARE(t.filter.rowCount(), 5);
        t.filter.setDaysChosen(true);
        QCOMPARE(::names(t.filter.shownAttempts()), (QStringList{"Иванов И.И.", "=HYPERLINK(\"x\")"}));
        t.filter.setDaysChosen(false);
        QCOMPARE(t.filter.rowCount(), 5);
        QCOMPARE(t.filter.firstDay(), QDate(2026, 12, 15));
        QCOMPARE(t.filter.lastDay(), QDate(2026, 12, 15));
        // The days are changed while every day is shown. Turning the choice on must use the new
        // ones and not those of the time before.
        t.filter.setDays(QDate(2026, 12, 14), QDate(2026, 12, 14));
        t.filter.setDaysChosen(true);
        QCOMPARE(::names(t.filter.shownAttempts()), (QStringList{"Яковлев Я.Я.", "бригада 2"}));
    }

    // The report read again: the model takes the new attempts, the filter keeps its group while
    // the report still has it, and its days.
    void groupAfterAnotherReport_data()
    {
        QTest::addColumn<QString>("chosen"); // "*" for every group
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("still there") << "ИКМ-21"
                                     << "ИКМ-21" << QStringList{"Иванов И.И.", "Петров П.П."};
        QTest::newRow("gone: every group")
            << "ИКМ-9"
            << "*" << QStringList{"Иванов И.И.", "Петров П.П.", "Сидоров С.С."};
        QTest::newRow("every group stays every group")
            << "*"
            << "*" << QStringList{"Иванов И.И.", "Петров П.П.", "Сидоров С.С."};
        // The empty group is chosen before the model has such an attempt. It stays, because the
        // new report has one by the time dropVanishedGroup looks, and it must not turn into every
        // group.
        QTest::newRow("the attempts without a group") << ""
                                                      << "" << QStringList{"Сидоров С.С."};
    }
    void groupAfterAnotherReport()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, kept);
        QFETCH(QStringList, names);
        const auto group = [](const QString &g) {
            return g == QLatin1String("*") ? std::nullopt : std::optional<QString>(g);
        };
        Table t;
        t.filter.setGroup(group(chosen));
        t.filter.setDays(QDate(2026, 12, 15), QDate(2026, 12, 16));
        t.filter.setDaysChosen(true);
        // The attempt of the 17th lies outside the days set above, so its absence from every
        // expected list shows that the days outlive the new report.
        t.model.setAttempts({attempt("15.12.2026 9:00:00", "ИКМ-21", "Иванов И.И.", Outcome::Passed, 10, 10),
                             attempt("16.12.2026 9:00:00", "ИКМ-21", "Петров П.П.", Outcome::Passed, 9, 10),
                             attempt("16.12.2026 9:30:00", "", "Сидоров С.С.", Outcome::Unfinished),
                             attempt("17.12.2026 9:00:00", "ИКМ-21", "Орлов О.О.", Outcome::Passed, 8, 10)});
        // Called after setAttempts, since the chosen group is checked against the groups the model
        // has now. Called earlier, it would compare with the old report and keep ИКМ-9.
        t.filter.dropVanishedGroup();
        QCOMPARE(t.filter.group(), group(kept));
        QCOMPARE(::names(t.filter.shownAttempts()), names);
    }

    void groupsAndDays()
    {
        Table t;
        // Each group is listed once, by the value of its number.
        QCOMPARE(t.model.groups(), (QStringList{"ИКМ-9", "ИКМ-21"}));
        QCOMPARE(t.model.firstDay(), QDate(2026, 12, 14));
        // The last attempt in the list has no readable date; it is passed over, so the last day is
        // that of the latest dated attempt.
        QCOMPARE(t.model.lastDay(), QDate(2026, 12, 15));
        SummaryModel empty;
        QVERIFY(empty.groups().isEmpty());
        // A model without attempts has no first day, and says so with an invalid date.
        QVERIFY(!empty.firstDay().isValid());
    }

    // The table's texts: the header and the outcomes as the CSV has them, numbers only when graded.
    void displayTexts()
    {
        Table t;
        QStringList header;
        for (int c = 0; c < t.model.columnCount(); ++c)
            header << t.model.headerData(c, Qt::Horizontal).toString();
        QCOMPARE(header, (QStringList{"Дата и время", "Группа", "Фамилия", "Баллы", "Вопросов", "Итог"}));
        QStringList row;
        QStringList unfinished;
        // Row 1 is graded and row 3 unfinished. The score and the number of questions in row 3 are
        // 0 in the attempt but must show as empty cells, so that they do not read as a result of
        // zero.
        for (int c = 0; c < t.model.columnCount(); ++c) {
            row << t.model.index(1, c).data().toString();
            unfinished << t.model.index(3, c).data().toString();
        }
        QCOMPARE(row, (QStringList{"14.12.2026 11:30:00", "ИКМ-9", "бригада 2", "2", "5", "не сдан"}));
        QCOMPARE(unfinished,
                 (QStringList{"15.12.2026 9:10:00", "ИКМ-21", "=HYPERLINK(\"x\")", "", "", "не завершен"}));
    }

    // The fixed Russian header, the dialect, a student's formula made inert.
    void csvFile()
    {
        QList<Attempt> attempts = day();
        // A group that begins with a sign and holds the separator needs both treatments at once:
        // an apostrophe in front, then quotes around the whole, giving "'-ИКМ;9".
        attempts[1].group = QStringLiteral("-ИКМ;9");
        // The file begins with the UTF-8 byte order mark, by which spreadsheets know the encoding;
        // fields are parted by semicolons and lines end in CR LF. A quote inside a field is
        // doubled and the field quoted. The three semicolons after the HYPERLINK name enclose the
        // empty score and number of questions.
        const QByteArray expected = QByteArray("\xEF\xBB\xBF") +
                                    QStringLiteral("Дата и время;Группа;Фамилия;Баллы;Вопросов;Итог\r\n"
                                                   "14.12.2026 10:00:00;ИКМ-21;Яковлев Я.Я.;4;5;сдан\r\n"
                                                   "14.12.2026 11:30:00;\"'-ИКМ;9\";бригада 2;2;5;не сдан\r\n"
                                                   "15.12.2026 9:00:00;ИКМ-21;Иванов И.И.;10;10;сдан\r\n"
                                                   "15.12.2026 9:10:00;ИКМ-21;\"'=HYPERLINK(\"\"x\"\")\";;;"
                                                   "не завершен\r\n"
                                                   "вчера;ИКМ-9;Орлов О.О.;9;10;не сдан\r\n")
                                        .toUtf8();
        QCOMPARE(reportsummary::csv(attempts), expected);
        // No attempts still give the mark and the header line, not an empty file.
        QCOMPARE(reportsummary::csv({}),
                 QByteArray("\xEF\xBB\xBF") +
                     QStringLiteral("Дата и время;Группа;Фамилия;Баллы;Вопросов;Итог\r\n").toUtf8());
    }

    void problemLines_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing") << int(Problem::Kind::Missing) << 0 << 0 << ""
                                 << "/r/test.ikm: нет такого файла или папки";
        // A system message that the program knows is told in Russian; in the next row an unknown
        // one is passed on as it is.
        QTest::newRow("unreadable, a reason the program knows")
            << int(Problem::Kind::Unreadable) << 0 << 0 << "Permission denied"
            << "/r/test.ikm: не удается прочитать: нет доступа к файлу";
        QTest::newRow("unreadable, a reason told already")
            << int(Problem::Kind::Unreadable) << 0 << 0 << "сбой сети"
            << "/r/test.ikm: не удается прочитать: сбой сети";
        QTest::newRow("cut short") << int(Problem::Kind::OpeningCutShort) << 12 << 0 << ""
                                   << "/r/test.ikm:12: оборванная запись: нет даты, группы или фамилии, либо "
                                      "они испорчены; запись пропущена";
        // The number is the question at which the body breaks off, 4, and not a count of lines;
        // the line is put after the file name.
        QTest::newRow("body cut short") << int(Problem::Kind::BodyCutShort) << 30 << 4 << ""
                                        << "/r/test.ikm:30: вопросы этой оценки обрываются на вопросе 4; "
                                           "результат учтен";
        QTest::newRow("1 foreign line") << int(Problem::Kind::ForeignLines) << 3 << 1 << ""
                                        << "/r/test.ikm:3: 1 строка вне записей пропущена";
        QTest::newRow("3 foreign lines") << int(Problem::Kind::ForeignLines) << 3 << 3 << ""
                                         << "/r/test.ikm:3: 3 строки вне записей пропущены";
        // The numbers below try the Russian plural. The last two digits decide first: 11 to 14
        // take "строк ... пропущено", so 114 goes with 14. Otherwise the last digit does: 104 and
        // 22 take "строки ... пропущены", as 3 does. A rule by the last digit alone would get 12,
        // 14 and 114 wrong.
        QTest::newRow("11 foreign lines") << int(Problem::Kind::ForeignLines) << 3 << 11 << ""
                                          << "/r/test.ikm:3: 11 строк вне записей пропущено";
        QTest::newRow("12 foreign lines") << int(Problem::Kind::ForeignLines) << 3 << 12 << ""
                                          << "/r/test.ikm:3: 12 строк вне записей пропущено";
        QTest::newRow("14 foreign lines") << int(Problem::Kind::ForeignLines) << 3 << 14 << ""
                                          << "/r/test.ikm:3: 14 строк вне записей пропущено";
        QTest::newRow("104 foreign lines") << int(Problem::Kind::ForeignLines) << 3 << 104 << ""
                                           << "/r/test.ikm:3: 104 строки вне записей пропущены";
        QTest::newRow("114 foreign lines") << int(Problem::Kind::ForeignLines) << 3 << 114 << ""
                                           << "/r/test.ikm:3: 114 строк вне записей пропущено";
        QTest::newRow("22 foreign lines") << int(Problem::Kind::ForeignLines) << 3 << 22 << ""
                                          << "/r/test.ikm:3: 22 строки вне записей пропущены";
        QTest::newRow("bad date") << int(Problem::Kind::BadDateTime) << 5 << 0 << ""
                                  << "/r/test.ikm:5: дату и время записи не удается прочитать; запись "
                                     "выведена последней";
    }
    void problemLines()
    {
        QFETCH(int, kind);
        QFETCH(int, line);
        QFETCH(int, number);
        QFETCH(QString, detail);
        QFETCH(QString, text);
        // The members are filled by position: kind, file, line, number, detail. Line and number
        // are both int, so swapping them would compile and just give wrong texts.
        const Problem p{Problem::Kind(kind), QStringLiteral("/r/test.ikm"), line, number, detail};
        // The line names the file as the system writes paths.
        QCOMPARE(reportsummary::problemLine(p), QDir::toNativeSeparators(text.left(11)) + text.mid(11));
    }
};

IKM_TEST(SummaryTableTest)
#include "tst_summarytable.moc"
