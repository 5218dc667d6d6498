// The teacher's summary read back from reports as the test window writes them, and from
// damaged ones.

#include "dbfixture.h"
#include "testregistry.h"

#include "quiz/engine/cp1251text.h"
#include "quiz/engine/reportsummary.h"

#include <QTest>

using reportsummary::Outcome;
using reportsummary::Problem;

namespace
{

// Seven lines, with the date in the fourth and the row of # in the second; the line numbers
// expected below are counted from this layout. The date is plain text so that a row can pass an
// unreadable one.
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
    // Each question adds six lines, so a complete grading of n questions takes 1 + 6n lines: 7 for
    // one question, 19 for three.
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
    // The result line names `asked` even when fewer questions are written, which is how a body
    // that breaks off is made. A negative `written` means a complete body.
    return graded((passed ? QStringLiteral("Тест успешно пройден с отметкой %1 баллов из %2 возможных!")
                          : QStringLiteral("Тест не пройден! Отметка %1 баллов из %2 возможных!"))
                      .arg(score)
                      .arg(asked),
                  written < 0 ? asked : written);
}

// One line per attempt, such as "15.12.2026 9:05:07|ИКМ-21|A|passed 4/5". An unfinished attempt
// has no grade, so its score and question count are left out.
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

// The kind, then "@" and the line, then "#" and the number, each left out when it is zero: "body
// short@8#3", or plain "missing".
QString shown(const Problem &p)
{
    // Indexed by the value of Problem's kind, so the order here has to follow the order of that
    // enum.
    static const char *const kinds[] = {"missing",       "unreadable", "no report",     "not a report",
                                        "opening short", "body short", "foreign lines", "bad date"};
    QString s = QLatin1String(kinds[int(p.kind)]);
    if (p.line > 0)
        s += QStringLiteral("@%1").arg(p.line);
    if (p.number > 0)
        s += QStringLiteral("#%1").arg(p.number);
    return s;
}

} // namespace

// Each test fills a Summary and compares it in the short form made by shown(). addReport() takes
// lines already split, which keeps most cases off the disk; addPath() is given a file or a folder.
// finish() is called after the last addition and before the attempts are read.
class ReportSummaryTest : public QObject
{
    Q_OBJECT
private slots:
    // Lines are counted from 1 over the whole report, blank ones included.
    void oneReport_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("attempts");
        QTest::addColumn<QStringList>("problems");

        // The unfinished attempt stands last in the report but has the earliest time, so it must
        // come out first.
        QTest::newRow("passed, failed and unfinished, oldest first")
            << opening("15.12.2026 9:05:07", "Иванов И.И.") + grading(true, 4, 5) +
                   opening("15.12.2026 9:10:00", "Петров П.П.") + grading(false, 2, 5) +
                   opening("15.12.2026 8:59:59", "Сидоров С.С.")
            << QStringList{"15.12.2026 8:59:59|ИКМ-21|Сидоров С.С.|unfinished",
                           "15.12.2026 9:05:07|ИКМ-21|Иванов И.И.|passed 4/5",
                           "15.12.2026 9:10:00|ИКМ-21|Петров П.П.|failed 2/5"}
            << QStringList();
        // Four openings make two attempts: each repeated opening joins the earlier one with the
        // same lines, even with another student's in between, and the grading below it goes to
        // that attempt.
        QTest::newRow("a copy of the opening lines is the same attempt")
            << opening("15.12.2026 9:05:07", "A") + opening("15.12.2026 9:05:09", "B") +
                   opening("15.12.2026 9:05:07", "A") + grading(true, 3, 3) +
                   opening("15.12.2026 9:05:09", "B") + grading(false, 1, 3)
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|passed 3/3", "15.12.2026 9:05:09|ИКМ-21|B|failed 1/3"}
            << QStringList();
        // The repeated opening has no result under it; it must not turn the graded attempt back
        // into an unfinished one.
        QTest::newRow("a bare copy of the opening after the grading keeps the grade")
            << opening("15.12.2026 9:05:07", "A") + grading(true, 3, 3) + opening("15.12.2026 9:05:07", "A")
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|passed 3/3"} << QStringList();
        QTest::newRow("graded twice: the last grading counts")
            << opening("15.12.2026 9:05:07", "A") + grading(true, 3, 5) + grading(true, 5, 5)
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|passed 5/5"} << QStringList();
        QTest::newRow("record cut short after its date")
            << opening("15.12.2026 9:05:07", "A") + opening("15.12.2026 9:06:00", "B").mid(0, 4)
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|unfinished"} << QStringList{"opening short@9"};
        QTest::newRow("record cut short after its group")
            << opening("15.12.2026 9:05:07", "A") + opening("15.12.2026 9:06:00", "B").mid(0, 6)
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|unfinished"} << QStringList{"opening short@9"};
        QTest::newRow("record cut short after its group, another after it")
            << opening("15.12.2026 9:06:00", "B").mid(0, 6) + opening("15.12.2026 9:07:00", "C") +
                   grading(true, 1, 1)
            << QStringList{"15.12.2026 9:07:00|ИКМ-21|C|passed 1/1"} << QStringList{"opening short@2"};
        QTest::newRow("questions break off")
            << opening("15.12.2026 9:05:07", "A") + grading(false, 1, 3, 2)
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|failed 1/3"} << QStringList{"body short@8#3"};
        // The first five of the seven lines end at the first answer, so question 1 is begun but
        // has no answer line and counts as lacking.
        QTest::newRow("last question without its answer line")
            << opening("15.12.2026 9:05:07", "A") + grading(true, 1, 1).mid(0, 5)
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|passed 1/1"} << QStringList{"body short@8#1"};
        QTest::newRow("lines of no record")
            << QStringList{"что-то чужое", "", "ещё"} + opening("15.12.2026 9:05:07", "A") +
                   grading(true, 1, 1) + QStringList{"приписка"}
            << QStringList{"15.12.2026 9:05:07|ИКМ-21|A|passed 1/1"}
            << QStringList{"foreign lines@1#2", "foreign lines@18#1"};
        // Without an opening there is no student to give the grade to, so the whole text is
        // refused as a report and not listed as foreign lines.
        QTest::newRow("a lone result line is no report")
            << grading(true, 1, 1).mid(0, 1) << QStringList() << QStringList{"not a report@1"};
        QTest::newRow("not a report")
            << QStringList{"", "[about]", "developer=x"} << QStringList() << QStringList{"not a report@2"};
        // A report just emptied into the archive looks like this, so it is no problem.
        QTest::newRow("empty report") << QStringList() << QStringList() << QStringList();
        // The attempt is kept with its date as written, and goes after the dated ones although it
        // stands first in the report.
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
        reportsummary::finish(summary);
        QStringList gotAttempts;
        for (const auto &a : std::as_const(summary.attempts))
            gotAttempts << shown(a);
        QStringList gotProblems;
        for (const auto &p : std::as_const(summary.problems)) {
            gotProblems << shown(p);
            QCOMPARE(p.file, QStringLiteral("test.ikm"));
        }
        QCOMPARE(gotAttempts, attempts);
        QCOMPARE(gotProblems, problems);
    }

    // The result line as the program writes it now and as older reports have it, with the
    // misspelt "непройден" and the unit words that did not agree with their numbers.
    void resultLineSpellings_data()
    {
        // `asked` has to equal the total in the result line: the body is built with that many
        // questions, and fewer would add a "body short" problem.
        QTest::addColumn<QString>("result");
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
        // The unit words follow the last digit, so 21 takes the same forms as 1.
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
        // B's opening has no result in the archive and is repeated above the result in the report.
        // The two must give one graded attempt, hence two attempts in all and not three.
        DbFixture dir;
        dir.writeFile(QStringLiteral("test_old.ikm"),
                      cp1251::joinLines(opening("15.12.2026 9:00:00", "A") + grading(true, 5, 5) +
                                        opening("15.12.2026 9:30:00", "B")));
        // The name is in capitals, so the report has to be found whatever the case of its letters.
        dir.writeFile(QStringLiteral("TEST.IKM"),
                      cp1251::joinLines(opening("15.12.2026 9:30:00", "B") + grading(false, 0, 5)));
        reportsummary::Summary summary;
        reportsummary::addPath(summary, dir.path());
        reportsummary::finish(summary);
        QCOMPARE(summary.problems.size(), 0);
        QCOMPARE(summary.attempts.size(), 2);
        QCOMPARE(shown(summary.attempts[0]), QStringLiteral("15.12.2026 9:00:00|ИКМ-21|A|passed 5/5"));
        QCOMPARE(shown(summary.attempts[1]), QStringLiteral("15.12.2026 9:30:00|ИКМ-21|B|failed 0/5"));
        // A joined attempt keeps the file where its opening was first met, which is the archive,
        // though its grade came from the report.
        QVERIFY(summary.attempts[1].file.endsWith(QStringLiteral("test_old.ikm")));
    }

    void paths_data()
    {
        QTest::addColumn<QString>("name"); // under the fixture folder
        QTest::addColumn<QString>("problem");
        QTest::newRow("missing file") << "nothing.ikm"
                                      << "missing";
        QTest::newRow("folder without reports") << "empty"
                                                << "no report";
        QTest::newRow("binary file") << "picture.png"
                                     << "not a report";
    }
    void paths()
    {
        QFETCH(QString, name);
        QFETCH(QString, problem);
        DbFixture dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("empty")));
        // The length is given because the bytes include zeros, at the first of which a plain C
        // string would end.
        dir.writeFile(QStringLiteral("picture.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        reportsummary::Summary summary;
        reportsummary::addPath(summary, dir.filePath(name));
        QCOMPARE(summary.problems.size(), 1);
        // None of these problems has a line or a number. That holds for the binary file too,
        // unlike the text in oneReport_data() that is refused with "@2".
        QCOMPARE(shown(summary.problems[0]), problem);
        // The problem carries the full path that was passed in, also when that path is a folder.
        QCOMPARE(summary.problems[0].file, dir.filePath(name));
    }
};

IKM_TEST(ReportSummaryTest)
#include "tst_reportsummary.moc"
