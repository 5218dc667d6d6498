// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dbfixture.h"
#include "testregistry.h"

#include "base/ioerror.h"
#include "quiz/engine/cp1251text.h"
#include "quiz/engine/questiontest.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using Status = QuestionTest::ReadOutcome::Status;
using Progress = QuestionTest::Progress;

namespace
{

// The status of a read, or kFileFault with the file and the reason when a file fault stopped it.
constexpr int kFileFault = -1;
// The status is an int, not a Status, so that kFileFault fits beside the enum's values in one test
// column. The two strings are filled only for a file fault and stay empty otherwise.
struct Read {
    int status = kFileFault;
    QString fileName;
    QString reason;
};

// Turns the IoError that read() throws into a value, so that a table of rows can compare faults
// and outcomes alike. The problem text of a refusal is dropped here; tests that need it call
// read() themselves.
Read readDatabase(QuestionTest &test, const QString &dir, quint32 seed)
{
    try {
        return {int(test.read(dir, seed).status), {}, {}};
    } catch (const IoError &fault) {
        return {kFileFault, fault.fileName(), fault.reason()};
    }
}

// Assembles with successive seeds until slot 1's correct answer stands at `place`.
bool assembleWithCorrectAt(QuestionTest &test, const QString &dir, int place)
{
    // The place of the correct answer follows from the seed, so each pass redraws and reassembles
    // the whole test. The bound ends the search with false for a place the draw does not give.
    for (quint32 seed = 1; seed < 500; ++seed) {
        if (test.read(dir, seed).status != Status::Ready)
            return false;
        if (test.correctAnswer(1) == place)
            return true;
    }
    return false;
}

} // namespace

// Each test writes its own bank into a temporary directory with DbFixture and lets a QuestionTest
// read it. Seeds are fixed numbers, so a failure comes back on the next run. Slots, questions,
// answers and places count from 1; lines of the assembled text count from 0.
class AssemblyTest : public QObject
{
    Q_OBJECT
private slots:
    // Answers are given in file order, the correct one first. The wrong ones keep that order and
    // the correct one is put in at its place: A, B, C with place 2 is shown as B, A, C.
    void answerOrder_data()
    {
        QTest::addColumn<QStringList>("text");
        QTest::addColumn<QList<QStringList>>("answers");
        QTest::addColumn<int>("place");
        QTest::addColumn<QStringList>("shown");
        const QStringList q{"Q1", "Q2"};
        // B has two lines to show that only an answer's first line carries the number; the next is
        // indented by three spaces, the width of "2) ".
        const QList<QStringList> abc{{"A"}, {"B1", "B2"}, {"C"}};
        QTest::newRow("correct first")
            << q << abc << 1 << QStringList{"Q1", "Q2", "1) A", "2) B1", "   B2", "3) C"};
        QTest::newRow("correct in the middle")
            << q << abc << 2 << QStringList{"Q1", "Q2", "1) B1", "   B2", "2) A", "3) C"};
        QTest::newRow("correct last")
            << q << abc << 3 << QStringList{"Q1", "Q2", "1) B1", "   B2", "2) C", "3) A"};
        const QList<QStringList> longCorrect{{"A1", "A2", "A3"}, {"B"}, {"C1", "C2"}, {"D"}};
        QTest::newRow("long correct answer kept whole")
            << QStringList{"Q"} << longCorrect << 2
            << QStringList{"Q", "1) B", "2) A1", "   A2", "   A3", "3) C1", "   C2", "4) D"};
        QTest::newRow("single answer")
            << QStringList{"Q"} << QList<QStringList>{{"only"}} << 1 << QStringList{"Q", "1) only"};
        // An answer without lines shows nothing but still takes its number. With the correct
        // answer third, the empty one is 1, C is 2 and A is 3, so the shown list begins at "2)".
        QTest::newRow("no question text, empty answer")
            << QStringList{} << QList<QStringList>{{"A"}, {}, {"C"}} << 3 << QStringList{"2) C", "3) A"};
        QTest::newRow("five answers, seven lines of text")
            << QStringList{"1", "2", "3", "4", "5", "6", "7"}
            << QList<QStringList>{{"a"}, {"b"}, {"c"}, {"d"}, {"e"}} << 5
            << QStringList{"1", "2", "3", "4", "5", "6", "7", "1) b", "2) c", "3) d", "4) e", "5) a"};
    }
    // With a single question in the bank, slot 1 can hold no other, and only the place of the
    // correct answer depends on the seed.
    void answerOrder()
    {
        QFETCH(QStringList, text);
        QFETCH(QList<QStringList>, answers);
        QFETCH(int, place);
        QFETCH(QStringList, shown);
        DbFixture db;
        db.writeQuestions({DbQuestion{text, answers}});
        // Needed here: without a length file the test asks five questions, more than this bank of
        // one holds, and the read would be refused.
        db.writeLength(1);
        QuestionTest test;
        QVERIFY(assembleWithCorrectAt(test, db.path(), place));
        QCOMPARE(test.questionLines(1), shown);
        QCOMPARE(test.lineCount(1), int(shown.size()));
        QCOMPARE(test.answerCount(1), int(answers.size()));
        QCOMPARE(test.correctAnswer(1), place);
        // The assembled text has one more line than the slot reports, the blank one that closes
        // each slot.
        QCOMPARE(test.assembledLines(), shown + QStringList{QString()});
    }

    // Walks the slots in order and checks that each begins where the one before it ended. No
    // length file is written, so five of the eight questions are asked.
    void slotLayout()
    {
        DbFixture db;
        QList<DbQuestion> questions = DbFixture::simpleQuestions(8, 2);
        // Makes question 4 longer than the others. Its slot has 3 + 2 = 5 lines where the others
        // have 1 + 2 = 3, so a fixed step between slots would not do if it is drawn.
        questions[3].text << "second line"
                          << "third line";
        db.writeQuestions(questions);
        QuestionTest test;
        QCOMPARE(test.read(db.path(), 7).status, Status::Ready);
        QCOMPARE(test.askedCount(), 5);
        QCOMPARE(test.baseCount(), 8);
        int expectedFirst = 0;
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(test.firstLine(k), expectedFirst);
            // drawnQuestion() counts from 1 and the list from 0.
            const DbQuestion &question = questions.at(test.drawnQuestion(k) - 1);
            QCOMPARE(test.lineCount(k), int(question.text.size()) + 2);
            QCOMPARE(test.assembledLines().at(expectedFirst), question.text.first());
            QVERIFY(test.assembledLines().at(expectedFirst + test.lineCount(k)).isEmpty());
            QCOMPARE(test.answers().answer(k), 0);
            // The added 1 is the blank line after the slot, which lineCount() leaves out: a slot
            // of three lines starting at 0 puts the next at 4.
            expectedFirst += test.lineCount(k) + 1;
        }
        // After the last slot the running sum must be the size of the whole text, so no stray
        // lines follow it.
        QCOMPARE(int(test.assembledLines().size()), expectedFirst);
    }

    void drawWithoutRepetition()
    {
        DbFixture db;
        db.writeQuestions(DbFixture::simpleQuestions(10));
        QuestionTest test;
        // Every question must reach every slot, and no test may hold one twice.
        QSet<int> seen[6];
        // Over 400 seeds a slot gets 400 draws from ten questions, about 40 for each if the draw
        // is even, so a question absent from a slot points to the draw and not to chance.
        for (quint32 seed = 0; seed < 400; ++seed) {
            QCOMPARE(test.read(db.path(), seed).status, Status::Ready);
            QSet<int> drawn;
            for (int k = 1; k <= 5; ++k) {
                const int q = test.drawnQuestion(k);
                QVERIFY(q >= 1 && q <= 10);
                drawn.insert(q);
                seen[k].insert(q);
                // Ties the number to the text. The fixture stores the questions in reverse order,
                // so a reader that ignored the index and went by file order would show the wrong
                // one here.
                QCOMPARE(test.questionLines(k).first(), QStringLiteral("Вопрос %1").arg(q));
            }
            // A set drops duplicates, so five draws leave five members only if all differ.
            QCOMPARE(drawn.size(), 5);
        }
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(seen[k].size(), 10);
    }

    // The bank holds just the five questions that are asked by default, so every seed shows all of
    // them and only the order and the places change.
    void correctPlaceIsRandom()
    {
        DbFixture db;
        db.writeQuestions(DbFixture::simpleQuestions(5, 4));
        QuestionTest test;
        QSet<int> places;
        for (quint32 seed = 0; seed < 100; ++seed) {
            test.read(db.path(), seed);
            for (int k = 1; k <= 5; ++k) {
                const int c = test.correctAnswer(k);
                places.insert(c);
                // The fixture names the correct answer "q.1", so question 2 with its correct
                // answer third must show the line "3) 2.1". This checks the reported place against
                // the text itself.
                const QString correct = QStringLiteral("%1) %2.1").arg(c).arg(test.drawnQuestion(k));
                QVERIFY(test.questionLines(k).contains(correct));
            }
        }
        // Equality of the sets asks for both things at once: each of the four places occurs, and
        // none outside 1..4 does.
        QCOMPARE(places, (QSet<int>{1, 2, 3, 4}));
    }

    // An asked value of -1 means that the read stopped before it had a count. The refused values
    // 0, 25 and 255 are still reported by askedCount(), since they were read first and judged
    // afterwards.
    void testLength_data()
    {
        QTest::addColumn<QByteArray>("lengthFile"); // null: absent
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("asked");
        QTest::newRow("absent: five") << QByteArray() << int(Status::Ready) << 5;
        QTest::newRow("first byte, the rest ignored")
            << QByteArray("\x03\x09\x09") << int(Status::Ready) << 3;
        QTest::newRow("all 24") << QByteArray("\x18") << int(Status::Ready) << 24;
        // QByteArray("") is empty but not null, so the file is written with no bytes. The null
        // QByteArray() of the first row leaves it absent, which is no error and means five.
        QTest::newRow("empty file refused") << QByteArray("") << int(Status::Refused) << -1;
        // The size is given because a constructor that measures the literal would stop at the zero
        // byte and make this row the same as the empty file.
        QTest::newRow("zero refused") << QByteArray("\x00", 1) << int(Status::Refused) << 0;
        QTest::newRow("25 refused") << QByteArray("\x19") << int(Status::Refused) << 25;
        // The byte counts as unsigned; read through a signed char it would come out as -1.
        QTest::newRow("255 refused") << QByteArray("\xff") << int(Status::Refused) << 255;
    }
    void testLength()
    {
        QFETCH(QByteArray, lengthFile);
        QFETCH(int, status);
        QFETCH(int, asked);
        DbFixture db;
        db.writeQuestions(DbFixture::simpleQuestions(24));
        if (!lengthFile.isNull())
            db.writeFile(QStringLiteral("N_Vopr.IKM"), lengthFile);
        QuestionTest test;
        const Read read = readDatabase(test, db.path(), 1);
        QCOMPARE(read.status, status);
        // Progress values are ordered by stage, so the comparison asks whether the count had been
        // read by the time the read ended, however it ended.
        QCOMPARE(test.progress() >= Progress::AskedCountRead, asked >= 0);
        if (asked >= 0)
            QCOMPARE(test.askedCount(), asked);
        QCOMPARE(test.isAssembled(), status == int(Status::Ready));
        if (status == kFileFault) {
            QCOMPARE(read.fileName, db.filePath("N_Vopr.IKM"));
            QCOMPARE(read.reason, QStringLiteral("чтение за концом файла"));
        }
    }

    void missingDatabase_data()
    {
        QTest::addColumn<bool>("index");
        QTest::addColumn<bool>("text");
        QTest::newRow("no index") << false << true;
        QTest::newRow("no texts") << true << false;
        QTest::newRow("neither") << false << false;
    }
    // The bank is written whole and then loses files, so absence is the sole difference from a
    // good one. It is reported as an outcome of its own, neither a refusal nor an IoError, and
    // before any progress is made.
    void missingDatabase()
    {
        QFETCH(bool, index);
        QFETCH(bool, text);
        DbFixture db;
        db.writeQuestions(DbFixture::simpleQuestions(6));
        if (!index)
            QFile::remove(db.filePath("Fat.IKM"));
        if (!text)
            QFile::remove(db.filePath("VT1.IKM"));
        QuestionTest test;
        const auto outcome = test.read(db.path(), 1);
        QCOMPARE(outcome.status, Status::DatabaseMissing);
        QCOMPARE(test.progress(), Progress::Nothing);
        QVERIFY(!test.isAssembled());
    }

    void namesWithoutCase()
    {
        DbFixture db;
        db.writeQuestions(DbFixture::simpleQuestions(3), 0, QStringLiteral("FAT.ikm"),
                          QStringLiteral("vt1.ikm"));
        // The count of 2 shows that this file was found under its lower-case name: had it been
        // missed, the default of five would apply.
        db.writeFile(QStringLiteral("n_vopr.ikm"), "\x02");
        QuestionTest test;
        QCOMPARE(test.read(db.path(), 1).status, Status::Ready);
        QCOMPARE(test.askedCount(), 2);
    }

    // A question takes three 4-byte records in the index. The base column follows from that: one
    // spare record or a few spare bytes leave the count at 8, while two records are counted as a
    // ninth question whose entry is cut short.
    void brokenIndex_data()
    {
        QTest::addColumn<QByteArray>("extra"); // appended to a well-formed index of 8
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("reason"); // the start of the refusal's reason
        // What "ikmdb check" refuses, the test refuses with the same reason, whether or not the
        // draw would have met it.
        QTest::newRow("one spare record") << QByteArray(4, '\x01') << 8 << int(Status::Refused) << 8
                                          << "после последнего вопроса лишняя 4-байтовая запись";
        QTest::newRow("spare bytes") << QByteArray(3, '\x01') << 8 << int(Status::Refused) << 8
                                     << "после последней 4-байтовой записи лишние байты: 3";
        QTest::newRow("ninth question cut short")
            << QByteArray::fromHex("00000000"
                                   "41000000")
            << 5 << int(Status::Refused) << 9 << "у вопроса №9 запись в индексе обрезана";
        QTest::newRow("ninth question with no answers")
            << QByteArray::fromHex("00000000"
                                   "01000000"
                                   "00000000")
            << 9 << int(Status::Refused) << 9 << "у вопроса №9 ответов: 0";
    }
    void brokenIndex()
    {
        QFETCH(QByteArray, extra);
        QFETCH(int, asked);
        QFETCH(int, status);
        QFETCH(int, base);
        QFETCH(QString, reason);
        DbFixture db;
        db.writeQuestions(DbFixture::simpleQuestions(8));
        QFile index(db.filePath("Fat.IKM"));
        QVERIFY(index.open(QIODevice::Append));
        index.write(extra);
        // Closing flushes the appended bytes; until then read() could still find the good index on
        // disk.
        index.close();
        db.writeLength(asked);
        QuestionTest test;
        const auto outcome = test.read(db.path(), 3);
        QCOMPARE(outcome.status, Status(status));
        // The number of questions is available even though the bank is refused.
        QCOMPARE(test.baseCount(), base);
        QCOMPARE(outcome.problem.fileName, QStringLiteral("Fat.IKM"));
        QVERIFY2(outcome.problem.text.startsWith(reason), qPrintable(outcome.problem.text));
        QVERIFY(!test.isAssembled());
    }

    // The file column tells which file takes the blame. Four questions for five asked is laid to
    // the length file, but an empty index is laid to the index, though it too holds fewer than
    // five.
    void refusedDatabase_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("file");
        QTest::newRow("more asked than held") << 4 << 5 << "N_Vopr.IKM";
        QTest::newRow("256 questions") << 256 << 5 << "Fat.IKM";
        QTest::newRow("empty index") << 0 << 5 << "Fat.IKM";
    }
    void refusedDatabase()
    {
        QFETCH(int, questions);
        QFETCH(int, asked);
        QFETCH(QString, file);
        DbFixture db;
        db.writeQuestions(DbFixture::simpleQuestions(questions));
        db.writeLength(asked);
        QuestionTest test;
        const auto outcome = test.read(db.path(), 1);
        QCOMPARE(outcome.status, Status::Refused);
        QCOMPARE(outcome.problem.fileName, file);
        // Refusals of this kind come after the asked count was read, so progress stands at that
        // stage and no further.
        QCOMPARE(test.progress(), Progress::AskedCountRead);
    }

    void linesBeyondTheText()
    {
        DbFixture db;
        db.writeQuestions(DbFixture::simpleQuestions(2));
        // Question 2 starts near the top of the 32-bit range; question 1 at the last text line.
        const QByteArray entries =
            questiondb::encodeEntry(0x7fffffff, questiondb::packHeader(7, 5), 0x7fff) +
            questiondb::encodeEntry(2, questiondb::packHeader(1, 2), questiondb::packCounts({1, 1}));
        // By position the first entry, question 1, is the far one. Its start 0x7fffffff counts
        // from 0, hence 2147483648 in the message; with 7 lines of text and five answers of 7 it
        // needs 42 lines, up to 2147483689.
        db.writeFile(QStringLiteral("Fat.IKM"), entries);
        db.writeFile(QStringLiteral("VT1.IKM"), "x\r\ny\r\nlast");
        db.writeLength(2);
        QuestionTest test;
        // "ikmdb check" refuses such a database, and so does the test ...
        const auto outcome = test.read(db.path(), 1);
        QCOMPARE(outcome.status, Status::Refused);
        QCOMPARE(outcome.problem.fileName, QStringLiteral("Fat.IKM"));
        QVERIFY2(outcome.problem.text.startsWith(
                     QStringLiteral("вопросу №1 нужны строки с 2147483648 по 2147483689 файла \"VT1.IKM\"")),
                 qPrintable(outcome.problem.text));
        QVERIFY(!test.isAssembled());
        // ... but the assembly itself stays inside its tables for any index.
        QuestionTest::Draw draw;
        // A draw made by hand, its arrays used from index 1: slot 1 holds question 1, slot 2 holds
        // question 2, and both have the correct answer first.
        draw.asked = 2;
        draw.question[1] = 1;
        draw.question[2] = 2;
        draw.place[1] = draw.place[2] = 1;
        // Calling assemble() directly goes round the check that read() makes, so the far entry
        // really reaches the assembly.
        test.assemble(questiondb::parseIndex(entries), draw, {"x", "y", "last"});
        const int far = 1;
        const int near = 2;
        QCOMPARE(test.lineCount(far), 42);
        // Lines that the text lacks come out empty but keep their place and prefix: nothing for
        // question text, "1) " for an answer's first line, three spaces for its further lines.
        for (const QString &line : test.questionLines(far))
            QVERIFY(line.isEmpty() || line == QStringLiteral("   ") || line.endsWith(QStringLiteral(") ")));
        const QStringList nearLines = test.questionLines(near);
        QCOMPARE(nearLines.first(), QStringLiteral("last"));
        QCOMPARE(nearLines.size(), 3);
    }

    // Banks "ikmdb check" refuses: the test refuses each before drawing, with the check's reason in
    // Russian, and nothing of them is assembled.
    void refusedAsTheCheckRefuses_data()
    {
        QTest::addColumn<QByteArray>("indexPatch"); // over the start of a good index of six
        QTest::addColumn<QByteArray>("texts");      // null: the good text file
        QTest::addColumn<bool>("after");            // texts follow the good text
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QRandomGenerator random(20270102);
        QByteArray noise(4096, '\0');
        for (char &c : noise)
            c = char(random.bounded(256));
        QTest::newRow("empty text file") << QByteArray() << QByteArray("") << false << "Fat.IKM"
                                         << "вопросу №1 нужны строки с 24 по 27 файла \"VT1.IKM\", а в нём "
                                            "всего строк: 0.";
        // The patch covers just the start line of question 1. Its bytes are little-endian,
        // 0x000186a0 = 100000 counted from 0, which the message gives as 100001.
        QTest::newRow("an index entry past the text")
            << QByteArray::fromHex("a0860100") << QByteArray() << false << "Fat.IKM"
            << "вопросу №1 нужны строки с 100001 по 100004 файла \"VT1.IKM\", а в нём всего строк: 27.";
        // The 4096 bytes replace the shorter index entirely. They make 1024 records, which is 341
        // questions of three and one record over, so the reason is known whatever the bytes are.
        QTest::newRow("random bytes as the index") << noise << QByteArray() << false << "Fat.IKM"
                                                   << "после последнего вопроса лишняя 4-байтовая запись";
        QTest::newRow("random bytes after the text")
            << QByteArray() << QByteArray("\x01\xff\xfe") + noise << true << "VT1.IKM"
            << "строка 28 (не занята вопросами): управляющий знак U+0001 (знак 1 строки).";
        QTest::newRow("one 10 MB line") << QByteArray() << QByteArray(10'000'000, 'A') << true << "VT1.IKM"
                                        << "строка 28 (не занята вопросами) шириной 73281250 пикселей";
    }
    void refusedAsTheCheckRefuses()
    {
        QFETCH(QByteArray, indexPatch);
        QFETCH(QByteArray, texts);
        QFETCH(bool, after);
        QFETCH(QString, file);
        QFETCH(QString, reason);
        DbFixture db;
        db.writeQuestions(DbFixture::simpleQuestions(6));
        db.writeLength(5);
        QByteArray index = db.readFile(QStringLiteral("Fat.IKM"));
        // An empty patch replaces nothing and leaves the good index; a patch longer than the index
        // takes its place whole.
        index.replace(0, indexPatch.size(), indexPatch);
        db.writeFile(QStringLiteral("Fat.IKM"), index);
        // Null keeps the good text file, while an empty array that is not null goes on to
        // overwrite it with nothing.
        if (!texts.isNull())
            db.writeFile(QStringLiteral("VT1.IKM"),
                         (after ? db.readFile(QStringLiteral("VT1.IKM")) : "") + texts);
        QuestionTest test;
        const auto outcome = test.read(db.path(), 1);
        QCOMPARE(outcome.status, Status::Refused);
        QCOMPARE(outcome.problem.fileName, file);
        QVERIFY2(outcome.problem.text.startsWith(reason), qPrintable(outcome.problem.text));
        QVERIFY(!test.isAssembled());
        QVERIFY(test.progress() < Progress::AssemblyBegun);
    }

#ifndef Q_OS_WIN
    // A bank file that is a link, a FIFO or a device is not read: the read stops with the reason,
    // and a FIFO does not hold it.
    void onlyRegularFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        // Three files by three kinds give nine rows, so each of the bank's files must be guarded,
        // the optional length file included.
        for (const char *name : {"Fat.IKM", "VT1.IKM", "N_Vopr.IKM"}) {
            for (const char *kind : {"fifo", "link", "zero"})
                QTest::addRow("%s as %s", name, kind)
                    << QString::fromLatin1(name) << QString::fromLatin1(kind);
        }
    }
    void onlyRegularFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        DbFixture db;
        db.writeQuestions(DbFixture::simpleQuestions(6));
        db.writeLength(5);
        const QString path = db.filePath(name);
        // Taken before the file is removed. The link then leads to sound contents, so only its
        // being a link can stop the read.
        const QByteArray good = db.readFile(name);
        QFile::remove(path);
        if (kind == u"fifo") {
            // A plain open of a FIFO for reading waits for a writer, and there is none here: a
            // reader that opened it that way would hang the test.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
        } else if (kind == u"link") {
            db.writeFile(QStringLiteral("elsewhere"), good);
            QVERIFY(QFile::link(db.filePath("elsewhere"), path));
        } else {
            // The device behind this link gives zeros without end, so reading it to its end would
            // never finish.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        }
        QuestionTest test;
        const Read read = readDatabase(test, db.path(), 1);
        // The read ends in an IoError here, not in a refusal of the contents.
        QCOMPARE(read.status, kFileFault);
        QCOMPARE(read.fileName, QDir::toNativeSeparators(path));
        QCOMPARE(read.reason, QStringLiteral("это не обычный файл"));
        QVERIFY(!test.isAssembled());
    }
#endif

    void anyBytesAreSafe()
    {
        // Databases of random bytes: whatever the outcome, an assembled test stays inside its
        // tables and its lines.
        QRandomGenerator random(20261215);
        DbFixture db;
        QuestionTest test;
        int assembled = 0;
        for (int round = 0; round < 300; ++round) {
            // Gives from 0 to `most` bytes; the 1 is added because bounded() leaves out its upper
            // limit. Empty files are thus among the cases.
            const auto bytes = [&random](int most) {
                QByteArray b(int(random.bounded(most + 1)), '\0');
                for (char &c : b)
                    c = char(random.bounded(256));
                return b;
            };
            QByteArray index = bytes(200);
            // Mostly indexes the check lets through, so that the assembly itself is tried.
            for (int at = 0; round % 4 != 0 && at + 5 <= index.size(); at += 12) {
                // Every fourth round keeps its raw bytes; in the others each 12-byte entry is
                // patched. About one entry in eight starts near the top of the 32-bit range, the
                // rest at a line from 0 to 255, where only the lowest byte stays random.
                const bool far = random.bounded(8) == 0;
                index[at + 3] = char(far ? 0x7f : 0);
                index[at + 2] = char(far ? 0xff : 0);
                index[at + 1] = char(far ? 0xff : 0);
                // Puts an answer count of 1 to 5 into the top three bits and keeps the low five
                // random: 0xff with a count of 3 becomes 0x7f.
                index[at + 4] = char((index[at + 4] & 0x1f) | ((1 + random.bounded(5)) << 5));
            }
            const QByteArray texts = bytes(300);
            const int asked = 1 + int(random.bounded(6));
            db.writeFile(QStringLiteral("Fat.IKM"), index);
            db.writeFile(QStringLiteral("VT1.IKM"), texts);
            db.writeFile(QStringLiteral("N_Vopr.IKM"), QByteArray(1, char(asked)));
            if (readDatabase(test, db.path(), quint32(round)).status != int(Status::Ready)) {
                // The test refuses nearly all of them, as "ikmdb check" does; the assembly is tried
                // on them all the same, as a database the check let through would be assembled.
                const questiondb::Index parsed = questiondb::parseIndex(index);
                // What drawing and assembly need from any index: at least as many questions as are
                // asked, and an answer count from 1 to kMaxAnswerCount in each entry. Rounds that
                // lack this are skipped and not counted.
                if (parsed.entries.size() < asked ||
                    std::any_of(parsed.entries.cbegin(), parsed.entries.cend(),
                                [](const questiondb::IndexEntry &e) {
                                    const int answers = e.answerCount();
                                    return answers < 1 || answers > questiondb::kMaxAnswerCount;
                                }))
                    continue;
                test.assemble(parsed, QuestionTest::drawQuestions(parsed, asked, quint32(round)),
                              cp1251::splitLines(texts));
            }
            ++assembled;
            qint32 next = 0;
            for (int k = 1; k <= test.askedCount(); ++k) {
                QCOMPARE(test.firstLine(k), next);
                // 42 is the longest slot an entry can describe: 7 lines of text and five answers
                // of 7 lines.
                QVERIFY(test.lineCount(k) >= 0 && test.lineCount(k) <= 42);
                QVERIFY(test.correctAnswer(k) >= 1 && test.correctAnswer(k) <= test.answerCount(k));
                next += test.lineCount(k) + 1;
            }
            QCOMPARE(qint32(test.assembledLines().size()), next);
        }
        // Guards the test against passing idly: if nearly every round were skipped, the checks
        // above would hardly run and nothing else would show it.
        QVERIFY2(assembled > 100, qPrintable(QString::number(assembled)));
    }

    // Reads twice into the same QuestionTest, since what matters is the state left over from the
    // first test.
    void reassemblyClearsAnswers()
    {
        DbFixture db;
        db.writeQuestions(DbFixture::simpleQuestions(5));
        QuestionTest test;
        QCOMPARE(test.read(db.path(), 1).status, Status::Ready);
        for (int k = 1; k <= 5; ++k) {
            // choose() answers the current question, so the sheet has to be moved to each one
            // first.
            test.answers().moveTo(k);
            test.answers().choose(2);
        }
        QVERIFY(test.answers().allAnswered());
        QCOMPARE(test.read(db.path(), 2).status, Status::Ready);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(test.answers().answer(k), 0);
        QCOMPARE(test.answers().current(), 1);
        // Five slots of one text line, three answers and a blank line. Lines kept from the first
        // assembly would make the sum larger.
        QCOMPARE(int(test.assembledLines().size()), 5 * 5);
    }
};

IKM_TEST(AssemblyTest)
#include "tst_assembly.moc"
