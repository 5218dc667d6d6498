// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/filelookup.h"
#include "dbfixture.h"
#include "testregistry.h"

#include "quiz/engine/cp1251text.h"
#include "quiz/engine/questiondb.h"
#include "quiz/engine/questiondbcheck.h"

#include <QDir>
#include <QTest>

using namespace questiondb;

#ifdef Q_OS_WIN
// Windows finds a file under any letter case of its name, so a lookup there may return the
// spelling asked for instead of the stored one. fileLookup compares paths with this constant to
// accept either.
constexpr Qt::CaseSensitivity kNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kNameCase = Qt::CaseSensitive;
#endif

// Checks the question database at three levels: the bits and bytes of an index entry, the
// Windows-1251 text lines, and the verdict on a whole database. Qt Test runs each method once for
// every row that the "_data" method of the same name adds. The tests share no state, and only
// fileLookup puts files on disk; the rest build their bytes in memory.
class QuestionFormatTest : public QObject
{
    Q_OBJECT
private slots:
    // The three-bit counts of an index entry, each from its own bits.
    void packedCounts_data()
    {
        QTest::addColumn<int>("header");
        QTest::addColumn<int>("counts");
        QTest::addColumn<QString>("count"); // "answers", "text lines" or "answer N lines"
        QTest::addColumn<int>("expected");
        // The digit groups follow the fields: 101 gives 5 answers in bits 5..7, 11 fills the two
        // unused bits, and 011 gives 3 text lines in bits 0..2.
        QTest::newRow("answers from bits 5..7") << 0b101'11'011 << 0 << "answers" << 5;
        QTest::newRow("text lines from bits 0..2, bits 3..4 ignored")
            << 0b101'11'011 << 0 << "text lines" << 3;
        // Answer N takes three bits starting at bit 3 * (N - 1), so the groups read from the
        // right: 010 is 2 lines for answer 1, 011 is 3 for answer 2, up to 110 for answer 5. All
        // five counts differ, so a wrong shift cannot give the right number by chance.
        QTest::newRow("answer 1 lines") << 0 << 0b0'110'101'100'011'010 << "answer 1 lines" << 2;
        QTest::newRow("answer 2 lines") << 0 << 0b0'110'101'100'011'010 << "answer 2 lines" << 3;
        QTest::newRow("answer 3 lines") << 0 << 0b0'110'101'100'011'010 << "answer 3 lines" << 4;
        QTest::newRow("answer 4 lines") << 0 << 0b0'110'101'100'011'010 << "answer 4 lines" << 5;
        QTest::newRow("answer 5 lines, bit 15 ignored")
            << 0 << 0b1'110'101'100'011'010 << "answer 5 lines" << 6;
        QTest::newRow("all ones") << 0xFF << 0xFFFF << "answer 5 lines" << 7;
        // Every bit is set here, so reading any real bit would give a nonzero count; 0 shows that
        // an answer number outside 1..5 is turned away before the shift.
        QTest::newRow("no answer 0") << 0xFF << 0xFFFF << "answer 0 lines" << 0;
        QTest::newRow("no answer 6") << 0xFF << 0xFFFF << "answer 6 lines" << 0;
        // 0x1FF >> 5 is 15; only the three bits that belong to the count may remain, which gives
        // 7.
        QTest::newRow("header beyond its byte ignored") << 0x1FF << 0 << "answers" << 7;
    }
    void packedCounts()
    {
        QFETCH(int, header);
        QFETCH(int, counts);
        QFETCH(QString, count);
        QFETCH(int, expected);
        IndexEntry entry;
        entry.header = header;
        entry.counts = counts;
        // The row's text picks the accessor. In the third form N is the second word, so "answer 3
        // lines" asks for answerLineCount(3).
        int got = -1;
        if (count == u"answers")
            got = entry.answerCount();
        else if (count == u"text lines")
            got = entry.textLineCount();
        else
            got = entry.answerLineCount(count.section(u' ', 1, 1).toInt());
        QCOMPARE(got, expected);
    }

    void entryLayout()
    {
        // Written by hand so that the packers are checked against the layout, not themselves.
        QByteArray entry = encodeEntry(0x0102, packHeader(2, 3), packCounts({1, 2, 1}));
        // An entry is three little-endian 32-bit fields: the first line at byte 0, the header at 4
        // and the counts at 8. Bytes not set below must be zero, so a stray bit in the upper part
        // of a field fails the comparison too.
        QByteArray want(12, '\0');
        want[0] = 0x02;
        want[1] = 0x01;
        // Two text lines in bits 0..2 and three answers in bits 5..7, with the unused bits between
        // them left at zero.
        want[4] = char(0b011'00'010);
        // 1 | 2 << 3 | 1 << 6 = 0x51
        want[8] = 0x51;
        want[9] = 0x00;
        QCOMPARE(entry.toHex(), want.toHex());
        // The first line is a signed field: -1 fills all four bytes. The negative row of
        // databaseCheck depends on this.
        QCOMPARE(encodeEntry(-1, 0, 0).left(4).toHex(), QByteArray("ffffffff"));
    }

    void indexSize_data()
    {
        // The index is read as 4-byte records, three to a question. Two records, the first line
        // and the header, are enough for a question to count; without the third its entry is
        // marked as having no counts. A single leftover record adds no question.
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("lastComplete");
        QTest::newRow("empty") << 0 << 0 << true;
        QTest::newRow("one spare record dropped") << 4 << 0 << true;
        QTest::newRow("two records make an incomplete question") << 8 << 1 << false;
        QTest::newRow("96 bytes, 8 questions") << 96 << 8 << true;
        QTest::newRow("100 bytes, still 8") << 100 << 8 << true;
        // 104 / 4 = 26 records: eight full questions take 24, and the two left over make a ninth
        // without counts.
        QTest::newRow("104 bytes, 9 with the last cut") << 104 << 9 << false;
        // 99 / 4 leaves 24 whole records and 3 odd bytes, which must not turn into a record.
        QTest::newRow("trailing bytes ignored") << 99 << 8 << true;
        QTest::newRow("107 bytes, 9 with the last cut") << 107 << 9 << false;
    }
    void indexSize()
    {
        QFETCH(int, bytes);
        QFETCH(int, questions);
        QFETCH(bool, lastComplete);
        // With all bytes equal, each record reads as 0x11111111 in either byte order, so this test
        // depends only on how the records are divided.
        QByteArray data(bytes, '\x11');
        const Index index = parseIndex(data);
        QCOMPARE(index.records, bytes / 4);
        QCOMPARE(int(index.entries.size()), questions);
        // first() and last() need a non-empty list, so the "lastComplete" value of rows without
        // questions is not looked at.
        if (questions > 0) {
            QCOMPARE(index.entries.last().hasCounts, lastComplete);
            QCOMPARE(index.entries.first().firstLine, 0x11111111);
        }
    }

    void textLines_data()
    {
        // CR LF, a lone CR and a lone LF each end one line. A break at the very end of the data
        // does not open another, empty line.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lone CR and LF") << QByteArray("a\rb\nc") << QStringList{"a", "b", "c"};
        // Only CR followed by LF is a pair. In the opposite order each ends a line of its own,
        // with an empty line between them.
        QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        QTest::newRow("empty lines kept") << QByteArray("\r\n\r\nx\r\n") << QStringList{"", "", "x"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // The literal is split before the digit 1 because a hex escape takes in every hex digit
        // that follows: "\xb91" would be one character out of range.
        QTest::newRow("Windows-1251") << QByteArray("\xc2\xee\xef\xf0\xee\xf1 \xb9"
                                                    "1\r\n")
                                      << QStringList{QStringLiteral("Вопрос №1")};
    }
    void textLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(cp1251::splitLines(bytes), lines);
    }

    void writtenLines()
    {
        // Each line, the last one included, gets its CR LF, so the empty second line is written as
        // a bare CR LF.
        QCOMPARE(cp1251::joinLines({QStringLiteral("Дан ответ 3"), QString()}),
                 QByteArray("\xc4\xe0\xed \xee\xf2\xe2\xe5\xf2 3\r\n\r\n"));
        // A character the code page lacks must not turn into an invisible control byte.
        QCOMPARE(cp1251::joinLines({QStringLiteral("a漢b")}), QByteArray("a?b\r\n"));
        // These signs lie outside ASCII and the Russian alphabet, yet the code page has them, so a
        // check for letters alone would be too strict.
        QVERIFY(cp1251::isRepresentable(QStringLiteral("ИКМ-30 №5 «гр.» €")));
        QVERIFY(!cp1251::isRepresentable(QStringLiteral("Ω")));
        // QString holds this character as a surrogate pair, two UTF-16 units, neither of which has
        // a place in the code page.
        QVERIFY(!cp1251::isRepresentable(QStringLiteral("😀")));
    }

    void fileLookup()
    {
        DbFixture db;
        db.writeFile(QStringLiteral("vt1.ikm"), "x");
        db.writeFile(QStringLiteral("Fat.IKM"), "x");
        // Its name matches N_Vopr.IKM but for the case, so the lookup has to check the kind of the
        // entry as well as its name.
        QDir(db.path()).mkdir(QStringLiteral("N_VOPR.IKM"));
        // On a system whose names have no case the name asked for is that file already.
        QCOMPARE(
            findFileNoCase(db.path(), QStringLiteral("VT1.IKM")).compare(db.filePath("vt1.ikm"), kNameCase),
            0);
        QCOMPARE(findFileNoCase(db.path(), QStringLiteral("Fat.IKM")), db.filePath("Fat.IKM"));
        QCOMPARE(
            findFileNoCase(db.path(), QStringLiteral("fat.ikm")).compare(db.filePath("Fat.IKM"), kNameCase),
            0);
        QVERIFY2(findFileNoCase(db.path(), QStringLiteral("N_Vopr.IKM")).isEmpty(), "a folder is no file");
        QVERIFY(findFileNoCase(db.path(), QStringLiteral("test.ikm")).isEmpty());
    }

    void databaseCheck_data()
    {
        // "badQuestion" counts from 1 and names the one question whose entry gets "badAnswers" and
        // "badFirstLine". The rows stand on both sides of the limits: 24 asked is accepted and 25
        // refused, 255 held is accepted and 256 refused.
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("badQuestion"); // 0: none
        QTest::addColumn<int>("badAnswers");
        QTest::addColumn<int>("badFirstLine");
        QTest::addColumn<QString>("file"); // empty: accepted
        QTest::addColumn<QString>("excerpt");
        QTest::newRow("5 of 10") << 5 << 10 << 0 << 0 << 0 << QString() << QString();
        QTest::newRow("24 of 255") << 24 << 255 << 0 << 0 << 0 << QString() << QString();
        QTest::newRow("all of them") << 7 << 7 << 0 << 0 << 0 << QString() << QString();
        QTest::newRow("no question asked") << 0 << 10 << 0 << 0 << 0 << "N_Vopr.IKM"
                                           << "вопросов в тесте: 0";
        QTest::newRow("25 asked") << 25 << 30 << 0 << 0 << 0 << "N_Vopr.IKM"
                                  << "вопросов в тесте: 25";
        // Each number is within its own limit; only the two together are wrong, and the file with
        // the number asked is the one blamed.
        QTest::newRow("more asked than held") << 6 << 5 << 0 << 0 << 0 << "N_Vopr.IKM"
                                              << "всего 5";
        QTest::newRow("256 questions") << 5 << 256 << 0 << 0 << 0 << "Fat.IKM"
                                       << "вопросов в базе: 256";
        QTest::newRow("empty index") << 5 << 0 << 0 << 0 << 0 << "Fat.IKM"
                                     << "нет ни одного";
        QTest::newRow("no answer") << 5 << 10 << 7 << 0 << 0 << "Fat.IKM"
                                   << "у вопроса №7 ответов: 0";
        // The last of the ten questions, so a check that stops one short would miss it.
        QTest::newRow("six answers") << 5 << 10 << 10 << 6 << 0 << "Fat.IKM"
                                     << "у вопроса №10 ответов: 6";
        // The answer count is a good one here, so the first line alone must cause the refusal.
        QTest::newRow("negative first line") << 5 << 10 << 1 << 3 << -1 << "Fat.IKM"
                                             << "у вопроса №1 номер первой строки -1";
    }
    void databaseCheck()
    {
        QFETCH(int, asked);
        QFETCH(int, questions);
        QFETCH(int, badQuestion);
        QFETCH(int, badAnswers);
        QFETCH(int, badFirstLine);
        QFETCH(QString, file);
        QFETCH(QString, excerpt);
        // The files as they lie on disk: every question of one text line and three answers of a
        // line each, all on the four lines of the text file.
        bank::RawDatabase db;
        db.index = {QStringLiteral("Fat.IKM"), true, {}};
        db.texts = {QStringLiteral("VT1.IKM"), true, QByteArray("q\r\na\r\nb\r\nc\r\n")};
        // The file with the number of questions asked is a single byte.
        db.length = {QStringLiteral("N_Vopr.IKM"), true, QByteArray(1, char(asked))};
        for (int q = 1; q <= questions; ++q) {
            const bool bad = q == badQuestion;
            db.index.bytes += encodeEntry(bad ? badFirstLine : 0, packHeader(1, bad ? badAnswers : 3), 0x49);
        }
        const auto problem = bank::refusal(db, bank::checkDatabase(db));
        // This holds in both directions: a refusal in a row without a file fails, and so does an
        // acceptance in a row with one. The block below is therefore skipped only for databases
        // that should be accepted.
        QCOMPARE(problem.has_value(), !file.isEmpty());
        if (problem) {
            QCOMPARE(problem->fileName, file);
            QVERIFY2(problem->text.contains(excerpt), qPrintable(problem->text));
            const QString message = refusalMessage(*problem);
            QVERIFY(message.contains(QLatin1Char('"') + file + QLatin1Char('"')));
            QVERIFY(message.contains(problem->text));
        }
    }
};

IKM_TEST(QuestionFormatTest)
#include "tst_format.moc"
