// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// ikmdb as a teacher runs it: exit status and messages, and the round trip of
// the shipped bank through the files, byte for byte.

#include "testregistry.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace
{

// The tool is built beside the tests' folder (build/ikmdb, build/tests/tst_bank).
QString toolPath()
{
    // Starts from the folder of the test program and not from the current folder, because ikmdb()
    // runs the tool inside a temporary one.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../ikmdb");
}

// The status of -1 lies outside the 0, 1 and 2 that the tests expect from the tool, so a run that
// did not end normally cannot match a row.
struct Run {
    int status = -1;
    QString output; // stdout and stderr together
};

// Runs the tool to its end in workDir, against which relative names in args are resolved. An empty
// language leaves the environment of the test run as it is; otherwise the tool sees the given
// locale.
Run ikmdb(const QStringList &args, const QString &workDir, const QString &language = QString())
{
    QProcess p;
    p.setWorkingDirectory(workDir);
    if (!language.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), language);
        env.insert(QStringLiteral("LANG"), language);
        // LANGUAGE can take priority over LC_ALL and LANG when a translation is chosen, so a value
        // inherited from the session would decide the language of the messages.
        env.remove(QStringLiteral("LANGUAGE"));
        p.setProcessEnvironment(env);
    }
    // With both channels merged, a row can look for its message without saying whether it goes to
    // stdout or stderr.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(toolPath(), args);
    Run r;
    // The wait also fails when the tool could not be started. A tool still running after 30
    // seconds is killed when p is destroyed on return, and the output stays empty, so the message
    // comparison fails too.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return r; // a crash or a hang shows as status -1
    r.status = p.exitCode();
    r.output = QString::fromUtf8(p.readAll());
    return r;
}

// Opening for writing empties an existing file first, which commands() relies on when it puts the
// changed index back. There is no text mode, so line ends reach the disk as given.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives a marker for a file that cannot be opened, to tell it from a file that is empty.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

class BankToolTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the other tests and skips them if it fails, so a tool that was not
    // built gives one clear message instead of a failure in row after row.
    void initTestCase()
    {
        QVERIFY2(QFileInfo(toolPath()).isExecutable(),
                 qPrintable(QStringLiteral("%1 is missing: build the ikmdb target").arg(toolPath())));
    }

    // Run in a folder holding "good.txt", "bad.txt", a good database in "db/"
    // and a broken one in "broken/".
    void commands_data()
    {
        // The expected status follows one scheme: 0 for success and for help, 1 when the files or
        // folders named are at fault, 2 when the command line itself is wrong.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");

        QTest::newRow("no command") << QStringList() << 2 << "Usage:";
        QTest::newRow("unknown command") << QStringList{"compile"} << 2 << "unknown command \"compile\"";
        QTest::newRow("general help") << QStringList{"--help"} << 0 << "ikmdb check DIR";
        QTest::newRow("build help") << QStringList{"build", "--help"} << 0 << "@test-length N";
        QTest::newRow("dump help") << QStringList{"dump", "--help"} << 0 << "byte for byte";
        QTest::newRow("check help") << QStringList{"check", "--help"} << 0
                                    << "Exit status 0 only for a clean";
        QTest::newRow("build without arguments") << QStringList{"build"} << 2 << "expected SOURCE and DIR";
        QTest::newRow("build with a third argument")
            << QStringList{"build", "good.txt", "out", "more"} << 2 << "expected SOURCE and DIR";
        QTest::newRow("build of a missing source")
            << QStringList{"build", "none.txt", "out"} << 1 << "cannot read none.txt";
        QTest::newRow("build of a directory")
            << QStringList{"build", "db", "out"} << 1 << "it is a directory";
        QTest::newRow("build with errors") << QStringList{"build", "bad.txt", "out"} << 1
                                           << "bad.txt:3: error: question 1: a line must begin with";
        QTest::newRow("build reports every error") << QStringList{"build", "bad.txt", "out"} << 1
                                                   << "bad.txt:6: error: question 2: answer 2: \"≤\" (U+2264";
        // One error is as fatal as many: nothing is written and the status says so.
        QTest::newRow("build with exactly one error")
            << QStringList{"build", "one.txt", "out"} << 1 << "ikmdb build: 1 error, nothing written";
        // Here the target is itself a file; in the next row a file stands where its parent folder
        // should be. The source is good in both, so the failure comes from the writing.
        QTest::newRow("build into a file")
            << QStringList{"build", "good.txt", "bad.txt"} << 1
            << "ikmdb build: cannot write the database: bad.txt: cannot create the directory";
        QTest::newRow("build under a file")
            << QStringList{"build", "good.txt", "good.txt/out"} << 1
            << "ikmdb build: cannot write the database: good.txt/out: cannot create the directory";
        QTest::newRow("build") << QStringList{"build", "good.txt", "out"} << 0 << "2 questions, 1 per test";
        QTest::newRow("check of a missing folder")
            << QStringList{"check", "nowhere"} << 1 << "no such directory";
        // The working folder holds text files and the two database folders but no database files
        // of its own, so "." is a folder that exists and has no database.
        QTest::newRow("check of a folder without a database")
            << QStringList{"check", "."} << 1 << "Fat.IKM: error: the file is missing";
        QTest::newRow("check with a second argument")
            << QStringList{"check", "db", "more"} << 2 << "expected DIR";
        QTest::newRow("check clean") << QStringList{"check", "db"} << 0 << "clean, 2 questions, 1 per test";
        QTest::newRow("check broken")
            << QStringList{"check", "broken"} << 1 << "question 2: index entry: 0 answers";
        QTest::newRow("dump of a folder without a database")
            << QStringList{"dump", "."} << 1 << "has no question database";
        // The expected text stops after the colon, so the reason that follows it is not compared.
        QTest::newRow("dump under a file") << QStringList{"dump", "db", "good.txt/dumped.txt"} << 1
                                           << "ikmdb dump: cannot write good.txt/dumped.txt: ";
        QTest::newRow("dump with a third argument")
            << QStringList{"dump", "db", "dumped.txt", "more"} << 2 << "expected DIR and optionally SOURCE";
        // Without a SOURCE the dump goes to the output. The two answers are matched as
        // neighbouring lines, so their order and their line ends count as well.
        QTest::newRow("dump to the screen") << QStringList{"dump", "db"} << 0 << "+ Да\n- Нет\n";
        // Besides --help and -h every word is a file or folder name as it stands.
        QTest::newRow("check of a name with a dash")
            << QStringList{"check", "-x"} << 1
            << "ikmdb check: cannot read the database: -x: no such directory";
        QTest::newRow("check of a name like an option")
            << QStringList{"check", "--h"} << 1
            << "ikmdb check: cannot read the database: --h: no such directory";
        QTest::newRow("build counts \"--\"")
            << QStringList{"build", "--", "good.txt", "out"} << 2 << "expected SOURCE and DIR";
        QTest::newRow("dump with help after the folder")
            << QStringList{"dump", "db", "-h"} << 0 << "byte for byte";
    }

    // Runs once per row and sets up the whole folder afresh, so nothing that one command writes
    // can be seen by the next.
    void commands()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);

        QTemporaryDir dir;
        writeFile(dir.filePath("good.txt"), "@test-length 1\n? Вопрос?\n+ Да\n- Нет\n\n? Второй\n+ a\n- b\n");
        writeFile(dir.filePath("one.txt"), "@test-length 1\n? Q\n+ A\n* B\n");
        writeFile(dir.filePath("bad.txt"), "? Q\n+ A\n* B\n\n? R\n- \xE2\x89\xA4 5\n+ C\n");
        QVERIFY(QDir(dir.path()).mkdir("db"));
        // The sound database comes from the tool itself, so rows for check and dump depend on a
        // working build. The folder exists beforehand here, while counts() leaves it to the tool
        // to create.
        QCOMPARE(ikmdb({"build", "good.txt", "db"}, dir.path()).status, 0);
        QVERIFY(QDir(dir.path()).mkdir("broken"));
        for (const char *name : {"Fat.IKM", "VT1.IKM", "N_Vopr.IKM"})
            QVERIFY(QFile::copy(dir.filePath(QStringLiteral("db/") + name),
                                dir.filePath(QStringLiteral("broken/") + name)));
        QByteArray index = readFile(dir.filePath("broken/Fat.IKM"));
        // The second 12-byte record starts at byte 12, and its byte 4 holds the number of answers
        // in the top three bits and the text lines in the lower five. One text line and two
        // answers are 2 << 5 | 1 = 0x41; the mask leaves 0x01, no answers.
        index[12 + 4] = char(index.at(12 + 4) & 0x1F); // the second question loses its answers
        writeFile(dir.filePath("broken/Fat.IKM"), index);

        const Run r = ikmdb(args, dir.path());
        // The message is compared before the status, so that a mismatch prints what the tool said.
        // After a crash or a hang this text is empty.
        QVERIFY2(r.output.contains(message), qPrintable(r.output));
        QCOMPARE(r.status, status);
        // value(0) gives an empty string for the row without arguments, where at(0) would be out
        // of range. The check has force in rows whose target is "out" or lies in it.
        if (args.value(0) == QLatin1String("build") && status != 0)
            QVERIFY2(!QFileInfo::exists(dir.filePath("out")), "a failed build wrote files");
        if (args.value(0) == QLatin1String("dump") && status != 0)
            QVERIFY2(!QFileInfo::exists(dir.filePath("dumped.txt")), "a failed dump wrote a file");
    }

    // Every count in its number: English for any language without a translation, Russian by
    // the Russian rule (1, 21: вопрос; 2..4, 22: вопроса; 5..20, 11..14: вопросов).
    void counts_data()
    {
        // The expected texts run on past the noun, so that a wrong form cannot slip through: "1
        // questions, 1 per test" does not contain "1 question, 1 per test".
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");

        const QStringList build{"build", "bank.txt", "db"};
        const QStringList check{"check", "db"};
        const QStringList dump{"dump", "db", "dumped.txt"};
        // The broken source has one error however many questions come before it, which gives the
        // count of 1 for the error messages.
        const QStringList broken{"build", "broken.txt", "db"};
        QTest::newRow("build, one") << "C.UTF-8" << 1 << build << "1 question, 1 per test: wrote";
        QTest::newRow("build, two") << "C.UTF-8" << 2 << build << "2 questions, 1 per test: wrote";
        QTest::newRow("build, one, German") << "de_DE.UTF-8" << 1 << build << "1 question, 1 per test: wrote";
        QTest::newRow("check, one") << "C.UTF-8" << 1 << check << "db: clean, 1 question, 1 per test";
        QTest::newRow("dump, one") << "C.UTF-8" << 1 << dump << "1 question written to dumped.txt";
        QTest::newRow("one error") << "C.UTF-8" << 1 << broken << "ikmdb build: 1 error, nothing written";
        QTest::newRow("build, 1, Russian") << "ru_RU.UTF-8" << 1 << build << "1 вопрос, в тесте 1; записаны";
        QTest::newRow("build, 3, Russian") << "ru_RU.UTF-8" << 3 << build << "3 вопроса, в тесте 1; записаны";
        QTest::newRow("build, 11, Russian")
            << "ru_RU.UTF-8" << 11 << build << "11 вопросов, в тесте 1; записаны";
        QTest::newRow("build, 21, Russian")
            << "ru_RU.UTF-8" << 21 << build << "21 вопрос, в тесте 1; записаны";
        QTest::newRow("check, 22, Russian")
            << "ru_RU.UTF-8" << 22 << check << "db: исправна, 22 вопроса, в тесте 1";
        QTest::newRow("dump, 5, Russian") << "ru_RU.UTF-8" << 5 << dump << "5 вопросов записано в dumped.txt";
        QTest::newRow("one error, Russian")
            << "ru_RU.UTF-8" << 1 << broken << "ikmdb build: 1 ошибка, ничего не записано";
    }

    void counts()
    {
        QFETCH(QString, language);
        QFETCH(int, questions);
        QFETCH(QStringList, args);
        QFETCH(QString, message);

        QTemporaryDir dir;
        // One question per test keeps even a bank of one question valid, and it is the same "1 per
        // test" in the messages whatever the size of the bank.
        QByteArray bank = "@test-length 1\n";
        for (int i = 0; i < questions; ++i)
            bank += "\n? Q\n+ A\n";
        writeFile(dir.filePath("bank.txt"), bank);
        // The added line gives the last question a second answer marked "+", the single error that
        // the two broken rows count.
        writeFile(dir.filePath("broken.txt"), bank + "+ B\n");
        // Builds the database first, without a set language, because the check and dump rows need
        // one. In the build rows the tool then writes over an existing database.
        QCOMPARE(ikmdb({"build", "bank.txt", "db"}, dir.path()).status, 0);
        const Run r = ikmdb(args, dir.path(), language);
        QVERIFY2(r.output.contains(message), qPrintable(r.output));
    }

#ifndef Q_OS_WIN
    // A source or a bank file that a student replaced by a FIFO or a link is refused at once:
    // the tool neither waits for a writer nor reads a device for ever.
    void strangeFiles_data()
    {
        // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero has no
        // end. A tool that did not refuse them would run into the time limit of ikmdb() and leave
        // no message to match.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("build of a FIFO") << QStringList{"build", "fifo.txt", "out"}
                                         << "ikmdb build: cannot read fifo.txt: not a regular file";
        QTest::newRow("check of a FIFO text file")
            << QStringList{"check", "fifo"}
            << "ikmdb check: cannot read the database: fifo/VT1.IKM: not a regular file";
        QTest::newRow("dump of an index linked to a device")
            << QStringList{"dump", "zero"}
            << "ikmdb dump: cannot read the database: zero/Fat.IKM: not a regular file";
    }
    void strangeFiles()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QTemporaryDir dir;
        writeFile(dir.filePath("good.txt"), "@test-length 1\n? Вопрос?\n+ Да\n- Нет\n");
        // Both folders start as sound databases, so the one file replaced below is the sole reason
        // for a refusal.
        for (const char *name : {"fifo", "zero"})
            QCOMPARE(ikmdb({"build", "good.txt", QString::fromLatin1(name)}, dir.path()).status, 0);
        // The regular file has to go first: mkfifo fails on a name that exists, and so does
        // QFile::link further down.
        QVERIFY(QFile::remove(dir.filePath("fifo/VT1.IKM")));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo/VT1.IKM")).constData(), 0666), 0);
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo.txt")).constData(), 0666), 0);
        QVERIFY(QFile::remove(dir.filePath("zero/Fat.IKM")));
        // The refusal must name the link inside the database folder, not the device it points to.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dir.filePath("zero/Fat.IKM")));
        const Run r = ikmdb(args, dir.path());
        QVERIFY2(r.output.contains(message), qPrintable(r.output));
        QCOMPARE(r.status, 1);
    }
#endif

    // The shipped bank, compiled, dumped and compiled again: the same three files.
    void shippedBankRoundTrip()
    {
        QTemporaryDir dir;
        // The macro has to be a string literal for this joining to compile. Its path must not be
        // relative, as the tool would look for it in the temporary folder.
        const QString source = QStringLiteral(IKM_SOURCE_DIR "/questions/ikm30.txt");
        QCOMPARE(ikmdb({"build", source, "first"}, dir.path()).status, 0);
        // The database is checked before it is dumped, so a fault in the shipped questions shows
        // up with the tool's own messages and not as a difference between files.
        const Run check = ikmdb({"check", "first"}, dir.path());
        QVERIFY2(check.status == 0, qPrintable(check.output));
        QCOMPARE(ikmdb({"dump", "first", "dumped.txt"}, dir.path()).status, 0);
        // The compiled files are what gets compared, not the two sources, so the dumped text may
        // be laid out differently from the shipped one as long as it compiles to the same bytes.
        QCOMPARE(ikmdb({"build", "dumped.txt", "second"}, dir.path()).status, 0);
        for (const char *name : {"Fat.IKM", "VT1.IKM", "N_Vopr.IKM"}) {
            const QByteArray a = readFile(dir.filePath(QStringLiteral("first/") + name));
            // Two empty files would be equal as well, so the first must be shown to hold
            // something.
            QVERIFY(a.size() > 0);
            QVERIFY2(a == readFile(dir.filePath(QStringLiteral("second/") + name)), name);
        }
    }
};

IKM_TEST(BankToolTest)
#include "tst_bankcli.moc"
