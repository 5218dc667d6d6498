// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The check of a hand calculation: every single wrong bit of every built-in variant told at its
// clock cycle with the reference the independent coder weighs there, and each other kind of fault
// told apart in its own words.

#include "testregistry.h"

#include "alaworacle.h"
#include "coder/variants.h"
#include "narration/handcheck.h"

#include <QTest>

#include <cmath>

using Field = coder::LabWork::Field;

namespace
{

// Fields are filled in their order from the front of the list. QStringList::value() gives an empty
// string past the end, so a list of one item types the code word and leaves the other fields
// blank.
handcheck::Typed typedOf(const QStringList &fields)
{
    handcheck::Typed typed;
    for (int i = 0; i < coder::LabWork::FieldCount; ++i)
        typed[static_cast<std::size_t>(i)] = fields.value(i);
    return typed;
}

// A value as a student writes it: two decimals, a decimal comma.
QString written(double value)
{
    // QString::number() writes a decimal point in any locale, and the check does not read "-3.5"
    // as a number, so the point has to become a comma: -3.4 goes out as "-3,40".
    return QString::number(value, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

class HandCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void everySingleWrongBitIsToldAtItsCycle();
    void rightValuesOfEveryVariantAreRight();
    // Qt Test finds this slot by the _data suffix and runs diagnosis() once for each row, so the
    // two names have to change together.
    void diagnosis_data();
    void diagnosis();
    void diagnosisLinesNameEachCheckedField();
};

// Only the code word is typed, with one digit flipped in a fresh copy for each bit. A failing
// QVERIFY2 leaves the function at once, so every message carries the variant and the bit to show
// where the loops stopped.
void HandCheckTest::everySingleWrongBitIsToldAtItsCycle()
{
    for (const variants::Variant &variant : variants::builtIn()) {
        const alaworacle::Code right = alaworacle::code(variant.level);
        // The sign cycle has no entry in this list, so the reference of cycle n sits at index n -
        // 2: P2 reads index 0 and P8 index 6.
        const QList<int> trials = alaworacle::trials(variant.level);
        for (int bit = 1; bit <= 8; ++bit) {
            QString word = right.word;
            const QChar rightDigit = word.at(bit - 1);
            const QChar wrongDigit = rightDigit == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
            word[bit - 1] = wrongDigit;
            const handcheck::Verdicts verdicts = handcheck::check(variant.level, typedOf({word}));
            const coder::LabWork::Verdict &verdict = verdicts[Field::CodeWord];
            const QString where = QStringLiteral("variant %1, P%2: ").arg(variant.number).arg(bit);
            QVERIFY2(verdict.checked && !verdict.right, qPrintable(where));
            // One fault, one message.
            QVERIFY2(!verdict.diagnosis.contains(QLatin1Char('\n')), qPrintable(where + verdict.diagnosis));
            QVERIFY2(verdict.diagnosis.startsWith(QStringLiteral("Такт %1 (разряд Р%1): ").arg(bit)),
                     qPrintable(where + verdict.diagnosis));
            const QString decision =
                QStringLiteral(", поэтому Р%1 = %2, а не %3.").arg(bit).arg(rightDigit).arg(wrongDigit);
            QVERIFY2(verdict.diagnosis.contains(decision), qPrintable(where + verdict.diagnosis));
            // The sign cycle compares the level with zero, so there is no trial reference to look
            // for, and a wrong sign moves neither segment nor level.
            if (bit == 1)
                continue;
            const QString reference = QStringLiteral("эталонный сигнал %1 у.е. ").arg(trials.at(bit - 2));
            QVERIFY2(verdict.diagnosis.contains(reference), qPrintable(where + verdict.diagnosis));
            const alaworacle::Code own = alaworacle::decode(word);
            // P2 to P4 choose the segment, so a fault there is told by the segment and step it led
            // to: 11000101 with P3 set means segment 6, step 32. P5 to P8 leave the segment right
            // and shift the level: 0101 with P6 cleared is level 1, not 5.
            const QString followed =
                bit <= 4 ? QStringLiteral("уровень искался в %1-м сегменте с шагом квантования %2 у.е.")
                               .arg(own.segment)
                               .arg(alaworacle::segmentStep(own.segment))
                         : QStringLiteral("получился %1-м, а не %2-м.").arg(own.level).arg(right.level);
            QVERIFY2(verdict.diagnosis.contains(followed), qPrintable(where + verdict.diagnosis));
        }
    }
}

// The values the independent coder gives, typed to 0,01 as a student writes them, are all right.
void HandCheckTest::rightValuesOfEveryVariantAreRight()
{
    for (const variants::Variant &variant : variants::builtIn()) {
        const alaworacle::Code code = alaworacle::code(variant.level);
        // The list follows the order of the fields, and each error is the value minus the level,
        // not the reverse. For level 171 the word is followed by 168,00, -3,00, 172,00 and 1,00.
        const handcheck::Verdicts verdicts = handcheck::check(
            variant.level,
            typedOf({code.word, written(code.reference), written(code.reference - variant.level),
                     written(code.decoded), written(code.decoded - variant.level)}));
        for (const coder::LabWork::Verdict &verdict : verdicts)
            QVERIFY2(verdict.checked && verdict.right,
                     qPrintable(QStringLiteral("variant %1: %2").arg(variant.number).arg(verdict.diagnosis)));
    }
}

// A row may type fewer than five fields, but it has to list all five diagnoses, because
// diagnosis() reads them by field index with at().
void HandCheckTest::diagnosis_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<QStringList>("typed");     // code word, Uэ.с., error, corrected Uэ.с., its error
    QTest::addColumn<QStringList>("diagnosis"); // for each field; empty when right

    const QString empty;
    // The blank and the unit are passed over, and 172,004 lies only 0,004 from 172, so none of
    // these counts as a fault.
    QTest::newRow("all right, blanks in the word, units and a comma of thousandths")
        << 171.0 << QStringList{"1100 0101", "168 у.е.", "-3", "172,004", "1"}
        << QStringList{empty, empty, empty, empty, empty};
    // The typed word stands for 512 + 32*5 = 672, so 672 and 672 - 171 = 501 follow from it and
    // are told as its consequences. The 175 and the 2 do not (688 and 517 would), and 175 - 171 is
    // 4, so both get the plain formula.
    QTest::newRow("a segment bit: the cycle, then the segment and step it led to")
        << 171.0 << QStringList{"11100101", "672", "501", "175", "2"}
        << QStringList{
               "Такт 3 (разряд Р3): эталонный сигнал 512 у.е. больше отсчета 171 у.е., поэтому Р3 = 0, а "
               "не 1. Из-за этого дальше уровень искался в 6-м сегменте с шагом квантования 32 у.е., а "
               "отсчет находится в 4-м сегменте, где шаг квантования 8 у.е.",
               "Значение 672 у.е. верно для вашей кодовой комбинации \"11100101\", но она неверна; для "
               "отсчета 171 у.е. Uэ.с. = 128 + 8*5 = 168 у.е.",
               "Значение 501 у.е. верно для вашей кодовой комбинации \"11100101\", но она неверна; для "
               "отсчета 171 у.е. ошибка кодера = Uэ.с. - Uотсчета = 168 - 171 = -3 у.е.",
               "Значение 175 у.е. неверно: Uэ.с. декодера = Uэ.с. + шаг/2 = 168 + 4 = 172 у.е. Из вашей "
               "кодовой комбинации \"11100101\" оно тоже не следует (по ней было бы 688 у.е.).",
               "Значение 2 у.е. неверно: ошибка кодека = Uэ.с. декодера - Uотсчета = 172 - 171 = 1 у.е. "
               "Из вашей кодовой комбинации \"11100101\" оно тоже не следует (по ней было бы 517 у.е.)."};
    // The 168 is judged by the level and not by the typed word, whose sign digit would make it
    // -168; the wrong P1 therefore leaves the other four fields right.
    QTest::newRow("the sign bit alone")
        << 171.0 << QStringList{"01000101", "168", "-3", "172", "1"}
        << QStringList{
               "Такт 1 (разряд Р1): отсчет 171 у.е. больше нуля (положительный), поэтому Р1 = 1, а не 0.",
               empty, empty, empty, empty};
    // The words differ at P1 and P6. P6 is worth four steps of 8 above the base 128, hence the
    // reference 160 and the drop from level 5 to 1.
    QTest::newRow("the sign and a level bit: two faults, two messages")
        << 171.0 << QStringList{"01000001"}
        << QStringList{
               "Такт 1 (разряд Р1): отсчет 171 у.е. больше нуля (положительный), поэтому Р1 = 1, а не 0.\n"
               "Такт 6 (разряд Р6): эталонный сигнал 160 у.е. меньше отсчета 171 у.е., поэтому Р6 = 1, а "
               "не 0. Сегмент 4 (шаг квантования 8 у.е.) найден верно, но из-за этого уровень квантования "
               "внутри сегмента получился 1-м, а не 5-м.",
               "Значение не введено.", "Значение не введено.", "Значение не введено.",
               "Значение не введено."};
    QTest::newRow("right word, wrong error")
        << 171.0 << QStringList{"11000101", "168", "-2", "172", "1"}
        << QStringList{
               empty, empty,
               "Кодовая комбинация верна, но значение -2 у.е. неверно: ошибка кодера = Uэ.с. - Uотсчета "
               "= 168 - 171 = -3 у.е.",
               empty, empty};
    QTest::newRow("right word, the error's sign turned")
        << 171.0 << QStringList{"11000101", "168", "3", "172", "-1"}
        << QStringList{
               empty, empty,
               "Неверен знак: ошибка кодера = Uэ.с. - Uотсчета = 168 - 171 = -3 у.е., а не 3 у.е. Ошибка - "
               "это Uэ.с. минус Uотсчета, а не наоборот.",
               empty,
               "Неверен знак: ошибка кодека = Uэ.с. декодера - Uотсчета = 172 - 171 = 1 у.е., а не -1 у.е. "
               "Ошибка - это Uэ.с. минус Uотсчета, а не наоборот."};
    // One wrong value is carried on: 170 - 171 = -1, 170 + 4 = 174 and 174 - 171 = 3. Each message
    // names the typed value it was worked out from, so the last one points to 174 and not to 170.
    QTest::newRow("errors right for the student's own wrong Uэ.с.")
        << 171.0 << QStringList{"11000101", "170", "-1", "174", "3"}
        << QStringList{
               empty, "Кодовая комбинация верна, но значение 170 у.е. неверно: Uэ.с. = 128 + 8*5 = 168 у.е.",
               "Значение -1 у.е. верно вычислено по вашему значению Uэ.с. = 170 у.е., но оно неверно; "
               "правильно: ошибка кодера = Uэ.с. - Uотсчета = 168 - 171 = -3 у.е.",
               "Значение 174 у.е. верно вычислено по вашему значению Uэ.с. = 170 у.е., но оно неверно; "
               "правильно: Uэ.с. декодера = Uэ.с. + шаг/2 = 168 + 4 = 172 у.е.",
               "Значение 3 у.е. верно вычислено по вашему значению Uэ.с. декодера после коррекции = 174 "
               "у.е., но оно неверно; правильно: ошибка кодека = Uэ.с. декодера - Uотсчета = 172 - 171 = "
               "1 у.е."};
    // The magnitude 37,5 gives 32 + 2*2 = 36, and the sign goes on afterwards. The last three
    // values stay right although they do not fit the typed 36: a value that is right for the level
    // is not held against the others.
    QTest::newRow("a negative level: magnitudes weighed, Uэ.с. with its sign")
        << -37.5 << QStringList{"01100010", "36", "1,5", "-37", "0,5"}
        << QStringList{
               "Такт 2 (разряд Р2): эталонный сигнал 128 у.е. больше отсчета 37,5 у.е. (по абсолютному "
               "значению), поэтому Р2 = 0, а не 1. Из-за этого дальше уровень искался в 6-м сегменте с "
               "шагом квантования 32 у.е., а отсчет находится в 2-м сегменте, где шаг квантования 2 у.е.",
               "Неверен знак: Uэ.с. = -(32 + 2*2) = -36 у.е., а не 36 у.е. Знак Uэ.с. - знак отсчета "
               "(разряд Р1).",
               empty, empty, empty};
    // The half step moves away from zero, so a negative level subtracts it. The typed 2,5 is -35 +
    // 37,5 and is told as following from the -35.
    QTest::newRow("a negative level's corrected values")
        << -37.5 << QStringList{"00100010", "-36", "1,5", "-35", "2,5"}
        << QStringList{
               empty, empty, empty,
               "Кодовая комбинация верна, но значение -35 у.е. неверно: Uэ.с. декодера = Uэ.с. - шаг/2 = "
               "-36 - 1 = -37 у.е.",
               "Значение 2,5 у.е. верно вычислено по вашему значению Uэ.с. декодера после коррекции = -35 "
               "у.е., но оно неверно; правильно: ошибка кодека = Uэ.с. декодера - Uотсчета = -37 - "
               "(-37,5) = 0,5 у.е."};
    // The trial at P5 is 64 + 32 = 96, the magnitude itself. Equality keeps the digit, so the
    // right word is 00111000, level 8.
    QTest::newRow("on a threshold: equal is not exceeded")
        << -96.0 << QStringList{"00110000"}
        << QStringList{
               "Такт 5 (разряд Р5): эталонный сигнал 96 у.е. равен отсчету 96 у.е. (по абсолютному "
               "значению) и не превысил его, поэтому Р5 = 1, а не 0. Сегмент 3 (шаг квантования 4 у.е.) "
               "найден верно, но из-за этого уровень квантования внутри сегмента получился 0-м, а не 8-м.",
               "Значение не введено.", "Значение не введено.", "Значение не введено.",
               "Значение не введено."};
    QTest::newRow("zero is positive")
        << 0.0 << QStringList{"00000000", "0", "0", "0,5", "0,5"}
        << QStringList{"Такт 1 (разряд Р1): отсчет 0 у.е. равен нулю и кодируется как "
                       "положительный, поэтому Р1 = 1, а не 0.",
                       empty, empty, empty, empty};
    // The word stops at 1024 + 64*15 = 1984, which leaves an error of 116, more than the step of
    // 64. Half a step is still added: 1984 + 32 = 2016.
    QTest::newRow("the overload: the largest word, the error beyond the step")
        << 2100.0 << QStringList{"11111111", "1984", "-116", "2016", "-84"}
        << QStringList{empty, empty, empty, empty, empty};
    QTest::newRow("a word too short")
        << 171.0 << QStringList{"1100010", "168", "-3", "172", "1"}
        << QStringList{"Кодовая комбинация состоит из восьми разрядов Р1..Р8, а во введенной их 7.", empty,
                       empty, empty, empty};
    // The word has eight characters, so its length passes and the letter O is named. A malformed
    // word gets this one message and no cycles, while the numbers are still judged.
    QTest::newRow("a word with another character")
        << 171.0 << QStringList{"11O00101", "168", "-3", "172", "1"}
        << QStringList{"В кодовой комбинации пишутся только цифры 0 и 1, а во введенной есть знак \"O\".",
                       empty, empty, empty, empty};
    QTest::newRow("nothing typed, and a value that is no number")
        << 171.0 << QStringList{"", "сто", "-3.5", "", "1"}
        << QStringList{
               "Кодовая комбинация не введена: запишите восемь разрядов Р1..Р8 цифрами 0 и 1.",
               "Запись \"сто\" не прочитана как число: числа пишутся, как отсчет в работе (например, -37,5 "
               "или 1,875e+02).",
               "Запись \"-3.5\" не прочитана как число: числа пишутся, как отсчет в работе (например, "
               "-37,5 или 1,875e+02).",
               "Значение не введено.", empty};
    // 184 - 187,4 = -3,4, and -3,41 misses it by 0,01, whereas the 0,004 of the first row is let
    // through.
    QTest::newRow("to 0,01: a hundredth off is wrong")
        << 187.4 << QStringList{"11000111", "184", "-3,41", "188", "0,6"}
        << QStringList{
               empty, empty,
               "Кодовая комбинация верна, но значение -3,41 у.е. неверно: ошибка кодера = Uэ.с. - Uотсчета "
               "= 184 - 187,4 = -3,4 у.е.",
               empty, empty};
}

void HandCheckTest::diagnosis()
{
    QFETCH(double, level);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, diagnosis);
    const handcheck::Verdicts verdicts = handcheck::check(level, typedOf(typed));
    for (int i = 0; i < coder::LabWork::FieldCount; ++i) {
        const coder::LabWork::Verdict &verdict = verdicts[static_cast<std::size_t>(i)];
        // Fields left empty count as checked too: they are told as not entered and not passed
        // over.
        QVERIFY(verdict.checked);
        QCOMPARE(verdict.diagnosis, diagnosis.at(i));
        QCOMPARE(verdict.right, diagnosis.at(i).isEmpty());
    }
}

// Each checked field gives a headline and, when wrong, its diagnosis split at the line break into
// separate lines, with a blank line between fields.
void HandCheckTest::diagnosisLinesNameEachCheckedField()
{
    coder::LabWork work;
    work.verdicts = handcheck::check(171, typedOf({"01000001", "168", "-3", "172", "1"}));
    // The typed 1 was right, so the verdict is put back to its default to make the field an
    // unchecked one. It then drops out of the lines, and the count of right fields below is 3 and
    // not 4.
    work.verdicts[Field::CorrectedError] = {};
    QCOMPARE(handcheck::diagnosisLines(work),
             QStringList(
                 {"Кодовая комбинация Р1..Р8: неверно.",
                  "Такт 1 (разряд Р1): отсчет 171 у.е. больше нуля (положительный), поэтому Р1 = 1, а не 0.",
                  "Такт 6 (разряд Р6): эталонный сигнал 160 у.е. меньше отсчета 171 у.е., поэтому Р6 = 1, а "
                  "не 0. Сегмент 4 (шаг квантования 8 у.е.) найден верно, но из-за этого уровень квантования "
                  "внутри сегмента получился 1-м, а не 5-м.",
                  "", "Uэ.с.: верно.", "", "Ошибка квантования кодера: верно.", "",
                  "Uэ.с. декодера после коррекции: верно."}));
    QCOMPARE(work.rightCount(), 3);
}

// The class carries Q_OBJECT in a .cpp file, so the moc output has to be included after it;
// without that include its meta-object would be undefined.
IKM_TEST(HandCheckTest)
#include "tst_handcheck.moc"
