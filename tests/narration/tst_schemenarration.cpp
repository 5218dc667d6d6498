// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "narration/schemenarration.h"

#include "testregistry.h"

#include <QtTest>

using Bits = std::array<std::uint8_t, 8>;
using Expander = std::array<std::uint8_t, 11>;
// Test columns travel through QVariant, so both array types have to be declared as metatypes
// before addColumn() and QFETCH use them. The aliases are needed too: the macro takes one
// argument, and the comma in std::array<std::uint8_t, 8> would split it in two.
Q_DECLARE_METATYPE(Bits)
Q_DECLARE_METATYPE(Expander)

// The sentences of the scheme walkthrough, checked word for word against samples whose
// coding is worked out by hand (100 codes to 1 011 1001, 0 to 1 000 0000).
class SchemeNarrationTest : public QObject
{
    Q_OBJECT

private slots:
    // Each test below has its rows in a _data partner found by name. QFETCH looks a column up by
    // the name of its variable, so a column renamed on one side only fails at run time.
    void verdict_data();
    void verdict();
    void comparatorLines_data();
    void comparatorLines();
    void nextBitAnnouncesStages_data();
    void nextBitAnnouncesStages();
    void expanderTellsSegmentThenLevel_data();
    void expanderTellsSegmentThenLevel();
    void referenceListsActiveSources_data();
    void referenceListsActiveSources();
    void decisionLines_data();
    void decisionLines();
    void resultExplainsFields_data();
    void resultExplainsFields();
};

// The relation is read with the sample on the left: ">" says that the sample exceeds the
// reference. Only "<" takes the trial 1 away, so remove is true in just those rows.
void SchemeNarrationTest::verdict_data()
{
    QTest::addColumn<double>("sample");
    QTest::addColumn<int>("reference");
    QTest::addColumn<bool>("firstCycle");
    QTest::addColumn<QString>("relation");
    QTest::addColumn<bool>("remove");

    QTest::newRow("sign of a positive sample") << 100.0 << 0 << true << ">" << false;
    // Equality keeps the 1 in P1, which is how zero comes to be coded as positive.
    QTest::newRow("sign of zero") << 0.0 << 0 << true << "=" << false;
    // A sample cut to a whole number would be 0 here and would pass for positive.
    QTest::newRow("sign of a negative sample") << -0.25 << 0 << true << "<" << true;
    QTest::newRow("reference above the sample") << 100.0 << 128 << false << "<" << true;
    QTest::newRow("equal magnitudes keep the bit") << 100.0 << 100 << false << "=" << false;
    // As signed numbers -100 lies below -96 and the digit would go. After the sign cycle 100 is
    // weighed against 96, and it stays.
    QTest::newRow("negative sample weighed by magnitude") << -100.0 << -96 << false << ">" << false;
    QTest::newRow("negative sample below a negative reference") << -100.0 << -128 << false << "<" << true;
    // Rounding the sample to 64 would make the two equal and keep the digit, so the fraction has
    // to survive until the comparison.
    QTest::newRow("fraction just under the reference") << 63.99 << 64 << false << "<" << true;
    // 1984 is 1024 + 64*15, the largest reference. A sample beyond it keeps the digit at every
    // trial, so no separate limit is needed for the word to end at the top.
    QTest::newRow("overload above every reference") << -9999.0 << -1984 << false << ">" << false;
}

void SchemeNarrationTest::verdict()
{
    QFETCH(double, sample);
    QFETCH(int, reference);
    QFETCH(bool, firstCycle);
    QFETCH(QString, relation);
    QFETCH(bool, remove);

    const coder::Weighing v = coder::weigh(sample, reference, firstCycle);
    // The outcome is turned into the sign used in the table; whatever is neither Greater nor Equal
    // reads as "<".
    QCOMPARE(QString(v == coder::Weighing::Greater ? '>'
                     : v == coder::Weighing::Equal ? '='
                                                   : '<'),
             relation);
    QCOMPARE(coder::decidedDigit(v) == 0, remove);
}

// The sample is given twice, as the text to print and as the number to weigh, and a new row has to
// keep the two in step. The comparator's output is the reverse of the digit: "0" when the 1 stays
// and "1" when it is taken off.
void SchemeNarrationTest::comparatorLines_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("sampleText");
    QTest::addColumn<double>("sample");
    QTest::addColumn<int>("reference");
    QTest::addColumn<bool>("firstCycle");
    QTest::addColumn<bool>("magnitudeWording");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("zero at the sign cycle")
        << 1 << "0" << 0.0 << 0 << true << false
        << QStringList{"  Компаратор сравнивает значения уровня отсчета и эталонного сигнала",
                       "Uотсчета=0у.е. = Uэс=0у.е.",
                       "  Эталонный сигнал не превысил уровень отсчета, значит \"1\" в разряде Р1 ЦР "
                       "необходимо оставить и компаратор вырабатывает \"0\"."};
    // The first cycle compares signed values, -100 against 0, so the wording without magnitudes
    // applies even to a negative sample.
    QTest::newRow("negative sample at the sign cycle")
        << 1 << "-100" << -100.0 << 0 << true << false
        << QStringList{"  Компаратор сравнивает значения уровня отсчета и эталонного сигнала",
                       "Uотсчета=-100у.е. < Uэс=0у.е.",
                       "  Эталонный сигнал превысил уровень отсчета, значит \"1\" в разряде Р1 ЦР "
                       "необходимо снять и компаратор вырабатывает \"1\"."};
    QTest::newRow("positive sample, P2 removed")
        << 2 << "100" << 100.0 << 128 << false << false
        << QStringList{"  Компаратор сравнивает значения уровня отсчета и эталонного сигнала",
                       "Uотсчета=100у.е. < Uэс=128у.е.",
                       "  Эталонный сигнал превысил уровень отсчета, значит \"1\" в разряде Р2 ЦР "
                       "необходимо снять и компаратор вырабатывает \"1\"."};
    // In the magnitude wording both minus signs go: the text "-100" and the reference -128 are
    // printed between bars as 100 and 128.
    QTest::newRow("negative sample, P2 by magnitudes")
        << 2 << "-100" << -100.0 << -128 << false << true
        << QStringList{"  Компаратор сравнивает абсолютные значения уровня отсчета и эталонного сигнала",
                       "|Uотсчета|=100у.е. < |Uэс|=128у.е.",
                       "  Эталонный сигнал превысил уровень отсчета, значит \"1\" в разряде Р2 ЦР "
                       "необходимо снять и компаратор вырабатывает \"1\"."};
    // The text loses its minus but keeps the comma and the fraction; a bare 5 beside the reference
    // 5 would contradict the ">" between them.
    QTest::newRow("negative fraction keeps its decimals")
        << 8 << "-5,5" << -5.5 << -5 << false << true
        << QStringList{"  Компаратор сравнивает абсолютные значения уровня отсчета и эталонного сигнала",
                       "|Uотсчета|=5,5у.е. > |Uэс|=5у.е.",
                       "  Эталонный сигнал не превысил уровень отсчета, значит \"1\" в разряде Р8 ЦР "
                       "необходимо оставить и компаратор вырабатывает \"0\"."};
    // The sum 64 + 32 + 4 meets the sample exactly. The sentence that the reference did not exceed
    // the sample serves equal and greater alike.
    QTest::newRow("equal at P8 keeps the bit")
        << 8 << "100" << 100.0 << 100 << false << false
        << QStringList{"  Компаратор сравнивает значения уровня отсчета и эталонного сигнала",
                       "Uотсчета=100у.е. = Uэс=100у.е.",
                       "  Эталонный сигнал не превысил уровень отсчета, значит \"1\" в разряде Р8 ЦР "
                       "необходимо оставить и компаратор вырабатывает \"0\"."};
}

void SchemeNarrationTest::comparatorLines()
{
    QFETCH(int, k);
    QFETCH(QString, sampleText);
    QFETCH(double, sample);
    QFETCH(int, reference);
    QFETCH(bool, firstCycle);
    QFETCH(bool, magnitudeWording);
    QFETCH(QStringList, lines);

    // The weighing is taken from the coder and not from the table, so the sentences are held
    // against the outcome the coder gives for these numbers.
    const coder::Weighing v = coder::weigh(sample, reference, firstCycle);
    QCOMPARE(schemenarration::comparator(k, sampleText, reference, v, magnitudeWording), lines);
}

// The rows run from P2 to P8 because each cycle has its own ordinal word, which a fault in one row
// would not show in another. A stage heading comes first only at 2, where the segment digits
// begin, and at 5, where the level digits do.
void SchemeNarrationTest::nextBitAnnouncesStages_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("P2 opens the segment stage")
        << 2
        << QStringList{"  Следующий этап кодирования - определение номера сегмента:",
                       "  Во втором такте цифровой регистр вырабатывает \"1\" в разряде Р2"};
    QTest::newRow("P3 plain") << 3
                              << QStringList{
                                     "  В третьем такте цифровой регистр вырабатывает \"1\" в разряде Р3"};
    QTest::newRow("P4 plain") << 4
                              << QStringList{
                                     "  В четвертом такте цифровой регистр вырабатывает \"1\" в разряде Р4"};
    QTest::newRow("P5 opens the level stage")
        << 5
        << QStringList{"  Следующий этап кодирования - определение уровня квантования внутри сегмента:",
                       "  В пятом такте цифровой регистр вырабатывает \"1\" в разряде Р5"};
    QTest::newRow("P6 plain") << 6
                              << QStringList{
                                     "  В шестом такте цифровой регистр вырабатывает \"1\" в разряде Р6"};
    QTest::newRow("P7 plain") << 7
                              << QStringList{
                                     "  В седьмом такте цифровой регистр вырабатывает \"1\" в разряде Р7"};
    QTest::newRow("P8 plain") << 8
                              << QStringList{
                                     "  В восьмом такте цифровой регистр вырабатывает \"1\" в разряде Р8"};
}

void SchemeNarrationTest::nextBitAnnouncesStages()
{
    QFETCH(int, k);
    QFETCH(QStringList, lines);
    QCOMPARE(schemenarration::nextBit(k), lines);
}

// The rows for P4 and P5 stand on the two sides of the switch: up to P4 the sentence tells the
// segment and its main reference, from P5 on the additional references.
void SchemeNarrationTest::expanderTellsSegmentThenLevel_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("segment");
    QTest::addColumn<int>("reference");
    QTest::addColumn<QString>("line");

    // A trial 1 in P2 makes the segment digits 100, segment 4, whose base is 128. The reference
    // keeps its minus in the text.
    QTest::newRow("P2 trial of a negative sample")
        << 2 << 4 << -128
        << "  Экспандер по Р2-Р4 определяет номер сегмента (сегмент №4) и выбирает соответствующий ему "
           "основной эталонный сигнал (Uо.э.=-128у.е.).";
    QTest::newRow("P4 still explains the segment")
        << 4 << 3 << 64
        << "  Экспандер по Р2-Р4 определяет номер сегмента (сегмент №3) и выбирает соответствующий ему "
           "основной эталонный сигнал (Uо.э.=64у.е.).";
    // By now the reference is 64 + 32 = 96 and no longer the base of segment 3; the sentence names
    // the segment and leaves the value out.
    QTest::newRow("P5 explains the level")
        << 5 << 3 << 96
        << "  Экспандер по Р5-Р8 выбирает, какие из дополнительных эталонных сигналов 3-го сегмента "
           "должны быть задействованы.";
}

void SchemeNarrationTest::expanderTellsSegmentThenLevel()
{
    QFETCH(int, k);
    QFETCH(int, segment);
    QFETCH(int, reference);
    QFETCH(QString, line);
    QCOMPARE(schemenarration::expander(k, segment, reference), line);
}

// Entry i of h stands for source number i + 1, worth 1024 halved i times: index 4 is source 5 with
// 64, index 10 is source 11 with 1. Sources that are off get no line.
void SchemeNarrationTest::referenceListsActiveSources_data()
{
    QTest::addColumn<Expander>("h");
    QTest::addColumn<int>("reference");
    QTest::addColumn<QStringList>("lines");

    const QString head =
        "  ФЭС, по полученной от экспандера информации, вырабатывает следующие эталонные сигналы:";
    const QString sum = "  На выходе ФЭС формируется суммарный эталонный сигнал Uэс=";
    // Indices 4, 5 and 8 are on, 64 + 32 + 4 = 100. The level 1001 is nine steps of 4, and its 36
    // is made up of the sources 32 and 4.
    QTest::newRow("1 011 1001 lists 64, 32, 4")
        << Expander{0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0} << 100
        << QStringList{head, "ЭС5 = 64у.е.", "ЭС6 = 32у.е.", "ЭС9 = 4у.е.", sum + "100у.е."};
    QTest::newRow("negative top code lists seven sources")
        << Expander{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0} << -1984
        << QStringList{head,           "ЭС1 = 1024у.е.", "ЭС2 = 512у.е.",  "ЭС3 = 256у.е.", "ЭС4 = 128у.е.",
                       "ЭС5 = 64у.е.", "ЭС6 = 32у.е.",   sum + "-1984у.е."};
    QTest::newRow("smallest source") << Expander{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1} << 1
                                     << QStringList{head, "ЭС11 = 1у.е.", sum + "1у.е."};
    // Expander{} sets all eleven entries to 0. The heading and the total are written even so, with
    // no source between them.
    QTest::newRow("nothing switched on") << Expander{} << 0 << QStringList{head, sum + "0у.е."};
}

void SchemeNarrationTest::referenceListsActiveSources()
{
    QFETCH(Expander, h);
    QFETCH(int, reference);
    QFETCH(QStringList, lines);
    QCOMPARE(schemenarration::reference(h, reference), lines);
}

// How much follows the digit's own line depends on k: P1, P4 and P8 each close a stage and say so,
// while P2 stands inside one and gets a single line. The sign rows pass 0 for segment, reference
// and step, none of which shows in their text.
void SchemeNarrationTest::decisionLines_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<Bits>("bits");
    QTest::addColumn<int>("segment");
    QTest::addColumn<int>("reference");
    QTest::addColumn<int>("quantStep");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("sign kept")
        << 1 << false << Bits{1, 0, 0, 0, 0, 0, 0, 0} << 0 << 0 << 0
        << QStringList{"  По решению компаратора цифровой регистр оставляет \"1\" в знаковом разряде Р1",
                       "  На этом заканчивается первый этап кодирования - определение знака отсчета. Отсчет "
                       "положительный, знаковый разряд Р1=\"1\".",
                       "  Логика выбора ФЭС по Р1 определяет, что должен быть задействован формирователь "
                       "положительных эталонных сигналов, именно он будет участвовать в дальнейшей работе "
                       "кодера."};
    QTest::newRow("sign removed")
        << 1 << true << Bits{0, 0, 0, 0, 0, 0, 0, 0} << 0 << 0 << 0
        << QStringList{"  По решению компаратора цифровой регистр снимает \"1\" в знаковом разряде Р1",
                       "  На этом заканчивается первый этап кодирования - определение знака отсчета. Отсчет "
                       "отрицательный, знаковый разряд Р1=\"0\".",
                       "  Логика выбора ФЭС по Р1 определяет, что должен быть задействован формирователь "
                       "отрицательных эталонных сигналов, именно он будет участвовать в дальнейшей работе "
                       "кодера."};
    QTest::newRow("P2 removed, no stage end")
        << 2 << true << Bits{1, 0, 0, 0, 0, 0, 0, 0} << 0 << 0 << 0
        << QStringList{"  По решению компаратора цифровой регистр снимает \"1\" в разряде Р2"};
    // The binary code is read from bits[1] to bits[3]. The additional references are the step
    // times 1, 2, 4 and 8, here 4, 8, 16 and 32; they are written without a sign, while the base
    // keeps its minus.
    QTest::newRow("segment 3 of a negative sample")
        << 4 << false << Bits{0, 0, 1, 1, 0, 0, 0, 0} << 3 << -64 << 4
        << QStringList{"  По решению компаратора цифровой регистр оставляет \"1\" в разряде Р4",
                       "  На этом заканчивается второй этап кодирования - определение номера сегмента.",
                       "  Сегмент №3 (двоичный код 011), ему соответствует основной эталонный сигнал "
                       "Uэс=-64у.е.",
                       "  Шаг квантования в 3-м сегменте равен 4у.е., а дополнительные эталонные сигналы "
                       "Uд.э.:  4у.е.; 8у.е.; 16у.е.; 32у.е."};
    // Segment 0 gets the full text as well: its base is printed as 0, and the step of 1 gives 1,
    // 2, 4 and 8.
    QTest::newRow("segment 0")
        << 4 << true << Bits{1, 0, 0, 0, 0, 0, 0, 0} << 0 << 0 << 1
        << QStringList{"  По решению компаратора цифровой регистр снимает \"1\" в разряде Р4",
                       "  На этом заканчивается второй этап кодирования - определение номера сегмента.",
                       "  Сегмент №0 (двоичный код 000), ему соответствует основной эталонный сигнал "
                       "Uэс=0у.е.",
                       "  Шаг квантования в 0-м сегменте равен 1у.е., а дополнительные эталонные сигналы "
                       "Uд.э.:  1у.е.; 2у.е.; 4у.е.; 8у.е."};
    // The four additional references add up to 960, which on top of 1024 gives 1984, the largest
    // reference there is.
    QTest::newRow("segment 7")
        << 4 << false << Bits{1, 1, 1, 1, 0, 0, 0, 0} << 7 << 1024 << 64
        << QStringList{"  По решению компаратора цифровой регистр оставляет \"1\" в разряде Р4",
                       "  На этом заканчивается второй этап кодирования - определение номера сегмента.",
                       "  Сегмент №7 (двоичный код 111), ему соответствует основной эталонный сигнал "
                       "Uэс=1024у.е.",
                       "  Шаг квантования в 7-м сегменте равен 64у.е., а дополнительные эталонные сигналы "
                       "Uд.э.:  64у.е.; 128у.е.; 256у.е.; 512у.е."};
    // The word now stands for 64 + 4*9 = 100, but neither word nor value is told here; explaining
    // the finished word is left to result().
    QTest::newRow("P8 ends the level stage")
        << 8 << false << Bits{1, 0, 1, 1, 1, 0, 0, 1} << 3 << 100 << 4
        << QStringList{"  По решению компаратора цифровой регистр оставляет \"1\" в разряде Р8",
                       "  На этом заканчивается третий, последний этап кодирования - определение уровня "
                       "квантования внутри сегмента."};
}

void SchemeNarrationTest::decisionLines()
{
    QFETCH(int, k);
    QFETCH(bool, removed);
    QFETCH(Bits, bits);
    QFETCH(int, segment);
    QFETCH(int, reference);
    QFETCH(int, quantStep);
    QFETCH(QStringList, lines);
    QCOMPARE(schemenarration::decision(k, removed, bits, segment, reference, quantStep), lines);
}

// The sample comes only as text and is printed as given, without a unit. The level number is the
// value of the last four digits, 1001 being 9, while the segment is passed in and has to agree
// with P2 to P4 of the word.
void SchemeNarrationTest::resultExplainsFields_data()
{
    QTest::addColumn<QString>("sampleText");
    QTest::addColumn<QString>("codeWord");
    QTest::addColumn<int>("segment");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("100")
        << "100"
        << "10111001" << 3
        << QStringList{
               "  В результате кодирования отсчета Uотсчета=100 получена кодовая комбинация \"10111001\".",
               "Где Р1=\"1\" - определяет знак отсчета (отсчет положительный),",
               "Р2,Р3,Р4=\"011\" - двоичный код сегмента (сегмент №3 в положительной части амплитудной "
               "характеристики кодера),",
               "Р5,Р6,Р7,Р8=\"1001\" - двоичный код уровня квантования внутри сегмента (9 уровень "
               "квантования 3-го сегмента)."};
    // The word stays at segment 7, level 15, and the text is the usual one: it says nothing of the
    // sample lying beyond the range.
    QTest::newRow("-2099 overloaded")
        << "-2099"
        << "01111111" << 7
        << QStringList{
               "  В результате кодирования отсчета Uотсчета=-2099 получена кодовая комбинация \"01111111\".",
               "Где Р1=\"0\" - определяет знак отсчета (отсчет отрицательный),",
               "Р2,Р3,Р4=\"111\" - двоичный код сегмента (сегмент №7 в отрицательной части амплитудной "
               "характеристики кодера),",
               "Р5,Р6,Р7,Р8=\"1111\" - двоичный код уровня квантования внутри сегмента (15 уровень "
               "квантования 7-го сегмента)."};
    // Zero is told as positive, in keeping with its P1, and segments and levels are both counted
    // from 0.
    QTest::newRow("0")
        << "0"
        << "10000000" << 0
        << QStringList{
               "  В результате кодирования отсчета Uотсчета=0 получена кодовая комбинация \"10000000\".",
               "Где Р1=\"1\" - определяет знак отсчета (отсчет положительный),",
               "Р2,Р3,Р4=\"000\" - двоичный код сегмента (сегмент №0 в положительной части амплитудной "
               "характеристики кодера),",
               "Р5,Р6,Р7,Р8=\"0000\" - двоичный код уровня квантования внутри сегмента (0 уровень "
               "квантования 0-го сегмента)."};
}

void SchemeNarrationTest::resultExplainsFields()
{
    QFETCH(QString, sampleText);
    QFETCH(QString, codeWord);
    QFETCH(int, segment);
    QFETCH(QStringList, lines);
    QCOMPARE(schemenarration::result(sampleText, codeWord, segment), lines);
}

// The include that follows brings in the moc output for the class, and it has to come after the
// class definition it refers to.
IKM_TEST(SchemeNarrationTest)
#include "tst_schemenarration.moc"
