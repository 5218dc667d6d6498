// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The one CSV dialect: how every kind of cell is written, and the file around the rows.

#include "coder/csvwriter.h"
#include "testregistry.h"

#include <QTest>

// These tests fix the text that csv::field writes for a single cell and the bytes that
// csv::document builds from a header and rows. A cell is its text and a flag calling it a number;
// the flag decides whether a leading minus may stand as it is. Text that a spreadsheet could run
// as a formula gets an apostrophe in front, and quoting is applied to the result.
class CsvWriterTest : public QObject
{
    Q_OBJECT
private slots:
    void field_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain text") << "Иванов И.И." << false << "Иванов И.И.";
        // The semicolon separates the cells, so a comma, which is also the decimal separator,
        // needs no quotes.
        QTest::newRow("comma needs no quotes") << "Петров, П.П." << false << "Петров, П.П.";
        QTest::newRow("semicolon quoted") << "a;b" << false << "\"a;b\"";
        QTest::newRow("double quotes doubled") << "бригада \"7\"" << false << "\"бригада \"\"7\"\"\"";
        QTest::newRow("line feed quoted") << "a\nb" << false << "\"a\nb\"";
        QTest::newRow("empty text") << "" << false << "";
        QTest::newRow("formula") << "=1+1" << false << "'=1+1";
        // The apostrophe is inside the outer quotes: it is part of the cell's value, and only the
        // quotes of the text itself are doubled.
        QTest::newRow("formula with quotes and semicolons")
            << "=HYPERLINK(\"http://x\";\"y\")" << false << "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\"";
        QTest::newRow("plus") << "+7 999" << false << "'+7 999";
        QTest::newRow("minus") << "-2+3" << false << "'-2+3";
        QTest::newRow("at") << "@SUM(A1)" << false << "'@SUM(A1)";
        QTest::newRow("tab") << "\t=1" << false << "'\t=1";
        // A carriage return could end the row, so this cell is quoted as well, unlike the tab
        // above.
        QTest::newRow("carriage return") << "\r=1" << false << "\"'\r=1\"";
        // A spreadsheet that trims the blanks off a cell would run these.
        QTest::newRow("formula after a blank") << " =1+1" << false << "' =1+1";
        QTest::newRow("formula after blanks and a no-break space")
            << QString::fromUtf8("  \u00A0@SUM(A1)") << false << QString::fromUtf8("'  \u00A0@SUM(A1)");
        QTest::newRow("minus after a line feed") << "\n-1" << false << "\"'\n-1\"";
        QTest::newRow("text after blanks stays") << "  Иванов" << false << "  Иванов";
        QTest::newRow("only blanks stay") << "   " << false << "   ";
        QTest::newRow("formula sign inside stays") << "ИКМ-21" << false << "ИКМ-21";
        // The same characters in a number cell would stay "-5"; as text they get the apostrophe.
        QTest::newRow("text that looks like a number stays text") << "-5" << false << "'-5";
        QTest::newRow("negative number") << "-1037,24" << true << "-1037,24";
        QTest::newRow("negative exponent") << "-1,5E-7" << true << "-1,5E-7";
        QTest::newRow("integer") << "171" << true << "171";
        QTest::newRow("empty number") << "" << true << "";
        QTest::newRow("number with a plus is text") << "+5" << true << "'+5";
        // The flag is not taken on trust: what does not read as a number is treated as text. That
        // also holds for the plus sign above and the full stop below.
        QTest::newRow("number cell that is no number") << "-=1" << true << "'-=1";
        QTest::newRow("number with a full stop is text") << "-1.5" << true << "'-1.5";
    }
    void field()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(QString, written);
        QCOMPARE(csv::field({text, number}), written);
    }

    void document()
    {
        const QByteArray bytes = csv::document(
            {QStringLiteral("Uвх, у.е."), QStringLiteral("Код")},
            {{csv::Cell::ofNumber(QStringLiteral("-0,5")), csv::Cell::ofNumber(QStringLiteral("-1"))},
             {csv::Cell::ofText(QStringLiteral("x;y")), csv::Cell::ofText(QString())}});
        // The bytes are UTF-8 after a byte order mark, and each row ends in CR LF, the last one
        // too. The empty last cell writes nothing, so its row ends right after the semicolon. The
        // header's comma stays unquoted, as in a cell.
        QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF"
                                   "U\xD0\xB2\xD1\x85, \xD1\x83.\xD0\xB5.;\xD0\x9A\xD0\xBE\xD0\xB4\r\n"
                                   "-0,5;-1\r\n"
                                   "\"x;y\";\r\n"));
    }
};

IKM_TEST(CsvWriterTest)
#include "tst_csvwriter.moc"
