// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testregistry.h"

#include "coder/plotrows.h"
#include "coder/sampleentry.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

// Tests what happens to a level between the entry field and the plot: reading the typed text,
// rounding it to the form shown, refusing levels far out of range, drawing random ones and placing
// a level on the picture. The first half goes from text to number and back, since the stored level
// is the one read from the text shown. The second half goes from level to compressed ordinate and
// from there to a pixel row, counted downwards from 210 on the time axis. Slots ending in _data
// supply the rows for the slot of the same name.
class SampleEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void normalisedLevel_data();
    void normalisedLevel();
    void normalisedTextOverTheWholeRange();
    void notANumber_data();
    void notANumber();
    void farOutOfRange_data();
    void farOutOfRange();
    void randomLevelCoversItsRange();
    void ordinate_data();
    void ordinate();
    void ordinateIsContinuousAtSegmentBounds();
    void sampleRow_data();
    void sampleRow();
    void referenceRow_data();
    void referenceRow();
};

// What the level field ends up showing, and the level stored from it.
void SampleEntryTest::normalisedLevel_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("stored");
    QTest::newRow("integer") << "171"
                             << "171" << 171.0;
    // The result has neither sign nor decimals, or the field would show a negative level that is
    // coded as positive.
    QTest::newRow("tiny negative rounds to plain zero") << "-0,004"
                                                        << "0" << 0.0;
    QTest::newRow("two decimals kept") << "12,3456"
                                       << "12,35" << 12.35;
    // Ties go away from zero on both sides: 0,005 becomes 0,01, and -2,345 below becomes -2,35.
    QTest::newRow("half a hundredth rounds away from zero") << "0,005"
                                                            << "0,01" << 0.01;
    QTest::newRow("negative half rounds away from zero") << "-2,345"
                                                         << "-2,35" << -2.35;
    // Two roundings in a row: six significant digits turn 12,3449996 into 12,3450, and two
    // decimals turn that into 12,35. A single rounding would give 12,34.
    QTest::newRow("six digits first, then two decimals") << "12,3449996"
                                                         << "12,35" << 12.35;
    QTest::newRow("trailing zeros dropped") << "1037,20"
                                            << "1037,2" << 1037.2;
    QTest::newRow("exponent form") << "1,03724e+03"
                                   << "1037,24" << 1037.24;
    QTest::newRow("negative exponent") << "5E-1"
                                       << "0,5" << 0.5;
    QTest::newRow("explicit plus") << "+64"
                                   << "64" << 64.0;
    QTest::newRow("largest accepted as typed") << "9999"
                                               << "9999" << 9999.0;
    QTest::newRow("negative largest") << "-9999"
                                      << "-9999" << -9999.0;
    QTest::newRow("blanks around") << "  -171  "
                                   << "-171" << -171.0;
    QTest::newRow("comma without fraction") << "5,"
                                            << "5" << 5.0;
    QTest::newRow("fraction without integer") << ",25"
                                              << "0,25" << 0.25;
    QTest::newRow("underflow is zero") << "1e-400"
                                       << "0" << 0.0;
}

void SampleEntryTest::normalisedLevel()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, stored);
    const auto value = sampleentry::readLevel(typed);
    QVERIFY(value.has_value());
    const QString text = sampleentry::normalisedText(*value);
    QCOMPARE(text, shown);
    // Reading does not round, the text does. So the level to store is taken from the rounded text,
    // and field and stored level cannot drift apart.
    const auto back = sampleentry::readLevel(text);
    QVERIFY(back.has_value());
    QCOMPARE(*back, stored);
    // A stored zero is +0, so the sign step reads it as "= 0", never as negative.
    QVERIFY(!std::signbit(*back) || *back != 0);
}

// Any level the entry keeps: at most two decimals, no trailing zero, close to what was typed.
void SampleEntryTest::normalisedTextOverTheWholeRange()
{
    QRandomGenerator generator(171);
    for (int i = 0; i < 20000; ++i) {
        // Covers -9999 up to but not including 9999, the levels that pass the range check.
        const double typed = generator.bounded(19998.0) - 9999.0;
        const QString text = sampleentry::normalisedText(typed);
        const auto back = sampleentry::readLevel(text);
        QVERIFY2(back.has_value(), qPrintable(text));
        // Six significant digits first, then two decimals: below 1000 the first rounding may add
        // up to half a thousandth to the second.
        QVERIFY2(std::fabs(*back - typed) <= 0.0055 + 1e-9, qPrintable(text));
        const int comma = text.indexOf(QLatin1Char(','));
        // The zero check applies to fractions alone: a whole number such as 120 may well end in 0.
        if (comma >= 0) {
            QVERIFY2(text.size() - comma - 1 <= 2, qPrintable(text));
            QVERIFY2(!text.endsWith(QLatin1Char('0')) && !text.endsWith(QLatin1Char(',')), qPrintable(text));
        }
        QVERIFY2(!text.contains(QLatin1Char('E')), qPrintable(text));
    }
}

void SampleEntryTest::notANumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << "";
    QTest::newRow("blank") << "   ";
    QTest::newRow("letters") << "abc";
    // The full stop is refused outright. Reading just the part before it would turn a mistyped
    // 1037.24 into 1037 unnoticed.
    QTest::newRow("full stop is no separator") << "1037.24";
    QTest::newRow("two commas") << "1,2,3";
    QTest::newRow("two signs") << "--5";
    QTest::newRow("sign alone") << "-";
    QTest::newRow("comma alone") << ",";
    QTest::newRow("exponent without digits") << "1e";
    QTest::newRow("exponent without mantissa") << "e5";
    QTest::newRow("infinity") << "inf";
    QTest::newRow("not a number") << "nan";
    // A value too large for a double counts as no number, so it is refused here and does not reach
    // the range check as infinity.
    QTest::newRow("overflow") << "1e400";
    QTest::newRow("negative overflow") << "-1,5e309";
    QTest::newRow("hexadecimal") << "0x10";
    QTest::newRow("digits then letters") << "171у.е.";
    QTest::newRow("grouped thousands") << "1 037";
}

void SampleEntryTest::notANumber()
{
    QFETCH(QString, typed);
    QVERIFY(!sampleentry::readLevel(typed).has_value());
}

// The bound of 9999 is itself allowed and holds for both signs. It is a limit on entry, not the
// overload threshold: 3000 is past 2048 and still passes.
void SampleEntryTest::farOutOfRange_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<bool>("far");
    QTest::newRow("9999 passes") << 9999.0 << false;
    QTest::newRow("-9999 passes") << -9999.0 << false;
    QTest::newRow("overload below the bound passes") << 3000.0 << false;
    QTest::newRow("half over") << 9999.5 << true;
    QTest::newRow("-10000") << -10000.0 << true;
    QTest::newRow("huge") << 1e300 << true;
}

void SampleEntryTest::farOutOfRange()
{
    QFETCH(double, level);
    QFETCH(bool, far);
    QCOMPARE(sampleentry::isFarOutOfRange(level), far);
}

void SampleEntryTest::randomLevelCoversItsRange()
{
    QRandomGenerator generator(20261215);
    // Zero serves as a start for both because the range lies on both sides of it.
    int lowest = 0, highest = 0;
    // The range has 4200 values, so 200000 draws hit each about 48 times on average. Both ends are
    // thus all but certain to turn up, and the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 200000; ++i) {
        const int level = sampleentry::randomLevel(generator);
        QVERIFY2(level >= sampleentry::kRandomLowest && level <= sampleentry::kRandomHighest,
                 qPrintable(QString::number(level)));
        lowest = std::min(lowest, level);
        highest = std::max(highest, level);
    }
    // The range is lopsided by one, -2100 to 2099, and reaches past 2048 so that overload can come
    // up too.
    QCOMPARE(lowest, -2100);
    QCOMPARE(highest, 2099);
}

void SampleEntryTest::ordinate_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<double>("y");
    // The expected rise above 8 for an overload of 3000: 3000 - 2048 = 952. The divisor 3.14 must
    // stay as it is; the full value of pi would shift the result by far more than the 1e-12
    // allowed below.
    const double lift = std::pow(std::atan(952.0 / 1024) / 3.14, 2);
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("segment 0 inside") << 8.0 << 0.5;
    QTest::newRow("16") << 16.0 << 1.0;
    QTest::newRow("-16") << -16.0 << -1.0;
    QTest::newRow("32 on the straight piece") << 32.0 << 2.0;
    QTest::newRow("48 in segment 2") << 48.0 << 2.5;
    QTest::newRow("64") << 64.0 << 3.0;
    // Each segment is one unit high and straight inside: 171 is 43 into segment 4, which is 128
    // wide, so the ordinate is 4 + 43 / 128 = 4.3359375.
    QTest::newRow("171") << 171.0 << 4.3359375;
    QTest::newRow("-171") << -171.0 << -4.3359375;
    QTest::newRow("1024") << 1024.0 << 7.0;
    QTest::newRow("1536") << 1536.0 << 7.5;
    QTest::newRow("2048") << 2048.0 << 8.0;
    QTest::newRow("-2048") << -2048.0 << -8.0;
    QTest::newRow("3000 overload") << 3000.0 << 8 + lift;
    QTest::newRow("-3000 mirrors it") << -3000.0 << -(8 + lift);
}

void SampleEntryTest::ordinate()
{
    QFETCH(double, level);
    QFETCH(double, y);
    QVERIFY2(std::fabs(sampleentry::compressedOrdinate(level) - y) < 1e-12,
             qPrintable(QString::number(sampleentry::compressedOrdinate(level), 'g', 17)));
}

void SampleEntryTest::ordinateIsContinuousAtSegmentBounds()
{
    // Visits 16, 32 and so on up to 2048, the points where one formula hands over to the next. The
    // steepest piece rises by 1/16 per unit, so a step of 1e-9 may change the ordinate by far less
    // than 1e-9.
    for (double bound = 16; bound <= 2048; bound *= 2) {
        for (const double s : {1.0, -1.0}) {
            const double at = sampleentry::compressedOrdinate(s * bound);
            const double past = sampleentry::compressedOrdinate(s * (bound + 1e-9));
            QVERIFY2(std::fabs(at - past) < 1e-9, qPrintable(QString::number(s * bound)));
            // Equality is allowed: past 2048 the rise starts out quadratic, and so close to the
            // bound it is lost in the rounding of the double.
            QVERIFY(std::fabs(past) >= std::fabs(at));
        }
    }
}

void SampleEntryTest::sampleRow_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("row");
    QTest::newRow("zero on the time axis") << 0.0 << 210;
    // The row is 210 - 20 * Y, with 20 * Y rounded: 20 * 4.3359375 = 86.7 becomes 87, and 210 - 87
    // = 123.
    QTest::newRow("171") << 171.0 << 123;
    QTest::newRow("-16 on the grid line") << -16.0 << 230;
    QTest::newRow("2048 on the frame") << 2048.0 << 50;
    QTest::newRow("-2048 on the frame") << -2048.0 << 370;
    QTest::newRow("2099 still on the frame") << 2099.0 << 50;
    // Overload is squeezed into a few rows: at 9999 the ordinate is about 8.21, which makes 164
    // rows from the axis, four past the frame at 160.
    QTest::newRow("-9999 four below the frame") << -9999.0 << 374;
    QTest::newRow("9999 four above the frame") << 9999.0 << 46;
    // Half-row ties go to the even row: 20 * Y(2) = 2,5, 20 * Y(6) = 7,5, 20 * Y(36) = 42,5.
    QTest::newRow("tie 2,5 down to 2") << 2.0 << 208;
    QTest::newRow("tie 7,5 up to 8") << 6.0 << 202;
    QTest::newRow("negative tie") << -2.0 << 212;
    QTest::newRow("tie in segment 2") << 36.0 << 168;
}

void SampleEntryTest::sampleRow()
{
    QFETCH(double, level);
    QFETCH(int, row);
    QCOMPARE(plotrows::sampleRow(level), row);
}

void SampleEntryTest::referenceRow_data()
{
    QTest::addColumn<int>("reference");
    QTest::addColumn<int>("row");
    QTest::newRow("0") << 0 << 210;
    QTest::newRow("16") << 16 << 190;
    QTest::newRow("-16") << -16 << 230;
    QTest::newRow("128") << 128 << 130;
    QTest::newRow("-128") << -128 << 290;
    QTest::newRow("512") << 512 << 90;
    QTest::newRow("-1024") << -1024 << 350;
    QTest::newRow("2048") << 2048 << 50;
    QTest::newRow("-2048") << -2048 << 370;
}

// The references tested are segment bounds, where the ordinate is a whole number and the row a
// multiple of 20 away from 210: 128 has the ordinate 4 and lands on 210 - 80 = 130.
void SampleEntryTest::referenceRow()
{
    QFETCH(int, reference);
    QFETCH(int, row);
    QCOMPARE(plotrows::referenceRow(reference), row);
    // Every boundary of the tree is also where a sample of that level is drawn.
    QCOMPARE(plotrows::sampleRow(reference), row);
}

IKM_TEST(SampleEntryTest)
#include "tst_sampleentry.moc"
