// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The width rule at its edges, in the source check and in the database check alike: a line may
// be as wide as the question area and no wider, an answer's first line counts with its "N) ",
// its further lines with their three-space indent.

#include "quiz/engine/questionbank.h"
#include "quiz/engine/questiondbcheck.h"
#include "quiz/engine/questiondbwriter.h"
#include "testregistry.h"

#include <QtTest>

using namespace bank;

namespace
{

// Widths from the advances of the question area's font, in 1/64 pixel: "a" 391, " " 195, "i" 156,
// "1) " 820 (13 px), "   " 585 (10 px); a line is as wide as its sum rounded up.
QString lineOf(int a, int spaces, int i)
{
    return QString(a, u'a') + QString(spaces, u' ') + QString(i, u'i');
}
const QString k505 = lineOf(78, 6, 4); // 32292 / 64 = 504.56: 505 px, the area's width
const QString k506 = lineOf(77, 6, 7); // 32369 / 64 = 505.77: 506 px
const QString k493 = lineOf(76, 6, 4); // 31510 / 64 = 492.34: 493 px, 506 with "N) "
const QString k495 = lineOf(75, 7, 6); // 31626 / 64 = 494.16: 495 px, 505 indented

QStringList errorTexts(const QList<Problem> &problems)
{
    QStringList texts;
    for (const Problem &p : problems)
        if (p.severity == Problem::Severity::Error)
            texts << QStringLiteral("line %1: %2").arg(p.line).arg(p.message);
    return texts;
}

} // namespace

class BankWidthTest : public QObject
{
    Q_OBJECT

private slots:
    void edges_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("sourceErrors");   // validateBank, lines of the source
        QTest::addColumn<QStringList>("databaseErrors"); // checkDatabase, lines of VT1.IKM
        const QString one = QStringLiteral("@test-length 1\n");

        QTest::newRow("question line as wide as the area") << one + "? " + k505 + "\n+ A\n"
                                                           << QStringList() << QStringList();
        QTest::newRow("question line a pixel wider")
            << one + "? " + k506 + "\n+ A\n"
            << QStringList{"line 2: the line is 506 pixels wide, the question area shows 505: break it"}
            << QStringList{"line 1: the line is 506 pixels wide, the question area shows 505: it wraps and "
                           "shifts the lines after it"};
        QTest::newRow("answer line that fits only without its number")
            << one + "? Q\n+ A\n- " + k493 + "\n"
            << QStringList{"line 4: the line is 506 pixels wide with its number, the question area shows "
                           "505: break it"}
            << QStringList{"line 3: the line is 506 pixels wide with its number, the question area shows "
                           "505: it wraps and shifts the lines after it"};
        QTest::newRow("correct answer's line that fits only without its number")
            << one + "? Q\n+ " + k493 + "\n"
            << QStringList{"line 3: the line is 506 pixels wide with its number, the question area shows "
                           "505: break it"}
            << QStringList{"line 2: the line is 506 pixels wide with its number, the question area shows "
                           "505: it wraps and shifts the lines after it"};
        QTest::newRow("further answer line, indented to the area's width")
            << one + "? Q\n+ A\n- B\n| " + k495 + "\n"
            << QStringList() << QStringList();
    }
    void edges()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, sourceErrors);
        QFETCH(QStringList, databaseErrors);
        const ParseResult parsed = parseQuestionSource(source.toUtf8());
        QVERIFY(parsed.problems.isEmpty());
        QCOMPARE(errorTexts(validateBank(parsed.bank)), sourceErrors);

        QTemporaryDir dir;
        QCOMPARE(writeDatabase(encodeDatabase(parsed.bank), dir.path()), QString());
        RawDatabase db;
        QCOMPARE(readDatabase(dir.path(), db), QString());
        QCOMPARE(errorTexts(checkDatabase(db)), databaseErrors);
    }
};

IKM_TEST(BankWidthTest)
#include "tst_bankwidth.moc"
