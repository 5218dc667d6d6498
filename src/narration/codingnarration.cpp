// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "narration/codingnarration.h"

#include "narration/sentences.h"

#include <cmath>

namespace codingnarration
{

namespace
{

using narration::digit;
using narration::quoted;

// The segment of the register's P2..P4, whether or not the model has derived it yet.
int segmentOf(const CoderModel &model)
{
    // deriveSegment writes SegmentNumber into the model it is called on, so it runs on a copy and
    // the caller's model stays as it was.
    CoderModel derived = model;
    derived.deriveSegment();
    return derived.SegmentNumber;
}

} // namespace

// The level is printed as a magnitude and the reference through std::abs, so a reference of -128
// reads as 128. The sign between them comes from coder::weigh, the coder's own comparison, and not
// from comparing the printed texts.
QString comparisonLine(const QString &levelText, double sample, int reference)
{
    const QString relation = QStringLiteral("у.е. ") +
                             narration::relationSign(coder::weigh(sample, reference, false)) +
                             QStringLiteral(" Uэс=");
    return QStringLiteral("  Uотсчета=") + narration::magnitudeText(levelText) + relation +
           QString::number(std::abs(reference)) + QStringLiteral("у.е.");
}

QStringList introLines()
{
    return narration::stagesLines() << QStringLiteral("  Проследим за всем процессом кодирования отсчета.");
}

// Zero counts as positive and gives 1. So does -0.0, because -0.0 < 0 is false; signPhrase treats
// both the same way, and the two must agree since signLines puts them in one sentence.
int signBit(double sample)
{
    return sample < 0 ? 0 : 1;
}

// Here the level keeps its sign, unlike in comparisonLine, because the sign is what this step is
// about.
QString signPhrase(const QString &levelText, double sample)
{
    QString relation;
    if (sample > 0)
        relation = QStringLiteral(" > 0 (положительный)");
    else if (sample < 0)
        relation = QStringLiteral(" < 0 (отрицательный)");
    else // 0 and -0 alike
        relation = QStringLiteral(" = 0 (положительный)");
    return QStringLiteral("Uотсчета=") + levelText + relation;
}

QStringList signLines(const QString &levelText, double sample)
{
    const int p1 = signBit(sample);
    QStringList lines{
        QStringLiteral("  На первом этапе определяется знак отсчета (первый такт). В данном случае "
                       "отсчет ") +
        signPhrase(levelText, sample) +
        QStringLiteral(", поэтому первый (знаковый) разряд кодовой комбинации Р1=") + quoted(digit(p1)) +
        QLatin1Char('.')};
    // The extra line explains why the later comparisons show magnitudes; a positive sample or zero
    // gets the first line alone.
    if (p1 == 0)
        lines << QStringLiteral(
            "  Знак отсчета определен, и далее кодер работает с отрицательным отсчетом так, "
            "как будто отсчет положительный.");
    return lines;
}

// The parameter digit hides the function of that name brought in by the using declaration, so the
// function is called as narration::digit here. Cycle 1 speaks of the second clock cycle and of P2,
// cycle 3 of the fourth and of P4.
QStringList segmentCycleLines(int cycle, const QString &levelText, double sample, int reference, int digit)
{
    static const char *const ordinals[] = {"  Во втором", "  В третьем", "  В четвертом"};
    QStringList lines;
    if (cycle == 1)
        lines << QStringLiteral("  Следующий этап кодирования - определение номера сегмента:");
    // A cycle outside 1..3 is clamped to the nearest ordinal, so the array is never read past its
    // ends: 0 gives index 0 and 5 gives index 2.
    const int index = cycle < 1 ? 0 : (cycle > 3 ? 2 : cycle - 1);
    lines << QString::fromUtf8(ordinals[index]) +
                 QStringLiteral(
                     " такте происходит сравнение значений отсчета Uотсчета и эталонного сигнала Uэс");
    lines << comparisonLine(levelText, sample, reference);
    // A digit of 1 means that the reference did not exceed the sample, hence the added "не". For a
    // sample of 171 against 128 the line says so and writes 1 in the digit's place.
    lines << QStringLiteral("  Эталонный сигнал ") + (digit ? QStringLiteral("не ") : QString()) +
                 QStringLiteral("превысил уровень отсчета, и в разряде Р") + QString::number(cycle + 1) +
                 QStringLiteral(" записывается ") + narration::digit(digit);
    return lines;
}

QStringList segmentSummaryLines(const CoderModel &model)
{
    const int p1 = model.P(1);
    // The number comes from segmentOf, so it agrees with the P2..P4 printed beside it even when
    // the model has not derived its segment yet.
    const int segment = segmentOf(model);
    return {
        QStringLiteral("  На этом заканчивается второй этап кодирования отсчёта, определены первые четыре "
                       "разряда кодовой комбинации Р1-Р4."),
        QStringLiteral("  Знаковый разряд Р1=") + quoted(digit(p1)) + QStringLiteral(" (кодируемый отсчет ") +
            (p1 ? QStringLiteral("положительный).") : QStringLiteral("отрицательный).")),
        QStringLiteral(
            "  Номер сегмента, в котором находится уровень отсчета, закодирован в разрядах Р2-Р4=") +
            quoted(digit(model.P(2)) + digit(model.P(3)) + digit(model.P(4))) +
            QStringLiteral(" (в десятичной системе счисления это ") + QString::number(segment) +
            QStringLiteral(")."),
    };
}

// The formula lines take the boundary from here too, so the plot and the formula write the same
// number.
QString lowerBoundaryText(int segment)
{
    return QString::number(coder::mainReference(segment));
}

// Both numbers are printed as given; the caller has to pass the step that belongs to this segment.
QStringList levelStageLines(int segment, int quantStep)
{
    return {
        QStringLiteral("  Следующий этап кодирования - определение уровня квантования внутри сегмента."),
        QStringLiteral("  Хотя кодер имеет нелинейную характеристику компрессии (квазилогарифмическая), "
                       "однако, в пределах каждого из сегментов, она является линейной."),
        QStringLiteral("Это значит, что шаг квантования внутри сегмента остается постоянным. Для каждого "
                       "сегмента шаг квантования имеет свою величину."),
        QStringLiteral("  Для ") + QString::number(segment) +
            QStringLiteral("-го сегмента шаг квантования равен ") + QString::number(quantStep) +
            QStringLiteral(" усл. ед."),
    };
}

namespace
{

// The middle is text only and does not affect the sum, which is worked out from the level bits in
// the register. With a boundary of 128, a step of 8 and a level of 5 the line ends in 128 + 8*5 =
// 168. The caller's middle must therefore describe the same register.
QString formulaWith(int segment, int quantStep, const CoderModel &model, const QString &middle)
{
    const int value =
        coder::mainReference(segment) + quantStep * narration::levelInSegment(model.RegisterBits);
    return QStringLiteral("Uэ.с. = ") + lowerBoundaryText(segment) + QStringLiteral(" + ") +
           QString::number(quantStep) + middle + QString::number(value) + QStringLiteral(" у.е.");
}

} // namespace

QString formulaLine(int segment, int quantStep, const CoderModel &model)
{
    return formulaWith(segment, quantStep, model, QStringLiteral("*(8*a1+4*a2+2*a3+1*a4) = "));
}

QString weighingFormulaLine(int segment, int quantStep, const CoderModel &model, int tried)
{
    QString middle = QStringLiteral("*(8*a1+4*a2+2*a3+1*a4) ) = ");
    // a1..a4 stand at characters 5, 10, 15, 20 (from 1); each tried one becomes its digit and a blank.
    for (int k = 0; k < tried && k < 4; ++k)
        middle.replace(4 + 5 * k, 2, digit(model.P(5 + k)) + QLatin1Char(' '));
    return formulaWith(segment, quantStep, model, middle);
}

QStringList levelTrialLines(int cycle, const QString &levelText, double sample, int reference)
{
    QStringList lines;
    // The heading belongs to the first trial alone: cycle 4 tries P5, and cycles 5 to 7 go on with
    // P6 to P8.
    if (cycle == 4)
        lines << QStringLiteral(
            "  Последний этап кодирования - определение уровня квантования внутри сегмента "
            "путем поразрядного взвешивания:");
    lines << QStringLiteral("  В разряде P") + QString::number(cycle + 1) +
                 QStringLiteral(" устанавливается ") + quoted(QStringLiteral("1")) +
                 QStringLiteral(" и происходит сравнение значений отсчета Uотсчета и эталонного сигнала Uэс");
    lines << comparisonLine(levelText, sample, reference);
    return lines;
}

// Here bit is the digit's own number, not the cycle: the outcome of levelTrialLines for cycle 4 is
// told with bit 5. A rejected trial is told as the 1 being taken off and 0 written.
QString levelOutcomeLine(int bit, bool accepted)
{
    const QString outcome =
        accepted ? QStringLiteral(" записывается ") + quoted(QStringLiteral("1")) + QLatin1Char('.')
                 : QStringLiteral(" ") + quoted(QStringLiteral("1")) +
                       QStringLiteral(" снимается, и записывается ") + quoted(QStringLiteral("0")) +
                       QLatin1Char('.');
    return QStringLiteral("В разряде Р") + QString::number(bit) + outcome;
}

QStringList resultLines(const QString &levelText, const CoderModel &model)
{
    // The inner call needs its namespace, since the bare name would mean this very function. It
    // receives the level with the unit already attached.
    return QStringList{QStringLiteral("  На этом заканчивается процесс кодирования отсчета.")}
           << narration::resultLines(levelText + QStringLiteral("у.е."), model.RegisterBits,
                                     segmentOf(model));
}

} // namespace codingnarration
