// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "coder/numtext.h"
#include "testregistry.h"

#include <QTest>
#include <cmath>

// Checks the conversion between doubles and decimal-comma text in both directions: three ways of
// writing a number and one strict way of reading it. The tests come as pairs of slots that Qt Test
// joins by name: the _data slot fills a table, then the plain slot runs once per row and fetches
// the cells by column name. Rows share no state, so a new case is just a new row. Written text
// must match exactly, while numbers read back may differ by less than 1e-9.
class NumTextTest : public QObject
{
    Q_OBJECT
private slots:
    void general_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << 171.0 << 6 << "171";
        QTest::newRow("two decimals") << 1037.25 << 6 << "1037,25";
        QTest::newRow("negative half") << -0.5 << 6 << "-0,5";
        QTest::newRow("zero") << 0.0 << 6 << "0";
        // The sign of -0.0 must not reach the text: "-0" would be a second spelling of zero.
        QTest::newRow("negative zero") << -0.0 << 6 << "0";
        // A tie at the last kept digit goes away from zero; rounding half to even would give 2
        // here.
        QTest::newRow("rounds half away") << 2.5 << 1 << "3";
        // Rounding to six digits turns 999999.7 into 1000000, which has seven. The choice of the
        // exponent form therefore has to follow the rounded value, not the typed one.
        QTest::newRow("carry into new digit") << 999999.7 << 6 << "1E6";
        QTest::newRow("small") << 0.0001234 << 3 << "0,000123";
        QTest::newRow("too small for positional") << 0.000001 << 6 << "1E-6";
        QTest::newRow("many digits cut") << 3.14159265 << 4 << "3,142";
    }
    void general()
    {
        QFETCH(double, value);
        QFETCH(int, precision);
        QFETCH(QString, text);
        QCOMPARE(numtext::general(value, precision), text);
    }

    void fixed_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("pads zeros") << 171.0 << "171,00";
        QTest::newRow("rounds to two") << 12.3456 << "12,35";
        QTest::newRow("tiny negative is zero") << -0.004 << "0,00";
        QTest::newRow("six significant first") << 1037.2449 << "1037,24";
        QTest::newRow("largest accepted") << 9999.0 << "9999,00";
        // The value is rounded twice: six significant digits make 237.434779 into 237.435, and two
        // decimals then make that 237,44. Rounding once to two decimals would give 237,43.
        QTest::newRow("six significant, then two decimals") << 237.434779 << "237,44";
        QTest::newRow("sixth digit decides") << 1234.565 << "1234,57";
    }
    void fixed()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(numtext::fixed(value, 6, 2), text);
    }

    void decimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("text");
        QTest::newRow("all nine decimals") << 707.10678118654755 << 9 << "707,106781187";
        QTest::newRow("trailing zeros dropped") << 12.5 << 9 << "12,5";
        // What rounds to nothing at the last place loses its sign too, so the noise of a computed
        // sine prints as a plain 0.
        QTest::newRow("below the last place is zero") << -1.2246467991473532e-13 << 9 << "0";
        QTest::newRow("tiny but kept") << 6e-9 << 9 << "0,000000006";
        QTest::newRow("no exponent for large") << 10000.0 << 0 << "10000";
        QTest::newRow("summed-up zero tick") << -5.551115123125783e-17 << 1 << "0";
        QTest::newRow("summed-up tick") << 0.30000000000000004 << 1 << "0,3";
        QTest::newRow("carries into a new digit") << 9.9999999996 << 9 << "10";
        QTest::newRow("negative") << -0.25 << 2 << "-0,25";
    }
    void decimals()
    {
        QFETCH(double, value);
        QFETCH(int, places);
        QFETCH(QString, text);
        QCOMPARE(numtext::decimals(value, places), text);
    }

    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("integer") << "171" << true << 171.0;
        QTest::newRow("decimal comma") << "-1037,24" << true << -1037.24;
        QTest::newRow("exponent") << "1,03724e+03" << true << 1037.24;
        QTest::newRow("blanks around") << "  12 " << true << 12.0;
        QTest::newRow("plus sign") << "+5" << true << 5.0;
        QTest::newRow("leading comma") << ",5" << true << 0.5;
        QTest::newRow("full stop") << "1037.24" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("overflow") << "1e400" << false << 0.0;
        QTest::newRow("bare exponent") << "1e" << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        QTest::newRow("sign only") << "-" << false << 0.0;
        // Overflow is refused, but underflow is accepted as zero: 1e-400 is still a well-formed
        // number.
        QTest::newRow("underflow is zero") << "1e-400" << true << 0.0;
    }
    void read()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const auto result = numtext::read(text);
        QCOMPARE(result.has_value(), ok);
        // An empty result must not be dereferenced, so the 0.0 in the rows that fail is a mere
        // filler.
        if (ok)
            QVERIFY(std::fabs(*result - value) < 1e-9);
    }
};

IKM_TEST(NumTextTest)
#include "tst_numtext.moc"
