// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// "ikmdb report" as a teacher runs it at the end of a class: the table, the spreadsheet file,
// broken reports, and the teacher's language.

#include "reportopening.h"
#include "testregistry.h"

#include "quiz/engine/cp1251text.h"
#include "quiz/engine/reportfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// Runs the ikmdb program as a separate process over small report folders and checks its exit
// status, output and error text. Lines built by reportOpening and graded go through write to disk;
// ikmdb then starts the program and hands back a Run for the case to compare. ReportToolTest keeps
// one folder, m_dir, which initTestCase must fill before the cases that read it; cases needing
// other content make a temporary folder of their own. A Run's status stays -1 unless the process
// ended normally in time, so a failed start, a crash or a timeout matches no expected status.
struct Run {
    int status = -1;
    QString out;
    QString err;
    // The output undecoded: the spreadsheet cases compare bytes, so the byte order mark and the CR
    // LF line ends count as well.
    QByteArray outBytes;
};

// Runs the program to its end with the given arguments and blocks meanwhile. The language reaches
// it only through the environment; an empty workDir leaves it in the test's own working directory.
Run ikmdb(const QStringList &args, const QString &language = QStringLiteral("C.UTF-8"),
          const QString &workDir = QString())
{
    QProcess p;
    p.setWorkingDirectory(workDir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks LANG and the single LC_ variables, so the messages' language does not depend
    // on the machine that runs the tests.
    env.insert(QStringLiteral("LC_ALL"), language);
    env.insert(QStringLiteral("LANG"), language);
    // LANGUAGE is a separate list of preferred message languages that can outrank the locale, so
    // one inherited from the developer's session could turn the expected English text into another
    // language.
    env.remove(QStringLiteral("LANGUAGE"));
    p.setProcessEnvironment(env);
    // The program is looked for one folder above the test's own binary. applicationDirPath is
    // absolute, so a case that sets workDir still starts the same program.
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../ikmdb"), args);
    Run r;
    // waitForFinished is false both after 30 seconds and when the program could not start; a crash
    // shows in exitStatus. The Run goes back with its defaults, and QProcess's destructor kills a
    // process that is still running.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.status = p.exitCode();
    r.outBytes = p.readAllStandardOutput();
    r.out = QString::fromUtf8(r.outBytes);
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The part of a record that follows the opening once a test is graded: the result sentence, an
// empty line and one question. The question's lines are the same for every result, so the failed
// attempt too has answer 1 given and 1 right; its expected score of 0 can come only from the
// sentence.
QStringList graded(const char *result)
{
    return {QString::fromUtf8(result),   QString(),
            QStringLiteral("Вопрос №1"), QStringLiteral("Текст"),
            QStringLiteral("1) да"),     QStringLiteral("Дан ответ 1       Правильный ответ 1")};
}

// Creates or replaces a file with the lines as cp1251::joinLines encodes them. QVERIFY returns
// from this helper alone: when the file can't be opened the case is marked failed, yet its caller
// runs on.
void write(const QString &path, const QStringList &lines)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(cp1251::joinLines(lines));
}

} // namespace

// QTestLib runs the slots in the order they are declared, initTestCase before all of them. Several
// cases read m_dir's class folder and expect the same three attempts, so a case that changes
// reports must work on copies.
class ReportToolTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // A day's folder: the archive with the morning's attempt, graded in an older wording, the
    // report with two more, one of them still unfinished; the names hold a comma and double quotes.
    void initTestCase()
    {
        // When initTestCase fails, QTestLib runs none of the cases, so they need not check the
        // shared folder again.
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("class")));
        write(m_dir.filePath("class/test_old.ikm"),
              reportOpening("15.12.2026 9:00:00", "ИКМ-21", "Иванов И.И.") +
                  graded("Тест успешно пройден с отметкой 1 балл из 1 возможных!"));
        // The 9:45:10 record stands before the 9:30:00 one, so the rows come out in order of time
        // only if the program sorts them. An opening followed directly by the next opening is the
        // unfinished attempt.
        write(m_dir.filePath("class/test.ikm"),
              reportOpening("15.12.2026 9:45:10", "ИКМ-22", "бригада \"7\"") +
                  reportOpening("15.12.2026 9:30:00", "ИКМ-21", "Петров, П.П.") +
                  graded("Тест не пройден! Отметка 0 баллов из 1 возможного!"));
        // One line before the first opening belongs to no record, the next record is whole but
        // ungraded, and the last keeps just the first four lines of its opening, which is too few
        // for date, group and name.
        write(m_dir.filePath("broken.ikm"),
              QStringList{QStringLiteral("чужая строка")} +
                  reportOpening("15.12.2026 10:00:00", "ИКМ-21", "Орлов О.О.") +
                  reportOpening("15.12.2026 10:05:00", "ИКМ-21", "x").mid(0, 4));
    }

    void table()
    {
        const Run r = ikmdb({QStringLiteral("report"), m_dir.filePath("class")});
        // Comparing the error output first puts the program's own message into the log when a run
        // goes wrong, not just an unexpected status.
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        // The unfinished attempt has neither score nor number of questions, and its cells stay
        // blank instead of showing 0, which would read as a failed test.
        QCOMPARE(r.out,
                 QStringLiteral("date and time       group   name          score  questions  result\n"
                                "15.12.2026 9:00:00  ИКМ-21  Иванов И.И.       1          1  passed\n"
                                "15.12.2026 9:30:00  ИКМ-21  Петров, П.П.      0          1  failed\n"
                                "15.12.2026 9:45:10  ИКМ-22  бригада \"7\"                     unfinished\n"
                                "3 attempts\n"));
    }

    // The spreadsheet's file is the same whatever the teacher's language: the one dialect with its
    // fixed Russian header.
    void csv_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "C.UTF-8";
        QTest::newRow("Russian") << "ru_RU.UTF-8";
    }
    void csv()
    {
        QFETCH(QString, language);
        const Run r =
            ikmdb({QStringLiteral("report"), QStringLiteral("--csv"), m_dir.filePath("class")}, language);
        QCOMPARE(r.status, 0);
        // Fields are parted by semicolons, so the comma in "Петров, П.П." needs no quoting, while
        // a name with double quotes is wrapped in quotes and each inner quote doubled. The
        // unfinished attempt keeps its two empty fields, so its result stays in the sixth column.
        QCOMPARE(r.outBytes,
                 QByteArray("\xEF\xBB\xBF") +
                     QStringLiteral("Дата и время;Группа;Фамилия;Баллы;Вопросов;Итог\r\n"
                                    "15.12.2026 9:00:00;ИКМ-21;Иванов И.И.;1;1;сдан\r\n"
                                    "15.12.2026 9:30:00;ИКМ-21;Петров, П.П.;0;1;не сдан\r\n"
                                    "15.12.2026 9:45:10;ИКМ-22;\"бригада \"\"7\"\"\";;;не завершен\r\n")
                         .toUtf8());
    }

    // A name typed as a formula reaches the spreadsheet as text.
    void csvFormulaIsInert()
    {
        QTemporaryDir dir;
        write(dir.filePath("test.ikm"),
              reportOpening("15.12.2026 11:00:00", "@ИКМ", "=HYPERLINK(\"http://x\";\"y\")"));
        const Run r = ikmdb({QStringLiteral("report"), QStringLiteral("--csv"), dir.path()});
        QCOMPARE(r.status, 0);
        // Spreadsheets take a cell that begins with "=" or "@" for a formula; the apostrophe put
        // before it makes it text. The name also holds quotes and a semicolon, so it is quoted
        // after the apostrophe is added: "'= opens the field. The leading line break in the
        // expected text ties the match to the start of a row.
        QVERIFY2(
            r.outBytes.endsWith(
                QStringLiteral("\r\n15.12.2026 11:00:00;'@ИКМ;\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\";;;"
                               "не завершен\r\n")
                    .toUtf8()),
            r.outBytes.constData());
    }

    // A forged name's escape sequences reach the terminal as text: they neither move the cursor
    // nor recolour another row.
    void controlCharactersEscaped()
    {
        QTemporaryDir dir;
        write(dir.filePath("test.ikm"),
              reportOpening("15.12.2026 11:00:00", "ИКМ-21", "\x1b[1A\x1b[32m9 10 passed\x1b[0m\x07"));
        const Run r = ikmdb({QStringLiteral("report"), dir.path()});
        QCOMPARE(r.status, 0);
        // The absence of the raw ESC and BEL characters is not enough, as a dropped name would
        // pass too; the next check wants each one spelled out as a backslash, "x" and two hex
        // digits.
        QVERIFY2(!r.out.contains(QChar(0x1b)) && !r.out.contains(QChar(0x07)), qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("\\x1b[1A\\x1b[32m9 10 passed\\x1b[0m\\x07")),
                 qPrintable(r.out));
    }

    // A result the report did not take was kept in the student's data folder; given beside the
    // class folder, it completes the attempt that the report shows unfinished.
    void resultKeptAside()
    {
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("student/share")));
        ReportFile copy;
        copy.open(m_dir.filePath("student"));
        // The opening repeats the date, group and name of the class folder's unfinished record. It
        // has to be written before writeAside, which saves the result to a file of its own and
        // returns that file's path.
        copy.writeOpening(reportOpening("15.12.2026 9:45:10", "ИКМ-22", "бригада \"7\""));
        const QString kept = copy.writeAside(m_dir.filePath("student/share"),
                                             graded("Тест успешно пройден с отметкой 1 балл из 1 возможных!"),
                                             QDateTime(QDate(2026, 12, 15), QTime(9, 50, 0)));
        const Run r = ikmdb({QStringLiteral("report"), m_dir.filePath("class"), kept});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        // The kept result fills the 9:45:10 row and adds none: the total is still 3 attempts, and
        // the row shows the time of the opening, not the 9:50:00 given to writeAside.
        QCOMPARE(r.out,
                 QStringLiteral("date and time       group   name          score  questions  result\n"
                                "15.12.2026 9:00:00  ИКМ-21  Иванов И.И.       1          1  passed\n"
                                "15.12.2026 9:30:00  ИКМ-21  Петров, П.П.      0          1  failed\n"
                                "15.12.2026 9:45:10  ИКМ-22  бригада \"7\"       1          1  passed\n"
                                "3 attempts\n"));
    }

    // Lab work handed in, below the tests: the last hand-in of each student with how often the work
    // was handed in, in the table and after the attempts in the spreadsheet's file. A reader that
    // knows no lab record counts the same attempts; this one reports no damage.
    void labWork()
    {
        // Builds one hand-in: a rule of 68 "=" between empty lines takes the place of the
        // opening's first three lines, and the three lab lines follow the rest. Group, variant and
        // level are fixed, so rows differ in time, name, code word and count of right fields.
        const auto lab = [](const char *when, const char *name, const char *word, const char *right) {
            return QStringList{QString(), QString(68, u'='), QString()} +
                   reportOpening(when, "ИКМ-21", name).mid(3) +
                   QStringList{QStringLiteral("Лабораторная работа сдана: вариант 7, уровень -171,5 у.е."),
                               QStringLiteral("Кодовая комбинация ручного расчета: ") +
                                   QString::fromUtf8(word),
                               QStringLiteral("Верно полей ручного расчета: ") + QString::fromUtf8(right)};
        };
        QTemporaryDir dir;
        // Петров's first hand-in lies between Иванов's opening and his result, and the result must
        // still complete the 9:00:00 attempt. The last two hand-ins are out of order in time, so
        // the lab table has to be sorted as well.
        write(dir.filePath("test.ikm"), reportOpening("15.12.2026 9:00:00", "ИКМ-21", "Иванов И.И.") +
                                            lab("15.12.2026 9:20:00", "Петров П.П.", "0100", "0 из 5") +
                                            graded("Тест успешно пройден с отметкой 1 балл из 1 возможных!") +
                                            lab("15.12.2026 9:40:00", "Иванов И.И.", "01000101", "5 из 5") +
                                            lab("15.12.2026 9:30:00", "Петров П.П.", "01000100", "3 из 5"));
        const Run r = ikmdb({QStringLiteral("report"), dir.path()});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        // Петров handed in at 9:20:00 and 9:30:00: one row with the later code word and 3/5, and 2
        // in the last column. Иванов's single hand-in gives 1.
        QCOMPARE(r.out,
                 QStringLiteral(
                     "date and time       group   name         score  questions  result\n"
                     "15.12.2026 9:00:00  ИКМ-21  Иванов И.И.      1          1  passed\n"
                     "1 attempt\n"
                     "\n"
                     "date and time       group   name         variant   level  code word  right  "
                     "hand-ins\n"
                     "15.12.2026 9:30:00  ИКМ-21  Петров П.П.        7  -171,5  01000100     3/5         2\n"
                     "15.12.2026 9:40:00  ИКМ-21  Иванов И.И.        7  -171,5  01000101     5/5         1\n"
                     "2 lab works handed in\n"));
        const Run csv = ikmdb({QStringLiteral("report"), QStringLiteral("--csv"), dir.path()});
        QCOMPARE(csv.status, 0);
        // An empty line parts the attempts from the lab works, which have a header of their own.
        // The table's 3/5 becomes two fields, and the level -171,5 stays a plain number, without
        // the apostrophe that text beginning with "=" or "@" gets.
        QCOMPARE(csv.outBytes,
                 QByteArray("\xEF\xBB\xBF") +
                     QStringLiteral("Дата и время;Группа;Фамилия;Баллы;Вопросов;Итог\r\n"
                                    "15.12.2026 9:00:00;ИКМ-21;Иванов И.И.;1;1;сдан\r\n"
                                    "\r\n"
                                    "Дата и время сдачи;Группа;Фамилия, инициалы;Вариант;Уровень, у.е.;"
                                    "Кодовая комбинация;Верно полей;Всего полей;Сдано раз\r\n"
                                    "15.12.2026 9:30:00;ИКМ-21;Петров П.П.;7;-171,5;01000100;3;5;2\r\n"
                                    "15.12.2026 9:40:00;ИКМ-21;Иванов И.И.;7;-171,5;01000101;5;5;1\r\n")
                         .toUtf8());
    }

    // Damage is named by file and line on the error output; the readable records still print.
    void brokenReports()
    {
        const QString broken = m_dir.filePath("broken.ikm");
        const QString missing = m_dir.filePath("nothing");
        const Run r = ikmdb({QStringLiteral("report"), broken, missing});
        // Status 1 tells of damaged or missing input although rows were printed; wrong usage gives
        // 2.
        QCOMPARE(r.status, 1);
        QVERIFY2(r.out.contains(QStringLiteral("15.12.2026 10:00:00  ИКМ-21  Орлов О.О.")),
                 qPrintable(r.out));
        // Messages come in the order of the arguments, and within a file in the order of its
        // lines. A path that does not exist is named without a line number.
        QCOMPARE(r.err, broken + QStringLiteral(":1: 1 line belonging to no record, left out\n") + broken +
                            QStringLiteral(":10: a record cut short: its date, group or name is missing or "
                                           "damaged; the record is left out\n") +
                            missing + QStringLiteral(": no such file or folder\n"));
    }

    // The teacher archives the class's report: the same rows before and after, the report moved
    // to the end of the archive; a second archiving finds nothing to move.
    void archive()
    {
        QTemporaryDir lab;
        QVERIFY(lab.isValid());
        // Archiving changes the folder, so it is done on copies and the class folder keeps its two
        // files for the other cases.
        QVERIFY(QFile::copy(m_dir.filePath("class/test_old.ikm"), lab.filePath("test_old.ikm")));
        QVERIFY(QFile::copy(m_dir.filePath("class/test.ikm"), lab.filePath("test.ikm")));
        const Run before = ikmdb({QStringLiteral("report"), lab.path()});
        const Run r = ikmdb({QStringLiteral("report"), QStringLiteral("--archive"), lab.path()});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, lab.path() + QStringLiteral(": the report was moved to the archive test_old.ikm\n"));
        // With --archive the attempts are still printed, and moving them between the two files
        // must neither lose, double nor reorder a row.
        QCOMPARE(r.out, before.out);
        // QFileInfo gives 0 for a file that does not exist too, so this holds whether the report
        // is gone or left empty.
        QCOMPARE(QFileInfo(lab.filePath("test.ikm")).size(), 0);
        QFile archive(lab.filePath("test_old.ikm"));
        QVERIFY(archive.open(QIODevice::ReadOnly));
        // The report is appended as it stood, 9:45:10 before 9:30:00: sorting belongs to the
        // printed table and not to the file. The comparison is of bytes, so the encoding and line
        // ends must survive as well.
        QCOMPARE(archive.readAll(),
                 cp1251::joinLines(reportOpening("15.12.2026 9:00:00", "ИКМ-21", "Иванов И.И.") +
                                   graded("Тест успешно пройден с отметкой 1 балл из 1 возможных!") +
                                   reportOpening("15.12.2026 9:45:10", "ИКМ-22", "бригада \"7\"") +
                                   reportOpening("15.12.2026 9:30:00", "ИКМ-21", "Петров, П.П.") +
                                   graded("Тест не пройден! Отметка 0 баллов из 1 возможного!")));
        const Run again = ikmdb({QStringLiteral("report"), QStringLiteral("--archive"), lab.path()},
                                QStringLiteral("ru_RU.UTF-8"));
        QCOMPARE(again.err,
                 lab.path() + QStringLiteral(": ничего не заархивировано (отчета нет, или его здесь "
                                             "нельзя прочитать и переименовать)\n"));
    }

    // Without a path, in a lab's folder (it holds the bank), the report the program writes there.
    void reportOfTheWorkingDirectory()
    {
        QTemporaryDir lab;
        QVERIFY(lab.isValid());
        write(lab.filePath("test.ikm"), reportOpening("16.12.2026 8:30:00", "ИКМ-23", "Сидоров С.С.") +
                                            graded("Тест успешно пройден с отметкой 1 балл из 1 возможных!"));
        // The file's lines don't matter here, so it gets none; opening it for writing is enough to
        // create it.
        write(lab.filePath("Fat.IKM"), {});
        // No path among the arguments: the folder reaches the program only as its working
        // directory.
        const Run r = ikmdb({QStringLiteral("report")}, QStringLiteral("C.UTF-8"), lab.path());
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains(QStringLiteral("16.12.2026 8:30:00  ИКМ-23  Сидоров С.С.")),
                 qPrintable(r.out));
    }

    // Each row gives the arguments, the locale, the expected status and a piece of the expected
    // text. Status 2 stands for wrong usage and 0 for help that was asked for.
    void usageAndHelp_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("unknown option")
            << QStringList{"report", "--xls", "x"} << "C.UTF-8" << 2 << "unknown option \"--xls\"";
        // A locale of another English-speaking country gets the same English text as C.UTF-8.
        QTest::newRow("help in English") << QStringList{"report", "--help"} << "en_GB.UTF-8" << 0
                                         << "Usage: ikmdb report [--csv] [--archive] [PATH...]";
        QTest::newRow("help in Russian") << QStringList{"report", "--help"} << "ru_RU.UTF-8" << 0
                                         << "Вызов: ikmdb report [--csv] [--archive] [PATH...]";
        QTest::newRow("general help in Russian")
            << QStringList{"--help"} << "ru_RU.UTF-8" << 0
            << "ikmdb report [--csv] [--archive] [PATH...]  попытки тестирования";
        QTest::newRow("error in Russian")
            << QStringList{"check"} << "ru_RU.UTF-8" << 2 << "ikmdb check: нужна DIR";
        // Every word with a leading dash but --csv, --archive, --help and -h is an unknown option, named
        // whole.
        QTest::newRow("lone dash") << QStringList{"report", "x", "-"} << "C.UTF-8" << 2
                                   << "unknown option \"-\"";
        QTest::newRow("end of options")
            << QStringList{"report", "--", "x"} << "C.UTF-8" << 2 << "unknown option \"--\"";
        // The option comes after a path and is still taken for an option, not for a second path;
        // the name is reported with its "=1".
        QTest::newRow("option with a value")
            << QStringList{"report", "x", "--xls=1"} << "C.UTF-8" << 2 << "unknown option \"--xls=1\"";
        QTest::newRow("help spelled otherwise")
            << QStringList{"report", "-help"} << "C.UTF-8" << 2 << "unknown option \"-help\"";
        QTest::newRow("unknown option in Russian")
            << QStringList{"report", "-x"} << "ru_RU.UTF-8" << 2 << "ikmdb report: неизвестный ключ \"-x\"";
    }
    void usageAndHelp()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, language);
        QFETCH(int, status);
        QFETCH(QString, text);
        const Run r = ikmdb(args, language);
        QCOMPARE(r.status, status);
        // Both streams are searched as one text, so a row fixes what is said and the status, but
        // not which stream carries it.
        QVERIFY2((r.out + r.err).contains(text), qPrintable(r.out + r.err));
    }
};

IKM_TEST(ReportToolTest)
#include "tst_reportcli.moc"
