// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's summary read back from reports as the test window writes them, and from
// damaged ones.

#include "dbfixture.h"
#include "testregistry.h"

#include "quiz/engine/cp1251text.h"
#include "quiz/engine/reportsummary.h"

#include "quiz/engine/reportlock.h"

#include <QLockFile>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using reportsummary::Outcome;
using reportsummary::Problem;

namespace
{

QStringList opening(const QString &when, const QString &name, const QString &group = QStringLiteral("ИКМ-21"))
{
    return {QString(),
            QString(68, u'#'),
            QString(),
            when,
            QString(),
            QStringLiteral("Учебная группа: ") + group,
            QStringLiteral("Фамилия, инициалы /или номер бригады/: ") + name};
}

// The result line `result` of a grading and a body that holds `written` questions.
QStringList graded(const QString &result, int written)
{
    QStringList lines{result};
    for (int k = 1; k <= written; ++k)
        lines << QString() << QStringLiteral("Вопрос №%1").arg(k) << QStringLiteral("Какой сегмент?")
              << QStringLiteral("1) первый") << QStringLiteral("2) второй")
              << QStringLiteral("Дан ответ 2       Правильный ответ 1");
    return lines;
}

// A grading of `asked` questions whose body holds `written` of them.
QStringList grading(bool passed, int score, int asked, int written = -1)
{
    // The result line is made from score and asked, the body from written, where -1 means as many
    // as asked. So grading(false, 1, 3, 2) claims 3 questions and holds 2, which is how a body
    // that breaks off is made. The brackets around the choice let both arg calls fill whichever
    // text was chosen.
    return graded((passed ? QStringLiteral("Тест успешно пройден с отметкой %1 баллов из %2 возможных!")
                          : QStringLiteral("Тест не пройден! Отметка %1 баллов из %2 возможных!"))
                      .arg(score)
                      .arg(asked),
                  written < 0 ? asked : written);
}

// A lab record as the hand-in writes it, written out here so that the reader is checked against the
// format and not against the writer.
QStringList labRecord(const QString &when, const QString &name,
                      const QString &tail = QStringLiteral("4 из 5"),
                      const QString &group = QStringLiteral("ИКМ-21"))
{
    // Ten lines, the first seven laid out as in opening() but with = signs in the rule. The tail
    // goes on the tenth line, so a test can spoil the count alone, as with "6 из 5", and leave the
    // rest of the record well formed.
    return {QString(),
            QString(68, u'='),
            QString(),
            when,
            QString(),
            QStringLiteral("Учебная группа: ") + group,
            QStringLiteral("Фамилия, инициалы /или номер бригады/: ") + name,
            QStringLiteral("Лабораторная работа сдана: вариант 7, уровень -171,5 у.е."),
            QStringLiteral("Кодовая комбинация ручного расчета: 01000101"),
            QStringLiteral("Верно полей ручного расчета: ") + tail};
}

// The first arg puts three strings into %1 to %3 in one pass; each later call fills the lowest
// number left, so the calls must stay in the order of the places. A record comes out as
// "15.12.2026 9:40:00|ИКМ-21|A|7|-171,5|01000101|4/5 x2", the last figure being the student's
// number of hand-ins.
QString shown(const reportsummary::LabRecord &l)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7/%8 x%9")
        .arg(l.when, l.group, l.name)
        .arg(l.variant)
        .arg(l.level, l.codeWord)
        .arg(l.right)
        .arg(l.fields)
        .arg(l.submissions);
}

// The score is left out of an unfinished attempt, which has no grading to take it from:
// "...|A|unfinished" beside "...|A|passed 4/5".
QString shown(const reportsummary::Attempt &a)
{
    const char *outcome = a.outcome == Outcome::Passed   ? "passed"
                          : a.outcome == Outcome::Failed ? "failed"
                                                         : "unfinished";
    QString s = a.when + u'|' + a.group + u'|' + a.name + u'|' + QLatin1String(outcome);
    if (a.outcome != Outcome::Unfinished)
        s += QStringLiteral(" %1/%2").arg(a.score).arg(a.asked);
    return s;
}

// Text in the form kind@line#number, as in "body short@8#3". A line or a number of zero is left
// out, so a problem of a file as a whole reads as its bare kind, "missing". The file name is not
// in the text; tests that care about it compare it on its own.
QString shown(const Problem &p)
{
    // Indexed by the value of the kind, so the names must stand in the order of Problem::Kind. A
    // kind added or moved there has to be added or moved here, or the tests will show wrong names
    // or read past the end.
    static const char *const kinds[] = {"missing",       "unreadable",    "no report",
                                        "not a report",  "opening short", "body short",
                                        "foreign lines", "bad date",      "damaged"};
    QString s = QLatin1String(kinds[int(p.kind)]);
    if (p.line > 0)
        s += QStringLiteral("@%1").arg(p.line);
    if (p.number > 0)
        s += QStringLiteral("#%1").arg(p.number);
    return s;
}

} // namespace

// Qt Test runs each private slot as a test, and one that has a partner ending in _data once for
// each row the partner adds. Every run builds its own Summary, so no row sees the records of
// another.
class ReportSummaryTest : public QObject
{
    Q_OBJECT
private slots:
    void oneReport_data()
    {
        // The test fetches columns by these names and types, so a change here needs the same
        // change in its QFETCH lines. In the rows + binds tighter than <<, which makes lists
        // joined by + one cell.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("attempts");
        QTest::addColumn<QStringList>("problems");

        // The earliest record stands last in the file, so the expected list shows an order by date
        // and not by place.
        QTest::newRow("passed, failed and unfinished, oldest first")
            << opening("15.12.2026 9:05:07", "Иванов И.И.") + grading(true, 4, 5) +
                   opening("15.12.2026 9:10:00", "Петров П.П.") + grading(false, 2, 5) +
                   opening("15.12.2026 8:59:59", "Сидоров С.С.")
            << QStringList{"15.12.2026 8:59:59|ИКМ-21|Сидоров С.С.|unfinished",
                           "15.12.2026 9:05:07|ИКМ-21|Иванов И.И.|passed 4/5",
                           "15.12.2026 9:10:00|ИКМ-21|Петров П.П.|failed 2/5"}
            << QStringList();
        // Four openings make two attempts: each result stands under the second copy of its
        // opening, with the other student's lines in between, and must still find the attempt
        // begun above.
        QTest::newRow("a copy of the opening lines is the same attempt")
            << opening("15.12.2026 9:05:07", "A") + opening("15.12.2026 9:05:09", "B") +
                   opening("15.12.2026 9:05:07", "A") + grading(true, 3, 3) +
                   opening("15.12.2026 9:05:09", "B") + grading(false, 1, 3)
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|passed 3/3", "15.12.2026 9:05:09|ИКМ-21|B|failed 1/3"}
            << QStringList();
        // The second copy has no result under it. It must neither add an unfinished attempt nor
        // wipe out the 3/3 already read.
        QTest::newRow("a bare copy of the opening after the grading keeps the grade")
            << opening("15.12.2026 9:05:07", "A") + grading(true, 3, 3) + opening("15.12.2026 9:05:07", "A")
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|passed 3/3"} << QStringList();
        // The second result has no opening of its own, so it belongs to the attempt above it and
        // replaces 3/5 with 5/5.
        QTest::newRow("graded twice: the last grading counts")
            << opening("15.12.2026 9:05:07", "A") + grading(true, 3, 5) + grading(true, 5, 5)
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|passed 5/5"} << QStringList();
        QTest::newRow("record cut short after its date")
            << opening("15.12.2026 9:05:07", "A") + opening("15.12.2026 9:06:00", "B").mid(0, 4)
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|unfinished"} << QStringList{"opening short@9"};
        QTest::newRow("record cut short after its group")
            << opening("15.12.2026 9:05:07", "A") + opening("15.12.2026 9:06:00", "B").mid(0, 6)
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|unfinished"} << QStringList{"opening short@9"};
        // The rule of the next record ends the cut one. C must be read whole with its grade, and
        // none of its lines may be used to complete B.
        QTest::newRow("record cut short after its group, another after it")
            << opening("15.12.2026 9:06:00", "B").mid(0, 6) + opening("15.12.2026 9:07:00", "C") +
                   grading(true, 1, 1)
            << QStringList{"15.12.2026 9:07:00|ИКМ-21|C|passed 1/1"} << QStringList{"opening short@2"};
        QTest::newRow("questions break off")
            << opening("15.12.2026 9:05:07", "A") + grading(false, 1, 3, 2)
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|failed 1/3"} << QStringList{"body short@8#3"};
        // The five lines kept are the result, the blank, the question's heading, its text and the
        // first option. Question 1 is begun but has no answer line, so the body is told as
        // breaking off at 1.
        QTest::newRow("last question without its answer line")
            << opening("15.12.2026 9:05:07", "A") + grading(true, 1, 1).mid(0, 5)
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|passed 1/1"} << QStringList{"body short@8#1"};
        QTest::newRow("lines of no record")
            << QStringList{"что-то чужое", "", "ещё"} + opening("15.12.2026 9:05:07", "A") +
                   grading(true, 1, 1) + QStringList{"приписка"}
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|passed 1/1"}
            << QStringList{"foreign lines@1#2", "foreign lines@18#1"};
        // A result without an opening has no student to go to. A file with no record in it is told
        // once as no report, not as a row of foreign lines.
        QTest::newRow("a lone result line is no report")
            << grading(true, 1, 1).mid(0, 1) << QStringList() << QStringList{"not a report@1"};
        // The place told is the first line with text, here the second.
        QTest::newRow("not a report")
            << QStringList{"", "[about]", "developer=x"} << QStringList() << QStringList{"not a report@2"};
        // No lines at all is neither an attempt nor a problem.
        QTest::newRow("empty report") << QStringList() << QStringList() << QStringList();
        // Namesakes of one group who start in the same second write the same opening lines; each
        // result goes under a copy of them, and each opening is an attempt of its own.
        QTest::newRow("namesakes who start in the same second are two attempts")
            << opening("15.12.2026 9:05:07", "A") + opening("15.12.2026 9:05:07", "A") +
                   opening("15.12.2026 9:05:07", "A") + grading(true, 3, 3) +
                   opening("15.12.2026 9:05:07", "A") + grading(false, 1, 3)
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|passed 3/3", "15.12.2026 9:05:07|ИКМ-21|A|failed 1/3"}
            << QStringList();
        // B's opening comes between A's two gradings, so the second must go back to A by its
        // copied opening and not to the latest attempt. A keeps one entry, now with 5/5, and B
        // stays unfinished.
        QTest::newRow("graded again under a copy after another's lines")
            << opening("15.12.2026 9:05:07", "A") + grading(true, 3, 5) + opening("15.12.2026 9:06:00", "B") +
                   opening("15.12.2026 9:05:07", "A") + grading(true, 5, 5)
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|passed 5/5", "15.12.2026 9:06:00|ИКМ-21|B|unfinished"}
            << QStringList();
        // What a crash leaves (NUL bytes) and what a student types in: the line is skipped and
        // told, the records around it are read.
        QTest::newRow("NUL bytes between records")
            << opening("15.12.2026 9:05:07", "A") + grading(true, 1, 1) + QStringList{QString(4, QChar(0))} +
                   opening("15.12.2026 9:06:00", "B") + grading(false, 0, 1)
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|passed 1/1", "15.12.2026 9:06:00|ИКМ-21|B|failed 0/1"}
            << QStringList{"damaged@15#1"};
        QTest::newRow("garbage and NUL bytes in an opening")
            << opening("15.12.2026 9:05:07", "A").mid(0, 4) +
                   QStringList{QStringLiteral("\x01\x02мусор"), QStringLiteral("x") + QChar(0)} +
                   opening("15.12.2026 9:06:00", "B") + grading(false, 0, 1)
            << QStringList{"15.12.2026 9:06:00|ИКМ-21|B|failed 0/1"}
            << QStringList{"opening short@2", "foreign lines@5#1", "damaged@6#1"};
        QTest::newRow("NUL bytes in a grading's questions")
            << opening("15.12.2026 9:05:07", "A") + grading(true, 2, 2).mid(0, 4) +
                   QStringList{QString(2, QChar(0))} + opening("15.12.2026 9:06:00", "B")
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|passed 2/2", "15.12.2026 9:06:00|ИКМ-21|B|unfinished"}
            << QStringList{"body short@8#1", "damaged@12#1"};
        // A date that cannot be read does not drop the attempt: its text is shown as it was
        // written, and the record moves from first in the file to last in the list.
        QTest::newRow("unreadable date is listed last")
            << opening("вчера", "A") + opening("15.12.2026 9:05:07", "B")
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|B|unfinished", "вчера|ИКМ-21|A|unfinished"}
            << QStringList{"bad date@4"};
    }
    void oneReport()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, attempts);
        QFETCH(QStringList, problems);
        reportsummary::Summary summary;
        reportsummary::addReport(summary, QStringLiteral("test.ikm"), lines);
        // The lists are compared after finish, which must follow the last report added; the rows
        // expect the order of the finished summary.
        reportsummary::finish(summary);
        QStringList gotAttempts;
        for (const auto &a : std::as_const(summary.attempts))
            gotAttempts << shown(a);
        QStringList gotProblems;
        for (const auto &p : std::as_const(summary.problems)) {
            gotProblems << shown(p);
            // shown() leaves the file out, so it is checked here: each problem must carry the name
            // that was given to addReport.
            QCOMPARE(p.file, QStringLiteral("test.ikm"));
        }
        QCOMPARE(gotAttempts, attempts);
        QCOMPARE(gotProblems, problems);
    }

    // Lab records stand among the tests' entries; the tests read as they would without them (so a
    // reader that knows no lab record, which takes their lines for lines of no record, counts the
    // same attempts), and of each student's hand-ins the last is shown, with their number.
    void labRecords_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("attempts");
        QTest::addColumn<QStringList>("labs");
        QTest::addColumn<QStringList>("problems");

        // A's hand-in of 9:40 stands in the file before that of 9:20, so the last one is the
        // latest by date, not by place; x2 counts both. The lab record between C's two openings
        // must not keep the grade from joining C's attempt.
        QTest::newRow("beside the tests, the last hand-in of each")
            << opening("15.12.2026 9:05:07", "A") + grading(true, 4, 5) +
                   labRecord("15.12.2026 9:40:00", "A") + labRecord("15.12.2026 9:30:00", "B", "5 из 5") +
                   opening("15.12.2026 9:31:00", "C") + labRecord("15.12.2026 9:20:00", "A", "1 из 5") +
                   opening("15.12.2026 9:31:00", "C") + grading(false, 1, 5)
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|passed 4/5", "15.12.2026 9:31:00|ИКМ-21|C|failed 1/5"}
            << QStringList{"15.12.2026 9:30:00|ИКМ-21|B|7|-171,5|01000101|5/5 x1",
                           "15.12.2026 9:40:00|ИКМ-21|A|7|-171,5|01000101|4/5 x2"}
            << QStringList();
        // The words stand behind the label of the name line. If they were taken for a result, A's
        // unfinished attempt above would turn into a pass.
        QTest::newRow("a name that reads as a result line is still a name")
            << opening("15.12.2026 9:05:07", "A") +
                   labRecord("15.12.2026 9:06:00", "Тест успешно пройден с отметкой 5 баллов из 5 возможных!")
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|unfinished"}
            << QStringList{"15.12.2026 9:06:00|ИКМ-21|Тест успешно пройден с отметкой 5 баллов из 5 "
                           "возможных!|7|-171,5|01000101|4/5 x1"}
            << QStringList();
        // The seven lines end with the name, before any line of the hand-in itself, so no lab is
        // listed, and the test record after it is read as usual.
        QTest::newRow("cut short after its name")
            << labRecord("15.12.2026 9:06:00", "A").mid(0, 7) + opening("15.12.2026 9:07:00", "B")
            << QStringList{"15.12.2026 9:07:00|ИКМ-21|B|unfinished"} << QStringList()
            << QStringList{"opening short@2"};
        QTest::newRow("more fields right than there are")
            << labRecord("15.12.2026 9:06:00", "A", "6 из 5") << QStringList() << QStringList()
            << QStringList{"opening short@2", "foreign lines@10#1"};
        QTest::newRow("unreadable date is listed last")
            << labRecord("вчера", "A") + labRecord("15.12.2026 9:06:00", "B") << QStringList()
            << QStringList{"15.12.2026 9:06:00|ИКМ-21|B|7|-171,5|01000101|4/5 x1",
                           "вчера|ИКМ-21|A|7|-171,5|01000101|4/5 x1"}
            << QStringList{"bad date@4"};
    }
    void labRecords()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, attempts);
        QFETCH(QStringList, labs);
        QFETCH(QStringList, problems);
        reportsummary::Summary summary;
        reportsummary::addReport(summary, QStringLiteral("test.ikm"), lines);
        reportsummary::finish(summary);
        QStringList got;
        for (const auto &a : std::as_const(summary.attempts))
            got << shown(a);
        QCOMPARE(got, attempts);
        // One list serves the three comparisons, so it is emptied before each new use.
        got.clear();
        for (const auto &l : std::as_const(summary.labs))
            got << shown(l);
        QCOMPARE(got, labs);
        got.clear();
        for (const auto &p : std::as_const(summary.problems))
            got << shown(p);
        QCOMPARE(got, problems);
    }

    // The result line as the program writes it now and as older reports have it, with the
    // misspelt "непройден" and the unit words that did not agree with their numbers.
    void resultLineSpellings_data()
    {
        QTest::addColumn<QString>("result");
        // The number of questions put in the body. It must equal the number in the result line, or
        // the body would be told as cut short and the check for no problems would fail.
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("attempt");
        QTest::newRow("failed") << "Тест не пройден! Отметка 0 баллов из 5 возможных!" << 5
                                << "15.12.2026 9:05:07|ИКМ-21|A|failed 0/5";
        QTest::newRow("failed, older report") << "Тест непройден! Отметка 0 балла из 5 возможных!" << 5
                                              << "15.12.2026 9:05:07|ИКМ-21|A|failed 0/5";
        QTest::newRow("one question") << "Тест успешно пройден с отметкой 1 балл из 1 возможного!" << 1
                                      << "15.12.2026 9:05:07|ИКМ-21|A|passed 1/1";
        QTest::newRow("one question, older report")
            << "Тест успешно пройден с отметкой 1 балл из 1 возможных!" << 1
            << "15.12.2026 9:05:07|ИКМ-21|A|passed 1/1";
        // In Russian 21 takes the singular, as 1 does: "21 балл", "из 21 возможного". A reader
        // that looked for the plural words alone would miss this line.
        QTest::newRow("21 of 21") << "Тест успешно пройден с отметкой 21 балл из 21 возможного!" << 21
                                  << "15.12.2026 9:05:07|ИКМ-21|A|passed 21/21";
        QTest::newRow("21 of 24, older report") << "Тест успешно пройден с отметкой 21 балла из 24 возможных!"
                                                << 24 << "15.12.2026 9:05:07|ИКМ-21|A|passed 21/24";
    }
    void resultLineSpellings()
    {
        QFETCH(QString, result);
        QFETCH(int, asked);
        QFETCH(QString, attempt);
        reportsummary::Summary summary;
        // The body comes from graded() and not from grading(), because the spelling of the result
        // line is the very thing that varies here.
        reportsummary::addReport(summary, QStringLiteral("test.ikm"),
                                 opening("15.12.2026 9:05:07", "A") + graded(result, asked));
        reportsummary::finish(summary);
        QCOMPARE(summary.problems.size(), 0);
        QCOMPARE(summary.attempts.size(), 1);
        QCOMPARE(shown(summary.attempts[0]), attempt);
    }

    // A folder is its archive, then its report: an opening left in the archive by an emptying
    // joins its copy in the report.
    void folder()
    {
        DbFixture dir;
        dir.writeFile(QStringLiteral("test_old.ikm"),
                      cp1251::joinLines(opening("15.12.2026 9:00:00", "A") + grading(true, 5, 5) +
                                        opening("15.12.2026 9:30:00", "B")));
        // The name is in capitals while the archive's is not: a report is found in its folder
        // without regard to case.
        dir.writeFile(QStringLiteral("TEST.IKM"),
                      cp1251::joinLines(opening("15.12.2026 9:30:00", "B") + grading(false, 0, 5)));
        reportsummary::Summary summary;
        reportsummary::addPath(summary, dir.path());
        reportsummary::finish(summary);
        QCOMPARE(summary.problems.size(), 0);
        QCOMPARE(summary.attempts.size(), 2);
        QCOMPARE(shown(summary.attempts[0]), QStringLiteral("15.12.2026 9:00:00|ИКМ-21|A|passed 5/5"));
        QCOMPARE(shown(summary.attempts[1]), QStringLiteral("15.12.2026 9:30:00|ИКМ-21|B|failed 0/5"));
        // The joined attempt keeps the file where its opening was first read, the archive, though
        // its grade came from the report.
        QVERIFY(summary.attempts[1].file.endsWith(QStringLiteral("test_old.ikm")));
    }

    // Four NUL bytes at the end of the archive (a crash) and 20 KB of garbage in the report hide
    // nothing of the term around them.
    void damagedFiles()
    {
        DbFixture dir;
        dir.writeFile(QStringLiteral("test_old.ikm"),
                      cp1251::joinLines(opening("15.12.2026 9:00:00", "A") + grading(true, 5, 5) +
                                        opening("15.12.2026 9:10:00", "B") + grading(false, 1, 5)) +
                          QByteArray(4, '\0'));
        QByteArray garbage;
        // A fixed start gives the same bytes in every run, so a failure can be repeated. The
        // product wraps at 32 bits, which is defined for an unsigned type, and the top byte is
        // taken because the low bits of such a generator repeat in short cycles.
        quint32 x = 12345;
        while (garbage.size() < 20 * 1024) {
            x = x * 1103515245u + 12345u;
            garbage.append(char(x >> 24));
        }
        // The garbage need not end with a line end. D's opening begins with a blank line, whose
        // line end closes the last line of garbage, so D's rule still starts on a line of its own.
        dir.writeFile(QStringLiteral("test.ikm"),
                      cp1251::joinLines(opening("15.12.2026 9:20:00", "C") + grading(true, 4, 5)) + garbage +
                          cp1251::joinLines(opening("15.12.2026 9:30:00", "D") + grading(true, 3, 5)));
        reportsummary::Summary summary;
        reportsummary::addPath(summary, dir.path());
        reportsummary::finish(summary);
        QStringList names;
        for (const auto &a : std::as_const(summary.attempts))
            names << a.name;
        QCOMPARE(names, (QStringList{"A", "B", "C", "D"}));
        QVERIFY(!summary.problems.isEmpty());
        QCOMPARE(shown(summary.problems.first()), QStringLiteral("damaged@77#1"));
        QVERIFY(summary.problems.first().file.endsWith(QStringLiteral("test_old.ikm")));
        // How many problems the garbage makes is left open. What is fixed is that neither file is
        // given up as no report and that each problem points to a line.
        for (const auto &p : std::as_const(summary.problems)) {
            QVERIFY(p.kind != Problem::Kind::NotAReport);
            QVERIFY(p.line > 0);
        }
    }

    // The folder's files are read while no copy writes: a reading waits for the lock of a
    // copy that holds it, and then sees what that copy wrote.
    void readsUnderTheLock()
    {
        DbFixture dir;
        dir.writeFile(QStringLiteral("test.ikm"), cp1251::joinLines(opening("15.12.2026 9:00:00", "A")));
        // The lock has to bear the name that addPath itself uses for this folder; otherwise the
        // reading would not wait and would find the opening without its grade.
        QLockFile other(dir.filePath(QStringLiteral("test.ikm.lock")));
        QVERIFY(other.tryLock(0));
        // Plays the other copy of the program from inside the wait: addPath calls pause while the
        // lock is held, so no second thread or process is needed.
        struct Writer : LockWaiter {
            QLockFile *lock;
            QString report;
            int pauses = 0;
            bool pause(std::chrono::milliseconds, std::chrono::milliseconds) override
            {
                // The first pause adds the graded copy of the opening and then gives up the lock;
                // later pauses do nothing. A reader that had taken the file's text before it got
                // the lock would show the attempt as unfinished.
                if (pauses++ == 0) {
                    QFile file(report);
                    if (file.open(QIODevice::Append))
                        file.write(
                            cp1251::joinLines(opening("15.12.2026 9:00:00", "A") + grading(true, 1, 1)));
                    lock->unlock();
                }
                // The thousandth call answers false, so the waiting is not agreed to without end.
                return pauses < 1000;
            }
        } writer;
        // Both members are used by pause without a check, so they must be set before addPath is
        // called.
        writer.lock = &other;
        writer.report = dir.filePath(QStringLiteral("test.ikm"));
        reportsummary::Summary summary;
        reportsummary::addPath(summary, dir.path(), &writer);
        reportsummary::finish(summary);
        // Shows that the reading did meet the lock and wait, and did not merely come upon the
        // finished text.
        QVERIFY(writer.pauses > 0);
        QCOMPARE(summary.attempts.size(), 1);
        QCOMPARE(shown(summary.attempts[0]), QStringLiteral("15.12.2026 9:00:00|ИКМ-21|A|passed 1/1"));
    }

#ifndef Q_OS_WIN
    // A FIFO or a link in a report's name is refused at once, never waited on or followed.
    void onlyRegularFiles()
    {
        DbFixture dir;
        // Opening a FIFO to read normally blocks until someone opens it to write, and nobody does
        // here, so a reader that tried would hang the test.
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("test.ikm"))).constData(), 0600) == 0);
        dir.writeFile(QStringLiteral("elsewhere.ikm"), cp1251::joinLines(opening("15.12.2026 9:00:00", "A")));
        // The link leads to a well-formed report. Had it been followed, an attempt would appear,
        // so the empty list of attempts below is what shows that it was not.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere.ikm")),
                            dir.filePath(QStringLiteral("test_old.ikm"))));
        reportsummary::Summary summary;
        reportsummary::addPath(summary, dir.path());
        QCOMPARE(summary.attempts.size(), 0);
        QCOMPARE(summary.problems.size(), 2);
        for (const auto &p : std::as_const(summary.problems)) {
            QCOMPARE(p.kind, Problem::Kind::Unreadable);
            QCOMPARE(p.detail, QStringLiteral("это не обычный файл"));
        }
    }
#endif

    void paths_data()
    {
        QTest::addColumn<QString>("name"); // under the fixture folder
        QTest::addColumn<QString>("problem");
        QTest::newRow("missing file") << "nothing.ikm"
                                      << "missing";
        QTest::newRow("folder without reports") << "empty"
                                                << "no report";
        // The expected text has no line, unlike that of a text file which is no report: the
        // problem is the file's as a whole.
        QTest::newRow("binary file") << "picture.png"
                                     << "not a report";
    }
    void paths()
    {
        QFETCH(QString, name);
        QFETCH(QString, problem);
        DbFixture dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("empty")));
        // The length is given because the data holds NUL bytes: taken as a plain C string it would
        // end at the first of them, after 8 bytes and not 16.
        dir.writeFile(QStringLiteral("picture.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        reportsummary::Summary summary;
        reportsummary::addPath(summary, dir.filePath(name));
        QCOMPARE(summary.problems.size(), 1);
        QCOMPARE(shown(summary.problems[0]), problem);
        // The problem names the very path asked for, for the empty folder the folder itself.
        // Separators are brought to one form first, since the summary may hold the system's own.
        QCOMPARE(QDir::fromNativeSeparators(summary.problems[0].file), dir.filePath(name));
    }
};

// Q_OBJECT in a .cpp file needs the generated .moc included below the class, so that include has
// to stay at the end.
IKM_TEST(ReportSummaryTest)
#include "tst_reportsummary.moc"
