// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The question source: what a teacher writes, what the database files receive.

#include "quiz/engine/questionbank.h"
#include "quiz/engine/questiondbcheck.h"
#include "quiz/engine/questiondbwriter.h"
#include "testregistry.h"

#include <QtTest>

using namespace bank;

namespace
{

// Fixes the byte order whatever the host, so expected index bytes can be written out by hand: 98
// becomes 62 00 00 00 in hexadecimal.
QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

} // namespace

// Sources are short byte strings in the code, and files are written only to temporary directories,
// so the shipped bank has no influence on these tests.
class BankSourceTest : public QObject
{
    Q_OBJECT

private slots:
    // Every error names its line and, on a line inside a question, the question (counted from 1,
    // as the test and "ikmdb check" count them); 0 for a line between questions.
    void syntaxErrors_data()
    {
        // Line comes before question here, the other way round in limits_data(). Both are int, so
        // swapped values in a row would still compile.
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("message");

        QTest::newRow("unknown marker")
            << QByteArray("? Q\n+ A\n* B\n") << 3 << 1 << "a line must begin with";
        QTest::newRow("marker glued to text") << QByteArray("? Q\n+A\n") << 2 << 1 << "put a space between";
        // A missing answer has no line of its own, so the problem names the line where the
        // question begins: 2, after the blank one.
        QTest::newRow("no correct answer")
            << QByteArray("\n? Q\n- B\n- C\n") << 2 << 1 << "no correct answer (a line beginning with";
        QTest::newRow("two correct answers")
            << QByteArray("? Q\n+ A\n+ B\n") << 3 << 1 << "a second correct answer";
        QTest::newRow("two correct answers in the third question")
            << QByteArray("? P\n+ A\n\n? Q\n+ A\n\n? R\n+ A\n- B\n+ C\n") << 10 << 3
            << "a second correct answer";
        QTest::newRow("question text after answers")
            << QByteArray("? Q\n+ A\n? R\n+ B\n") << 3 << 1 << "leave a blank line";
        QTest::newRow("continuation with nothing before it")
            << QByteArray("| x\n+ A\n") << 1 << 1 << "nothing comes before";
        // "+*" is an answer without any lines, so a continuation has nothing to extend, although
        // an answer does come before it.
        QTest::newRow("continuation of an empty answer")
            << QByteArray("? Q\n+*\n| x\n") << 3 << 1 << "has no lines";
        // The bytes C0 and C1 never occur in valid UTF-8.
        QTest::newRow("invalid UTF-8") << QByteArray("? Q\n+ \xC0\xC1\n") << 2 << 1 << "not UTF-8 text";
        QTest::newRow("invalid UTF-8 between questions")
            << QByteArray("? Q\n+ A\n\n\xC0\n\n? R\n+ B\n") << 4 << 0 << "not UTF-8 text";
        QTest::newRow("unknown setting")
            << QByteArray("@length 5\n? Q\n+ A\n") << 1 << 0 << "unknown setting";
        QTest::newRow("length not a number")
            << QByteArray("@test-length ten\n? Q\n+ A\n") << 1 << 0 << "whole number";
        // Repeating the setting is an error even with the same value; the problem sits on the
        // second line and its message points back to the first.
        QTest::newRow("length set twice")
            << QByteArray("@test-length 1\n@test-length 1\n? Q\n+ A\n") << 2 << 0 << "already set on line 1";
    }

    void syntaxErrors()
    {
        QFETCH(QByteArray, source);
        QFETCH(int, line);
        QFETCH(int, question);
        QFETCH(QString, message);
        const QList<Problem> problems = parseQuestionSource(source).problems;
        QVERIFY(!problems.isEmpty());
        // Only the first problem is compared, since one mistake may lead to others further down.
        const Problem &p = problems.first();
        QVERIFY2(p.message.contains(message), qPrintable(p.message));
        QCOMPARE(p.line, line);
        QCOMPARE(p.question, question);
    }

    void limits_data()
    {
        // Every source in this table has to parse without a problem, because these limits are
        // found by validateBank() and not by the parser.
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");

        const QByteArray ok = "\n? Q\n+ A\n";
        QTest::newRow("eight lines of question text")
            << QByteArray("? 1\n? 2\n? 3\n? 4\n? 5\n? 6\n? 7\n? 8\n+ A\n") << 1 << 8 << "8 lines, at most 7";
        QTest::newRow("eight lines of an answer")
            << QByteArray("? Q\n+ A\n- 1\n| 2\n| 3\n| 4\n| 5\n| 6\n| 7\n| 8\n") << 1 << 10
            << "8 lines, at most 7";
        QTest::newRow("six answers") << QByteArray("? Q\n+ A\n- B\n- C\n- D\n- E\n- F\n") << 1 << 7
                                     << "6 answers";
        // The three bytes are valid UTF-8 for a check mark, so the parser takes them and only the
        // code page check objects.
        QTest::newRow("character outside Windows-1251")
            << QByteArray("? Q\n+ \xE2\x9C\x93 done\n") << 1 << 2 << "not in the Windows-1251 code page";
        QTest::newRow("tab in a line") << QByteArray("? Q\n+ a\tb\n") << 1 << 2 << "control character U+0009";
        QTest::newRow("line too wide") << QByteArray("? Q\n+ A\n- ") + QByteArray(200, 'W') + "\n"
                                       << 1 << 3 << "pixels wide with its number";
        QTest::newRow("test length zero")
            << QByteArray("@test-length 0\n") + ok << 0 << 1 << "1 to 24 questions, not 0";
        QTest::newRow("test length 25") << QByteArray("@test-length 25\n") + ok << 0 << 1 << "not 25";
        QTest::newRow("test longer than the bank")
            << QByteArray("@test-length 2\n") + ok << 0 << 1 << "needs at least 2 questions";
        QTest::newRow("default length longer than the bank") << ok << 0 << 0 << "without @test-length";
        QTest::newRow("no questions") << QByteArray("# nothing\n") << 0 << 0 << "no questions";
    }

    void limits()
    {
        QFETCH(QByteArray, source);
        QFETCH(int, question);
        QFETCH(int, line);
        QFETCH(QString, message);
        const ParseResult parsed = parseQuestionSource(source);
        QVERIFY(parsed.problems.isEmpty());
        QString all;
        bool found = false;
        for (const Problem &p : validateBank(parsed.bank)) {
            all += QStringLiteral("[q%1 l%2] %3\n").arg(p.question).arg(p.line).arg(p.message);
            // The whole list is searched because other problems may come along: most rows set no
            // length and so also break the default one. Text, question and line have to agree in
            // one and the same problem.
            found = found || (p.message.contains(message) && p.question == question && p.line == line);
        }
        QVERIFY2(found, qPrintable(all));
    }

    void tooManyQuestions()
    {
        // A valid length keeps the length checks quiet, so that the only problem left is the
        // number of questions.
        QByteArray source = "@test-length 24\n";
        for (int i = 0; i < kMaxQuestions + 1; ++i)
            source += "? Q\n+ A\n\n";
        const ParseResult parsed = parseQuestionSource(source);
        QCOMPARE(parsed.bank.questions.size(), kMaxQuestions + 1);
        const QList<Problem> problems = validateBank(parsed.bank);
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems.first().message.contains("at most 255"));
        QCOMPARE(problems.first().line, 2 + 3 * kMaxQuestions);
    }

    // The layout of the three files for a question with 2 text lines and answers
    // of 1, 2 and 1 lines, the correct one written last in the source.
    void encodedLayout()
    {
        const ParseResult parsed = parseQuestionSource("@test-length 1\n"
                                                       "? Q1\n? Q2\n- B1\n| B2\n- C\n+ A\n"
                                                       "\n? Второй\n+ Да\n");
        QVERIFY(parsed.problems.isEmpty());
        const DatabaseBytes db = encodeDatabase(parsed.bank);
        // Three words per question: its first line in the texts, the answer count above five bits
        // of text line count (3 * 32 + 2 = 98), and the lines of each answer in three bits apiece,
        // correct one first (1 + 16 + 64 = 81).
        QByteArray index = le32(0) + le32(3u << 5 | 2u) + le32(1u | 2u << 3 | 1u << 6);
        // Offsets count lines, not bytes: the first question fills 2 + 1 + 2 + 1 = 6 lines, so the
        // second starts at 6.
        index += le32(6) + le32(1u << 5 | 1u) + le32(1u);
        QCOMPARE(db.index, index);
        // The correct answer A moves ahead of B1 although the source has it last, each line ends
        // in CR LF, and Cyrillic is stored as Windows-1251.
        QCOMPARE(db.texts,
                 QByteArray("Q1\r\nQ2\r\nA\r\nB1\r\nB2\r\nC\r\n\xC2\xF2\xEE\xF0\xEE\xE9\r\n\xC4\xE0\r\n"));
        QVERIFY(db.length.has_value());
        QCOMPARE(*db.length, QByteArray(1, '\x01'));
    }

    // Every oddity a line can carry survives source -> files -> source -> files.
    void roundTrip()
    {
        // Five answers, seven lines of question text and seven of an answer are the most that
        // pass, so this source also tries the limits from the permitted side.
        const QByteArray source = "@test-length 2\n"
                                  "\n"
                                  "+ only an answer, no question text\n"
                                  "\n"
                                  "?\n"
                                  "?   leading blanks and trailing ones   \n"
                                  "? # not a comment, | not a continuation, * not empty\n"
                                  "+*\n"
                                  "- \n"
                                  "|\n"
                                  "- Ответ № 5 — «кавычки» … ё Ё\n"
                                  "- 4\n"
                                  "- 5\n"
                                  "\n"
                                  "? 1\n? 2\n? 3\n? 4\n? 5\n? 6\n? 7\n"
                                  "+ a\n| b\n| c\n| d\n| e\n| f\n| g\n";
        const ParseResult parsed = parseQuestionSource(source);
        QVERIFY(parsed.problems.isEmpty());
        QVERIFY(validateBank(parsed.bank).isEmpty());
        const BankQuestion &second = parsed.bank.questions.at(1);
        // Just one blank after the marker is dropped: three blanks in the source leave two, and
        // trailing blanks stay.
        QCOMPARE(second.text.lines, QStringList({"", "  leading blanks and trailing ones   ",
                                                 "# not a comment, | not a continuation, * not empty"}));
        // An answer with no lines and one with two empty lines are different things and have to
        // stay so through the files.
        QCOMPARE(second.answers.at(0).lines, QStringList());
        QCOMPARE(second.answers.at(1).lines, QStringList({"", ""}));

        const DatabaseBytes first = encodeDatabase(parsed.bank);
        QTemporaryDir dir;
        QVERIFY(writeDatabase(first, dir.path()).isEmpty());
        RawDatabase raw;
        QVERIFY(readDatabase(dir.path(), raw).isEmpty());
        QList<Problem> notes;
        const QuestionBank decoded = decodeDatabase(raw, &notes);
        QVERIFY(notes.isEmpty());

        // The header has two lines to show that each is written as a comment; a bare second line
        // would be a syntax error when the dump is parsed again.
        const QString dumped = formatQuestionSource(decoded, "header\nof two lines");
        const ParseResult again = parseQuestionSource(dumped.toUtf8());
        QVERIFY(again.problems.isEmpty());
        const DatabaseBytes second_ = encodeDatabase(again.bank);
        // The files are compared, not the sources, because a dump may be spelled differently from
        // what was parsed and still mean the same.
        QCOMPARE(second_.index, first.index);
        QCOMPARE(second_.texts, first.texts);
        QCOMPARE(*second_.length, *first.length);
    }

    // The dump writes a marker alone for an empty line, never a marker and a blank.
    void dumpOfEmptyLines()
    {
        const ParseResult parsed = parseQuestionSource("? Вопрос\n?\n+ a\n|\n| b\n- \n|\n");
        QVERIFY(parsed.problems.isEmpty());
        // The blank in "- " is gone from the dump, the question gets its number as a comment, and
        // no length line appears because the source sets none.
        QCOMPARE(formatQuestionSource(parsed.bank, QStringLiteral("header")),
                 QStringLiteral("# header\n\n# 1\n? Вопрос\n?\n+ a\n|\n| b\n-\n|\n"));
    }

    // A source without a length must not leave an old length file behind, nor
    // may a name in another letter case shadow the new files.
    void writeReplacesStaleFiles()
    {
        QTemporaryDir dir;
        // The first name is an old length file; the other two differ from the new names only in
        // letter case.
        for (const char *name : {"N_Vopr.IKM", "fat.ikm", "vt1.IKM"}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        const ParseResult parsed = parseQuestionSource("? Q\n+ A\n");
        QVERIFY(writeDatabase(encodeDatabase(parsed.bank), dir.path()).isEmpty());
        // The complete listing is compared, so a leftover old name or any additional file fails
        // the test too.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"Fat.IKM", "VT1.IKM"}));
    }
};

IKM_TEST(BankSourceTest)
#include "tst_banksource.moc"
