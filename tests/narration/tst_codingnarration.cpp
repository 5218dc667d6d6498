// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "finishedregister.h"
#include "narration/codingnarration.h"
#include "narration/erroranalysis.h"
#include "testregistry.h"

#include <QTest>

namespace
{

// The quotation mark that sign() joins around its digit, so the expected sentence holds Р1="1"
// without an escape in the middle of the concatenation.
const QString Q = QStringLiteral("\"");

} // namespace

// The sentences of the coding walkthrough, checked against the program's texts without a window.
class CodingNarrationTest : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the level twice: as text with a decimal comma, which the sentence prints, and
    // as a number, which is weighed against the reference. Both must describe the same level,
    // since nothing in the test derives one from the other.
    void comparisonLine_data()
    {
        QTest::addColumn<QString>("levelText");
        QTest::addColumn<double>("sample");
        QTest::addColumn<int>("reference");
        QTest::addColumn<QString>("expected");
        QTest::newRow("greater") << "171" << 171.0 << 128 << "  Uотсчета=171у.е. > Uэс=128у.е.";
        // Equality gets its own sign in the text. It belongs with the digit 1, as the "equal" row
        // of the weighing test below confirms through the coder itself.
        QTest::newRow("equal decides 1") << "128" << 128.0 << 128 << "  Uотсчета=128у.е. = Uэс=128у.е.";
        QTest::newRow("smaller") << "171" << 171.0 << 512 << "  Uотсчета=171у.е. < Uэс=512у.е.";
        // As signed numbers -171 is less than -128, yet the line must say ">": 171 is compared
        // with 128, and both minus signs are dropped from the printed text.
        QTest::newRow("negative weighed by magnitude")
            << "-171" << -171.0 << -128 << "  Uотсчета=171у.е. > Uэс=128у.е.";
        // The minus goes from the text of a fraction too, while the comma and both decimals stay:
        // "-0,25" is printed as 0,25.
        QTest::newRow("negative fraction") << "-0,25" << -0.25 << -8 << "  Uотсчета=0,25у.е. < Uэс=8у.е.";
        QTest::newRow("fraction equal after rounding")
            << "1037,25" << 1037.25 << 1024 << "  Uотсчета=1037,25у.е. > Uэс=1024у.е.";
        // A sample beyond the coder's range is still compared in the ordinary way: 2099 against
        // 1984, the value of the code 01111111.
        QTest::newRow("overload against largest code")
            << "-2099" << -2099.0 << -1984 << "  Uотсчета=2099у.е. > Uэс=1984у.е.";
    }
    // Qt Test runs this once for each row of comparisonLine_data(). The names and types in QFETCH
    // must match the columns added there, or the fetch fails at run time.
    void comparisonLine()
    {
        QFETCH(QString, levelText);
        QFETCH(double, sample);
        QFETCH(int, reference);
        QFETCH(QString, expected);
        QCOMPARE(codingnarration::comparisonLine(levelText, sample, reference), expected);
    }

    // The rule behind the sentences, taken from the coder: the digit is 1 when the magnitude of
    // the sample reaches the reference, and 0 only when the reference is greater.
    void weighingDecidesOneUnlessTheReferenceExceeds_data()
    {
        QTest::addColumn<double>("sample");
        QTest::addColumn<int>("reference");
        QTest::addColumn<int>("digit");
        QTest::newRow("equal") << 16.0 << 16 << 1;
        // A hundredth below the reference already gives 0. If the sample were rounded to a whole
        // number first, 15.99 would become 16 and the digit would turn to 1.
        QTest::newRow("just below") << 15.99 << 16 << 0;
        QTest::newRow("negative equal") << -1024.0 << -1024 << 1;
        // The mirror of the row above for a negative sample. Compared with their signs, -1023.99
        // is greater than -1024 and would give 1; by magnitude 1023.99 falls short, so the digit
        // is 0.
        QTest::newRow("negative just below") << -1023.99 << -1024 << 0;
        // A zero sample never reaches even a reference of 1, so it takes the digit 0.
        QTest::newRow("zero against smallest") << 0.0 << 1 << 0;
    }
    void weighingDecidesOneUnlessTheReferenceExceeds()
    {
        QFETCH(double, sample);
        QFETCH(int, reference);
        QFETCH(int, digit);
        // The two coder calls are chained, so a row checks the comparison and the digit decided
        // from it together. The third argument stays false in all rows; nothing here exercises
        // true.
        QCOMPARE(coder::decidedDigit(coder::weigh(sample, reference, false)), digit);
    }

    void introduction()
    {
        const QStringList lines = codingnarration::introLines();
        // The size goes first because a failed QCOMPARE leaves the function, so the indexing below
        // cannot run past a shorter list.
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[3],
                 QStringLiteral("  На третьем этапе определяется номер уровня квантования в пределах "
                                "сегмента. Это занимает ещё четыре такта."));
        // The separating line here is an empty string. The error analysis separates its parts by a
        // single space instead, so the two are not interchangeable in these comparisons.
        QCOMPARE(lines[5], QString());
        QCOMPARE(lines[6], QStringLiteral("  Проследим за всем процессом кодирования отсчета."));
    }

    // The phrase column keeps the sign of the level, unlike the comparison lines: "-171 < 0", not
    // 171. Zero counts as positive and takes Р1=1.
    void sign_data()
    {
        QTest::addColumn<QString>("levelText");
        QTest::addColumn<double>("sample");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<int>("p1");
        QTest::newRow("positive") << "171" << 171.0 << "Uотсчета=171 > 0 (положительный)" << 1;
        QTest::newRow("zero") << "0" << 0.0 << "Uотсчета=0 = 0 (положительный)" << 1;
        // Negative zero compares equal to 0, so a test of the form "less than zero" gives Р1=1.
        // Reading the floating-point sign bit instead would give 0 and break this row.
        QTest::newRow("negative zero is zero") << "0" << -0.0 << "Uотсчета=0 = 0 (положительный)" << 1;
        QTest::newRow("negative") << "-171" << -171.0 << "Uотсчета=-171 < 0 (отрицательный)" << 0;
        // A level this near zero must still be negative; rounding it to a whole number before the
        // sign is taken would lose the minus.
        QTest::newRow("small negative") << "-0,01" << -0.01 << "Uотсчета=-0,01 < 0 (отрицательный)" << 0;
    }
    void sign()
    {
        QFETCH(QString, levelText);
        QFETCH(double, sample);
        QFETCH(QString, phrase);
        QFETCH(int, p1);
        // The bit is checked by itself first, so a wrong sign decision is reported apart from a
        // wrong wording.
        QCOMPARE(codingnarration::signBit(sample), p1);
        QStringList expected{
            QStringLiteral("  На первом этапе определяется знак отсчета (первый такт). В данном "
                           "случае отсчет ") +
            phrase + QStringLiteral(", поэтому первый (знаковый) разряд кодовой комбинации Р1=") + Q +
            QString::number(p1) + Q + QStringLiteral(".")};
        // Only a negative sample gets the second sentence, which prepares the reader for
        // magnitudes from here on. The lists are compared whole, so for 171 an extra line would
        // fail as surely as a missing one would for -171.
        if (p1 == 0)
            expected << QStringLiteral("  Знак отсчета определен, и далее кодер работает с отрицательным "
                                       "отсчетом так, как будто отсчет положительный.");
        QCOMPARE(codingnarration::signLines(levelText, sample), expected);
    }

    // The first argument counts the segment cycles from 1 to 3, and the digit written is one
    // higher: 1 is the second cycle and Р2, 3 is the fourth cycle and Р4. The last argument is the
    // digit decided, and the test passes it in agreement with the levels.
    void segmentCycles()
    {
        const QString compare =
            QStringLiteral(" такте происходит сравнение значений отсчета Uотсчета и эталонного сигнала Uэс");
        // The first cycle alone opens with the heading of the stage, so it has four lines where
        // the next has three. The brackets around QStringList are needed: braces do not protect
        // commas from the preprocessor, which would split the list into several macro arguments.
        QCOMPARE(codingnarration::segmentCycleLines(1, QStringLiteral("171"), 171, 128, 1),
                 (QStringList{QStringLiteral("  Следующий этап кодирования - определение номера сегмента:"),
                              QStringLiteral("  Во втором") + compare,
                              QStringLiteral("  Uотсчета=171у.е. > Uэс=128у.е."),
                              QStringLiteral("  Эталонный сигнал не превысил уровень отсчета, и в разряде Р2 "
                                             "записывается 1")}));
        // A negative sample goes in with a negative reference, and both are printed as magnitudes:
        // 171 is less than 512, so Р3 gets 0.
        QCOMPARE(codingnarration::segmentCycleLines(2, QStringLiteral("-171"), -171, -512, 0),
                 (QStringList{QStringLiteral("  В третьем") + compare,
                              QStringLiteral("  Uотсчета=171у.е. < Uэс=512у.е."),
                              QStringLiteral("  Эталонный сигнал превысил уровень отсчета, и в разряде Р3 "
                                             "записывается 0")}));
        // The case of equality, 16 against 16: the digit is 1, and the wording "did not exceed"
        // still holds. Only the opening and the outcome are compared, as the line between them is
        // covered by comparisonLine().
        QCOMPARE(codingnarration::segmentCycleLines(3, QStringLiteral("16"), 16, 16, 1).first(),
                 QStringLiteral("  В четвертом") + compare);
        QCOMPARE(
            codingnarration::segmentCycleLines(3, QStringLiteral("16"), 16, 16, 1).last(),
            QStringLiteral("  Эталонный сигнал не превысил уровень отсчета, и в разряде Р4 записывается 1"));
    }

    void segmentSummary()
    {
        // The register is built from its eight digits, so no coding run is needed. Here the sign
        // is 1 and Р2-Р4 are 100, which is segment 4; the last four digits do not enter the
        // summary.
        CoderModel model = finishedRegister(QStringLiteral("11000000"));
        QCOMPARE(codingnarration::segmentSummaryLines(model),
                 (QStringList{
                     QStringLiteral("  На этом заканчивается второй этап кодирования отсчёта, определены "
                                    "первые четыре разряда кодовой комбинации Р1-Р4."),
                     QStringLiteral("  Знаковый разряд Р1=\"1\" (кодируемый отсчет положительный)."),
                     QStringLiteral("  Номер сегмента, в котором находится уровень отсчета, закодирован "
                                    "в разрядах Р2-Р4=\"100\" (в десятичной системе счисления это 4).")}));
        // The other sign and another segment: 0 is negative, and 011 is 2+1=3.
        model = finishedRegister(QStringLiteral("00110000"));
        QCOMPARE(codingnarration::segmentSummaryLines(model)[1],
                 QStringLiteral("  Знаковый разряд Р1=\"0\" (кодируемый отсчет отрицательный)."));
        QVERIFY(codingnarration::segmentSummaryLines(model)[2].endsWith(
            QStringLiteral("Р2-Р4=\"011\" (в десятичной "
                           "системе счисления это 3).")));
    }

    // The segment number and its step are both passed in and only put into the last sentence. The
    // two ends of the range are tried, segment 0 with step 1 and segment 7 with step 64.
    void levelStageStart()
    {
        const QStringList lines = codingnarration::levelStageLines(0, 1);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[2],
                 QStringLiteral("Это значит, что шаг квантования внутри сегмента остается постоянным. "
                                "Для каждого сегмента шаг квантования имеет свою величину."));
        QCOMPARE(lines[3], QStringLiteral("  Для 0-го сегмента шаг квантования равен 1 усл. ед."));
        QCOMPARE(codingnarration::levelStageLines(7, 64)[3],
                 QStringLiteral("  Для 7-го сегмента шаг квантования равен 64 усл. ед."));
    }

    // The formula replaces a1..a4 by digits as the bits are tried; its value is the register's.
    void formula_data()
    {
        // The value is the lower boundary of the segment plus the step times the weighted digits.
        // The strings are compared character for character, and a digit is followed by a space so
        // that it takes the same width as the a1..a4 it replaces.
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("tried");
        QTest::addColumn<QString>("expected");
        QTest::newRow("start of level stage")
            << "11000000" << 0 << "Uэ.с. = 128 + 8*(8*a1+4*a2+2*a3+1*a4) = 128 у.е.";
        // P5 is set on trial, so its weight of 8 steps is added: 128+8*8=192. The next row has the
        // same count of tried digits with P5 cleared, and the value falls back to 128.
        QTest::newRow("171 trial of P5")
            << "11001000" << 1 << "Uэ.с. = 128 + 8*(8*1 +4*a2+2*a3+1*a4) ) = 192 у.е.";
        QTest::newRow("171 P5 rejected")
            << "11000000" << 1 << "Uэ.с. = 128 + 8*(8*0 +4*a2+2*a3+1*a4) ) = 128 у.е.";
        // All four digits are in place: 128+8*(4+1)=168, the final level for 171.
        QTest::newRow("171 all tried")
            << "11000101" << 4 << "Uэ.с. = 128 + 8*(8*0 +4*1 +2*0 +1*1 ) ) = 168 у.е.";
        // Digits not yet tried keep their letter and count as 0 in the value: 4+2=6 with a4 still
        // open. The boundary is printed even when it is 0.
        QTest::newRow("segment 0 lower boundary")
            << "10000110" << 3 << "Uэ.с. = 0 + 1*(8*0 +4*1 +2*1 +1*a4) ) = 6 у.е.";
        // The sign digit 0 does not reach the formula, which gives the magnitude: 1024+64*15=1984.
        QTest::newRow("negative sample, magnitude")
            << "01111111" << 4 << "Uэ.с. = 1024 + 64*(8*1 +4*1 +2*1 +1*1 ) ) = 1984 у.е.";
    }
    void formula()
    {
        QFETCH(QString, code);
        QFETCH(int, tried);
        QFETCH(QString, expected);
        const CoderModel model = finishedRegister(code);
        // Before the first trial there is no digit to show, so a separate function writes the
        // formula with all four letters. From 1 to 4 the count tells how many of them are
        // replaced.
        const QString line =
            tried == 0
                ? codingnarration::formulaLine(model.SegmentNumber, model.QuantStep, model)
                : codingnarration::weighingFormulaLine(model.SegmentNumber, model.QuantStep, model, tried);
        QCOMPARE(line, expected);
    }

    void levelTrialAndOutcome()
    {
        // The first argument counts digits from 0, so 4 stands for P5. This first trial also
        // carries the heading of the stage, hence three lines. The reference of 192 is 128 plus
        // the weight of P5, 64.
        QCOMPARE(codingnarration::levelTrialLines(4, QStringLiteral("171"), 171, 192),
                 (QStringList{
                     QStringLiteral("  Последний этап кодирования - определение уровня квантования внутри "
                                    "сегмента путем поразрядного взвешивания:"),
                     QStringLiteral("  В разряде P5 устанавливается \"1\" и происходит сравнение значений "
                                    "отсчета Uотсчета и эталонного сигнала Uэс"),
                     QStringLiteral("  Uотсчета=171у.е. < Uэс=192у.е.")}));
        const QStringList p8 = codingnarration::levelTrialLines(7, QStringLiteral("171"), 171, 168);
        // Later trials have no heading, only the trial and its comparison. The size is checked
        // before p8[0] is read.
        QCOMPARE(p8.size(), 2);
        // Latin P in the trial, Cyrillic Р in the outcome.
        QVERIFY(p8[0].startsWith(QStringLiteral("  В разряде P8 ")));
        // Here the first argument is the digit's own number, 5 for Р5, while levelTrialLines()
        // takes 4 for the same digit. A caller that passes one index to both would name different
        // digits.
        QCOMPARE(codingnarration::levelOutcomeLine(5, false),
                 QStringLiteral("В разряде Р5 \"1\" снимается, и записывается \"0\"."));
        QCOMPARE(codingnarration::levelOutcomeLine(6, true),
                 QStringLiteral("В разряде Р6 записывается \"1\"."));
    }

    // The summary repeats the level as typed, minus included, and splits the code into its three
    // parts: for 171, 1 is the sign, 100 is segment 4 and 0101 is level 5.
    void result_data()
    {
        QTest::addColumn<QString>("levelText");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("171")
            << "171"
            << "11000101"
            << QStringList{QStringLiteral("  На этом заканчивается процесс кодирования отсчета."),
                           QStringLiteral("  В результате кодирования отсчета Uотсчета=171у.е. получена "
                                          "кодовая комбинация \"11000101\"."),
                           QStringLiteral("Где Р1=\"1\" - определяет знак отсчета (отсчет положительный),"),
                           QStringLiteral("Р2,Р3,Р4=\"100\" - двоичный код сегмента (сегмент №4 в "
                                          "положительной части амплитудной характеристики кодера),"),
                           QStringLiteral("Р5,Р6,Р7,Р8=\"0101\" - двоичный код уровня квантования внутри "
                                          "сегмента (5 уровень квантования 4-го сегмента).")};
        // The smallest code with a negative sign: 0.25 is below the first step of 1, so every
        // digit after the sign is 0 too, and both numbers are told as 0, not left out.
        QTest::newRow("-0,25")
            << "-0,25"
            << "00000000"
            << QStringList{QStringLiteral("  На этом заканчивается процесс кодирования отсчета."),
                           QStringLiteral("  В результате кодирования отсчета Uотсчета=-0,25у.е. получена "
                                          "кодовая комбинация \"00000000\"."),
                           QStringLiteral("Где Р1=\"0\" - определяет знак отсчета (отсчет отрицательный),"),
                           QStringLiteral("Р2,Р3,Р4=\"000\" - двоичный код сегмента (сегмент №0 в "
                                          "отрицательной части амплитудной характеристики кодера),"),
                           QStringLiteral("Р5,Р6,Р7,Р8=\"0000\" - двоичный код уровня квантования внутри "
                                          "сегмента (0 уровень квантования 0-го сегмента).")};
    }
    void result()
    {
        QFETCH(QString, levelText);
        QFETCH(QString, code);
        QFETCH(QStringList, expected);
        // No numeric sample is passed: the sentences are made from the typed text and the register
        // alone.
        QCOMPARE(codingnarration::resultLines(levelText, finishedRegister(code)), expected);
    }
};

// Both test classes of this source are registered separately, while the single moc include at the
// end serves the two of them and so has to follow both definitions.
IKM_TEST(CodingNarrationTest)

// The explanation of the quantisation error that ends both walkthroughs.
class ErrorAnalysisTest : public QObject
{
    Q_OBJECT
private slots:
    // The error is the coded level minus the sample: 168-171=-3. The decoder adds half a step,
    // 8/2=4, which gives 172 and leaves 172-171=1.
    void normalCaseInFull()
    {
        // The number comes before its text here, the reverse of the order in the codingnarration
        // functions.
        const QStringList lines = erroranalysis::lines(
            coder::codedSample(finishedRegister(QStringLiteral("11000101"))), 171, QStringLiteral("171"));
        QCOMPARE(
            lines,
            (QStringList{
                QStringLiteral("  Методическая ошибка квантования, вносимая кодером, достаточно велика "
                               "(абсолютное значение ошибки квантования может достигать величины шага "
                               "квантования)."),
                QStringLiteral("  Для уменьшения ошибки квантования в декодере используется корректирующий "
                               "эталонный сигнал, равный половине шага квантования."),
                QStringLiteral("  Его использование обеспечивает снижение абсолютного значения ошибки "
                               "квантования до величины, не превышающей половины шага квантования."),
                QStringLiteral(" "),
                QStringLiteral("  Действительно, кодовой комбинации \"11000101\" соответствует эталонный "
                               "сигнал Uэ.с.=168у.е., кодируемый отсчёт Uотсчета=171у.е."),
                QStringLiteral("Тогда ошибка квантования, внесенная кодером, составит -3у.е., что не "
                               "превышает шага квантования (отсчёт находится в 4-м сегменте, где шаг "
                               "квантования 8у.е.)."),
                QStringLiteral(" "),
                QStringLiteral("  При декодировании прибавление дополнительного корректирующего эталона, "
                               "равного половине шага квантования 4-го сегмента (4у.е.), даст Uэ.с.=172у.е."),
                QStringLiteral("Тогда ошибка квантования, внесенная кодеком (кодером и декодером), составит "
                               "1у.е., что не превышает половины шага квантования (отсчёт находится в 4-м "
                               "сегменте, где шаг квантования 8у.е.).")}));
    }

    // The correction carries the sign of the sample: -1984-32=-2016. The total error is then
    // -2016+2099=83, more than the half step of 32, so the closing sentence says that it exceeds
    // it.
    void overloadInFull()
    {
        const QStringList lines = erroranalysis::lines(
            coder::codedSample(finishedRegister(QStringLiteral("01111111"))), -2099, QStringLiteral("-2099"));
        // The first four lines are the general introduction and its separator, compared in full by
        // the test above. The size is checked here and only the four lines about overload are
        // compared.
        QCOMPARE(lines.size(), 8);
        QCOMPARE(
            lines.mid(4),
            (QStringList{
                QStringLiteral("  Произошла перегрузка кодера, уровень отсчета превысил порог ограничения "
                               "Uогр.=2048у.е."),
                QStringLiteral("  В результате перегрузки кодера появилась ошибка ограничения, которая "
                               "складывается с ошибкой квантования."),
                QStringLiteral("  Кодовой комбинации \"01111111\" соответствует эталонный сигнал "
                               "Uэ.с.=-1984у.е. (при декодировании прибавление дополнительного "
                               "корректирующего эталона в половину шага квантования даст Uэ.с.=-2016у.е.), а "
                               "кодируемый отсчёт Uотсчета=-2099у.е."),
                QStringLiteral("  Тогда суммарная ошибка, внесенная кодеком (кодером и декодером), составит "
                               "83у.е., что по абсолютному значению превышает половину шага квантования "
                               "(отсчёт находится в 7-м сегменте, где шаг квантования 64у.е.).")}));
    }

    // The numbers of each branch: E1, c and D, E2 in their formats, and the tail by the sign.
    void values_data()
    {
        QTest::addColumn<QString>("levelText");
        QTest::addColumn<double>("sample");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("fragments");
        // The tail follows the sign of the sample, not that of the error: -171 has an error of 3
        // and takes neg, while 171,37 has -3,37 and takes pos. Both end in "не", so they match
        // only an error said to stay within its bound.
        const QString pos = QStringLiteral("у.е., что не");
        const QString neg = QStringLiteral("у.е., что по абсолютному значению не");
        QTest::newRow("-171") << "-171" << -171.0 << "01000101"
                              << QStringList{"составит 3" + neg, "(-4у.е.), даст Uэ.с.=-172у.е.",
                                             "составит -1" + neg};
        QTest::newRow("0") << "0" << 0.0 << "10000000"
                           << QStringList{"составит 0" + pos, "(0,5у.е.), даст Uэ.с.=0,5у.е.",
                                          "составит 0,5" + pos};
        // The correction can hit the sample exactly: 5+0.5=5.5, so the error after decoding is
        // printed as plain 0.
        QTest::newRow("5,5") << "5,5" << 5.5 << "10000101"
                             << QStringList{"составит -0,5" + pos, "даст Uэ.с.=5,5у.е.", "составит 0" + pos};
        // Segment 2 with its step of 2: the coded level is 36, 36-37.5=-1.5, and with the half
        // step 37-37.5=-0.5.
        QTest::newRow("37,5") << "37,5" << 37.5 << "10100010"
                              << QStringList{"Uэ.с.=36у.е.", "составит -1,5" + pos,
                                             "(1у.е.), даст Uэ.с.=37у.е.", "составит -0,5" + pos};
        QTest::newRow("171,37") << "171,37" << 171.37 << "11000101"
                                << QStringList{"Uотсчета=171,37у.е.", "составит -3,37" + pos,
                                               "составит 0,63" + pos};
        // The limit itself still belongs to the normal branch. The errors are then exactly one
        // step and half a step, 1984-2048=-64 and 2016-2048=-32, and "does not exceed" remains
        // true.
        QTest::newRow("2048 is no overload")
            << "2048" << 2048.0 << "11111111"
            << QStringList{"составит -64" + pos, "(32у.е.), даст Uэ.с.=2016у.е.", "составит -32" + pos,
                           "где шаг квантования 64у.е.)."};
        // A hundredth above the limit switches to the overload text, where the error is given only
        // after the correction: 2016-2048.01=-32.01.
        QTest::newRow("2048,01 overloads")
            << "2048,01" << 2048.01 << "11111111"
            << QStringList{"Uогр.=2048у.е.", "составит -32,01у.е., что превышает"};
        QTest::newRow("3000") << "3000" << 3000.0 << "11111111"
                              << QStringList{"Uэ.с.=2016у.е.), а", "составит -984у.е., что превышает"};
        QTest::newRow("-3000") << "-3000" << -3000.0 << "01111111"
                               << QStringList{"Uэ.с.=-1984у.е.",
                                              "составит 984у.е., что по абсолютному значению "
                                              "превышает"};
        // The exact error is 2016-5000.55=-2984.55. Four significant digits are printed, so it
        // appears as -2985.
        QTest::newRow("four digits kept")
            << "5000,55" << 5000.55 << "11111111" << QStringList{"составит -2985у.е., что превышает"};
    }
    void values()
    {
        QFETCH(QString, levelText);
        QFETCH(double, sample);
        QFETCH(QString, code);
        QFETCH(QStringList, fragments);
        // The lines are joined by a newline, which no fragment contains, so a match always lies
        // within one line.
        const QString text =
            erroranalysis::lines(coder::codedSample(finishedRegister(code)), sample, levelText)
                .join(QLatin1Char('\n'));
        // Fragments may be found anywhere and in any order. Those with a number run on to the unit
        // or bracket after it, so "составит 0у.е." cannot be satisfied by "составит 0,5у.е.". On
        // failure the whole text is shown beside the fragment.
        for (const QString &fragment : fragments)
            QVERIFY2(text.contains(fragment), qPrintable(fragment + QStringLiteral("\n in \n") + text));
    }
};

IKM_TEST(ErrorAnalysisTest)

#include "tst_codingnarration.moc"
