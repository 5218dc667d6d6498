// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dbfixture.h"
#include "testregistry.h"

#include "base/ioerror.h"
#include "quiz/engine/questiontest.h"
#include "quiz/engine/report.h"
#include "quiz/engine/reportfile.h"

#include <QFile>
#include <QTest>

namespace
{

#ifdef Q_OS_WIN
// Used by opening(), where the report may be named in the spelling asked for or in the stored one.
constexpr Qt::CaseSensitivity kNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kNameCase = Qt::CaseSensitive;
#endif

// Opens the file anew each time, so it sees only what has left the writer's buffers; opening()
// uses this while the report is still open.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

// Covers the report from its text to its file: the report functions make the lines, and ReportFile
// appends them to test.ikm. On opening, a report past the size limit is first moved to the end of
// test_old.ikm. The last test checks that a failure names the file at fault and costs no old
// records.
class ReportTest : public QObject
{
    Q_OBJECT
private slots:
    void openingLines()
    {
        // The hour is written without a leading zero, the minutes and seconds with one.
        const QStringList lines =
            report::openingLines(QDateTime(QDate(2026, 12, 15), QTime(9, 5, 7)), QStringLiteral("ИКМ-21"),
                                 QStringLiteral("Иванов И.И."));
        const QStringList expected{QString(),
                                   QString(68, QLatin1Char('#')),
                                   QString(),
                                   QStringLiteral("15.12.2026 9:05:07"),
                                   QString(),
                                   QStringLiteral("Учебная группа: ИКМ-21"),
                                   QStringLiteral("Фамилия, инициалы /или номер бригады/: Иванов И.И.")};
        QCOMPARE(lines, expected);
    }

    void body()
    {
        // Two questions: "Q" with the correct "A" and the two-line "B1"/"B2", and "R" with "x" alone.
        using namespace questiondb;
        const Index index = parseIndex(encodeEntry(0, packHeader(1, 2), packCounts({1, 2})) +
                                       encodeEntry(4, packHeader(1, 1), packCounts({1})));
        const QStringList lines{"Q", "A", "B1", "B2", "R", "x"};
        QuestionTest test;
        QuestionTest::Draw draw;
        draw.asked = 2;
        // Both arrays are indexed by the place in the test, from 1: question 2 is shown first,
        // then question 1. `place` says where the right answer, stored first, is shown; 2 puts "A"
        // below the two-line answer.
        draw.question[1] = 2;
        draw.place[1] = 1;
        draw.question[2] = 1;
        draw.place[2] = 2;
        test.assemble(index, draw, lines);
        // The first question is current after assemble(), and next() goes on to the second. The
        // same choice of 1 is right for "R" and wrong for "Q".
        test.answers().choose(1);
        test.answers().next();
        test.answers().choose(1);
        // The second line of an answer is indented by the width of "1) ", so it lines up with the
        // first.
        const QStringList expected{
            "",  "Вопрос №1", "R",     "1) x", "Дан ответ 1       Правильный ответ 1", "", "Вопрос №2",
            "Q", "1) B1",     "   B2", "2) A", "Дан ответ 1       Правильный ответ 2"};
        QCOMPARE(report::body(test), expected);
    }

    void opening_data()
    {
        QTest::addColumn<QString>("existingName"); // empty: none
        QTest::addColumn<int>("existingSize");
        QTest::addColumn<bool>("archived");
        QTest::newRow("created when absent") << QString() << 0 << false;
        QTest::newRow("exactly the limit is kept") << "test.ikm" << 10240 << false;
        QTest::newRow("one byte more is archived") << "test.ikm" << 10241 << true;
        // The report has to be found under its own spelling. Otherwise, where names have case, a
        // second report would start beside it and the old one would never be emptied.
        QTest::newRow("name in another case") << "TEST.IKM" << 20000 << true;
    }
    void opening()
    {
        QFETCH(QString, existingName);
        QFETCH(int, existingSize);
        QFETCH(bool, archived);
        DbFixture dir;
        const QByteArray old(existingSize, 'o');
        // The archive is not empty at the start, so overwriting it would show as a loss of these
        // records.
        const QByteArray earlierArchive("earlier records\r\n");
        dir.writeFile(QStringLiteral("test_old.ikm"), earlierArchive);
        if (!existingName.isEmpty())
            dir.writeFile(existingName, old);
        const QString path = dir.filePath(existingName.isEmpty() ? QStringLiteral("test.ikm") : existingName);

        ReportFile report;
        report.open(dir.path());
        QVERIFY(report.isOpen());
        // A name in another letter case is that name on a system whose names have no case.
        QCOMPARE(report.fileName().compare(path, kNameCase), 0);
        QCOMPARE(readAll(path), archived ? QByteArray() : old);
        QCOMPARE(readAll(dir.filePath("test_old.ikm")), archived ? earlierArchive + old : earlierArchive);

        // Each write is on the disk before the next, without closing.
        report.writeOpening({QStringLiteral("Учебная группа: 1"), QString()});
        // The same line in Windows-1251, one byte a letter, followed by the empty line as a bare
        // CR LF.
        const QByteArray first =
            QByteArray("\xd3\xf7\xe5\xe1\xed\xe0\xff \xe3\xf0\xf3\xef\xef\xe0: 1\r\n\r\n");
        QCOMPARE(readAll(path), (archived ? QByteArray() : old) + first);
        report.close();
        // The size rule applies again at each opening. The report of exactly 10240 bytes has grown
        // by 21 since, so this time it is archived and only "x" remains.
        const QByteArray before = readAll(path);
        report.open(dir.path());
        report.writeOpening({QStringLiteral("x")});
        QCOMPARE(readAll(path), (before.size() > report::kMaxSize ? QByteArray() : before) + "x\r\n");
    }

    void longBodyWrittenWhole()
    {
        DbFixture dir;
        ReportFile report;
        report.open(dir.path());
        QStringList lines;
        for (int i = 0; i < 1000; ++i)
            lines << QStringLiteral("строка %1").arg(i);
        // The lines come to 11890 bytes, more than the 10240 that opening allows. The limit is not
        // applied while writing, so all of them must stay in test.ikm.
        report.writeResult(lines);
        const QByteArray written = readAll(dir.filePath("test.ikm"));
        QCOMPARE(written.count("\r\n"), 1000);
        QVERIFY(written.endsWith("\xf1\xf2\xf0\xee\xea\xe0 999\r\n"));
    }

    void failures()
    {
        DbFixture dir;
        ReportFile report;
        // Writing before opening names the report.
        try {
            report.writeResult({QStringLiteral("x")});
            QFAIL("no fault");
        } catch (const IoError &fault) {
            QVERIFY(fault.fileName().endsWith(QStringLiteral("test.ikm")));
            QCOMPARE(fault.reason(), QStringLiteral("файл не открыт"));
        }
        // A report that is a folder cannot be opened.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        QVERIFY(QDir(dir.filePath("sub")).mkdir(QStringLiteral("test.ikm")));
        try {
            report.open(dir.filePath("sub"));
            QFAIL("no fault");
        } catch (const IoError &fault) {
            // The fault gives the path with the system's own separators, so it is converted before
            // the comparison.
            QCOMPARE(QDir::fromNativeSeparators(fault.fileName()), dir.filePath("sub/test.ikm"));
            QVERIFY(!fault.reason().isEmpty());
        }
        QVERIFY(!report.isOpen());

        // When the archive cannot take the old records, the report keeps them.
        dir.writeFile(QStringLiteral("test.ikm"), QByteArray(20000, 'r'));
        // A folder in the archive's place makes the move fail; at 20000 bytes the report is large
        // enough for open() to attempt it. The fault must name the archive, not the report.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("test_old.ikm")));
        try {
            report.open(dir.path());
            QFAIL("no fault");
        } catch (const IoError &fault) {
            QCOMPARE(QDir::fromNativeSeparators(fault.fileName()), dir.filePath("test_old.ikm"));
        }
        // The report may be emptied only after the archive has taken its records; in the other
        // order this failure would lose them.
        QCOMPARE(readAll(dir.filePath("test.ikm")).size(), 20000);
    }
};

IKM_TEST(ReportTest)
#include "tst_report.moc"
