// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Checking databases as they lie on disk, the broken ones above all.

#include "quiz/engine/questionbank.h"
#include "quiz/engine/questiondbcheck.h"
#include "quiz/engine/questiondbwriter.h"
#include "testregistry.h"

#include <QtTest>

using namespace bank;

namespace
{

// Marks a file that writeFile is not to create. An empty QByteArray could not serve for this,
// because some rows need a file that exists and holds zero bytes.
const QByteArray kMissing = "<missing>";

// Packs one 12-byte little-endian index record: the first line counted from 0, then the number of
// answers above five bits of text line count, then three bits of line count per answer. entry(3,
// 2, {1, 1, 1}) stores 3, then 3 << 5 | 2 = 98, then 1 | 8 | 64 = 73.
QByteArray entry(qint32 first, int textLines, QList<int> answerLines, int answers = -1)
{
    // An explicit number lets a row make the record contradict its own list, such as 0 answers
    // beside two line counts.
    if (answers < 0)
        answers = int(answerLines.size());
    quint32 counts = 0;
    for (int a = 0; a < answerLines.size(); ++a)
        counts |= quint32(answerLines.at(a)) << (3 * a);
    QByteArray b(12, '\0');
    qToLittleEndian(quint32(first), b.data());
    qToLittleEndian(quint32(answers) << 5 | quint32(textLines), b.data() + 4);
    qToLittleEndian(counts, b.data() + 8);
    return b;
}

// Two questions: one text line and two answers; two text lines and three answers.
const QByteArray kIndex = entry(0, 1, {1, 1}) + entry(3, 2, {1, 1, 1});
const QByteArray kTexts = "\xC2\xEE\xEF\xF0\xEE\xF1\r\nYes\r\nNo\r\nA\r\nB\r\n1\r\n2\r\n3\r\n";

void writeFile(const QString &path, const QByteArray &bytes)
{
    if (bytes == kMissing)
        return;
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Drops problems of other severities, so that a mere remark can neither pass for the fault a row
// expects nor spoil the clean database.
QList<Problem> errorsOf(const QList<Problem> &all)
{
    QList<Problem> errors;
    for (const Problem &p : all)
        if (p.severity == Problem::Severity::Error)
            errors << p;
    return errors;
}

} // namespace

class BankCheckTest : public QObject
{
    Q_OBJECT

private slots:
    // Question and line count from 1, and 0 means that the problem belongs to no question or no
    // line. A bad record put before kIndex is therefore question 1, one put after it question 3.
    void brokenDatabases_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<QByteArray>("texts");
        QTest::addColumn<QByteArray>("length");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");

        // A test length of 1 fits banks of two and three questions, so the length file adds no
        // error of its own to the row.
        const QByteArray one(1, '\x01');
        QTest::newRow("index missing") << kMissing << kTexts << one << 0 << 0 << "the file is missing";
        QTest::newRow("texts missing") << kIndex << kMissing << one << 0 << 0 << "the file is missing";
        // What remains after the whole 12-byte records decides the message: 26 bytes leave 2 stray
        // bytes, 28 leave a 4-byte record, and 32 leave 8 bytes, which count as question 3 cut
        // short.
        QTest::newRow("stray bytes") << kIndex + "xy" << kTexts << one << 0 << 0 << "2 stray bytes";
        QTest::newRow("stray record")
            << kIndex + "wxyz" << kTexts << one << 0 << 0 << "a stray 4-byte record";
        QTest::newRow("entry cut short")
            << kIndex + entry(0, 1, {1, 1}).left(8) << kTexts << one << 3 << 0 << "cut short";
        QTest::newRow("no answers") << entry(0, 1, {1, 1}, 0) + kIndex << kTexts << one << 1 << 0
                                    << "0 answers";
        QTest::newRow("six answers") << kIndex + entry(0, 0, {1, 1, 1, 1, 1}, 6) << kTexts << one << 3 << 0
                                     << "6 answers";
        // The record holds -1 as 0xFFFFFFFF, so the expected message depends on the field being
        // read back as a signed number.
        QTest::newRow("first line before the file")
            << entry(-1, 1, {1, 1}) + kIndex << kTexts << one << 1 << 0 << "lies before the start";
        QTest::newRow("run past the end of the texts")
            << kIndex + entry(6, 1, {1, 1}) << kTexts << one << 3 << 0 << "lines 7 to 9 are asked for";
        QTest::newRow("empty length file")
            << kIndex << kTexts << QByteArray("") << 0 << 0 << "the file is empty";
        QTest::newRow("test length zero") << kIndex << kTexts << QByteArray(1, '\0') << 0 << 0 << "not 0";
        QTest::newRow("test length 25") << kIndex << kTexts << QByteArray(1, '\x19') << 0 << 0 << "not 25";
        QTest::newRow("test longer than the database")
            << kIndex << kTexts << QByteArray(1, '\x03') << 0 << 0 << "needs at least 3";
        // Without a length file the default of 5 applies, which is more than the two questions
        // here.
        QTest::newRow("default length longer than the database")
            << kIndex << kTexts << kMissing << 0 << 0 << "needs at least 5";
        QTest::newRow("byte 0x98 outside Windows-1251")
            << kIndex << QByteArray(kTexts).replace("Yes", "Y\x98s") << one << 1 << 2 << "byte 0x98";
        QTest::newRow("control character in an unused line") << kIndex << kTexts + "a\x01z\r\n"
                                                             << one << 0 << 9 << "control character U+0001";
        QTest::newRow("answer too wide with its number")
            << kIndex << QByteArray(kTexts).replace("No", QByteArray(120, 'W')) << one << 1 << 3
            << "pixels wide with its number";
        QTest::newRow("unused line too wide")
            << kIndex << kTexts + QByteArray(200, 'W') << one << 0 << 9 << "pixels wide, the question area";
        // The index file exists with zero bytes, so it is reported as holding no questions and not
        // as missing.
        QTest::newRow("no questions") << QByteArray() << kTexts << kMissing << 0 << 0 << "holds no questions";
    }

    void brokenDatabases()
    {
        QFETCH(QByteArray, index);
        QFETCH(QByteArray, texts);
        QFETCH(QByteArray, length);
        QFETCH(int, question);
        QFETCH(int, line);
        QFETCH(QString, message);

        QTemporaryDir dir;
        writeFile(dir.filePath("Fat.IKM"), index);
        writeFile(dir.filePath("VT1.IKM"), texts);
        writeFile(dir.filePath("N_Vopr.IKM"), length);
        RawDatabase db;
        // An absent file is no reading failure: readDatabase reports nothing, and the gap comes
        // out in checkDatabase.
        QVERIFY(readDatabase(dir.path(), db).isEmpty());
        const QList<Problem> errors = errorsOf(checkDatabase(db));
        QVERIFY2(!errors.isEmpty(), "a broken database passed the check");
        QString all;
        for (const Problem &p : errors)
            all += QStringLiteral("[q%1 l%2] %3\n").arg(p.question).arg(p.line).arg(p.message);
        bool found = false;
        // Text, question and line must match in the same error. Further errors are allowed, since
        // one fault can bring others with it.
        for (const Problem &p : errors)
            found = found || (p.message.contains(message) && p.question == question && p.line == line);
        QVERIFY2(found, qPrintable(all));
    }

    void cleanDatabase()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("fat.ikm"), kIndex); // the program ignores letter case
        writeFile(dir.filePath("VT1.IKM"), kTexts);
        // Two is the limit for this bank: as many questions per test as it holds.
        writeFile(dir.filePath("N_VOPR.IKM"), QByteArray(1, '\x02'));
        RawDatabase db;
        QVERIFY(readDatabase(dir.path(), db).isEmpty());
        QVERIFY(db.index.present && db.length.present);
        QCOMPARE(errorsOf(checkDatabase(db)).size(), 0);

        QList<Problem> notes;
        const QuestionBank b = decodeDatabase(db, &notes);
        QCOMPARE(notes.size(), 0);
        QCOMPARE(b.questions.size(), 2);
        QCOMPARE(b.questions.at(0).text.lines, QStringList({"Вопрос"}));
        QCOMPARE(b.questions.at(1).answers.at(2).lines, QStringList({"3"}));
        QCOMPARE(b.askedCount.value_or(0), 2);
    }

    // Lines reached through the index in any order, shared or past the end of
    // the file: the dump shows what the test would show, and says the layout changes.
    void dumpOfForeignLayout()
    {
        QTemporaryDir dir;
        // Counted from 0 the lines are Q, A, B, X. The first record starts at 3 with no text and
        // has X as its one answer; the second has Q as text, A as first answer and B with X as
        // second, so both questions share X.
        writeFile(dir.filePath("Fat.IKM"), entry(3, 0, {1}) + entry(0, 1, {1, 2}));
        writeFile(dir.filePath("VT1.IKM"), "Q\nA\rB\r\nX"); // lone LF, lone CR, no final line end
        RawDatabase db;
        QVERIFY(readDatabase(dir.path(), db).isEmpty());
        QList<Problem> notes;
        const QuestionBank b = decodeDatabase(db, &notes);
        QCOMPARE(b.questions.at(0).answers.at(0).lines, QStringList({"X"}));
        QCOMPARE(b.questions.at(1).answers.at(1).lines, QStringList({"B", "X"}));
        QVERIFY(!notes.isEmpty());
        // No N_Vopr.IKM was written, so the number of questions per test must stay unset instead
        // of taking on the default.
        QVERIFY(!b.askedCount.has_value());
    }
};

IKM_TEST(BankCheckTest)
#include "tst_bankcheck.moc"
