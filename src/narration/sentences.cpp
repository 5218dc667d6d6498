// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "narration/sentences.h"

#include "coder/numtext.h"

#include <cmath>

namespace narration
{

// Puts the outcome of a coding run into Russian sentences for display. The small helpers give one
// word, sign or number, and resultLines joins them into the closing text, using the bits both as
// characters to quote and as numbers to interpret. The functions keep no state, so they can be
// called in any order. The segment is passed in beside the bits and is not compared with them, so
// the caller must hand over a matching pair.
QString quoted(const QString &text)
{
    const QChar q = QLatin1Char('"');
    return q + text + q;
}

QString digit(int bit)
{
    return bit ? QStringLiteral("1") : QStringLiteral("0");
}

QStringList stagesLines()
{
    return {
        QStringLiteral("  Как вы уже знаете, кодирование осуществляется в три этапа."),
        QStringLiteral("  На первом этапе определяется полярность отсчёта. Это занимает один такт."),
        QStringLiteral("  На втором этапе определяется номер сегмента, в котором находится отсчёт. Это "
                       "занимает три такта."),
        QStringLiteral("  На третьем этапе определяется номер уровня квантования в пределах сегмента. Это "
                       "занимает ещё четыре такта."),
        QStringLiteral("  Итого, кодирование одного отсчёта осуществляется за восемь тактов."),
        QString(),
    };
}

QString magnitudeText(const QString &levelText)
{
    // The level field holds a number by construction; a stray text reads as 0, never as garbage.
    return numtext::general(std::fabs(numtext::read(levelText).value_or(0.0)), 15);
}

QString relationSign(coder::Weighing weighing)
{
    switch (weighing) {
    case coder::Weighing::Greater:
        return QStringLiteral(">");
    case coder::Weighing::Equal:
        return QStringLiteral("=");
    case coder::Weighing::Less:
        break;
    }
    // Less gets here through its break, so every path returns a value. With no default label, a
    // compiler can still warn about an enumerator the switch leaves out.
    return QStringLiteral("<");
}

int levelInSegment(const std::array<std::uint8_t, 8> &bits)
{
    int level = 0;
    // bit counts P5 to P8 from one, hence the index one lower. Bits 0101 in these places give 0*8
    // + 1*4 + 0*2 + 1*1 = 5.
    for (int bit = 5; bit <= 8; ++bit)
        level += bits[static_cast<std::size_t>(bit - 1)] * coder::levelWeight(bit);
    return level;
}

QString signWord(bool positive, bool agreesWithPart)
{
    if (agreesWithPart)
        return positive ? QStringLiteral("положительной") : QStringLiteral("отрицательной");
    return positive ? QStringLiteral("положительный") : QStringLiteral("отрицательный");
}

QString signWordOfSignals(bool positive)
{
    return positive ? QStringLiteral("положительных") : QStringLiteral("отрицательных");
}

QString levelBitsSentence(const std::array<std::uint8_t, 8> &bits, int segment)
{
    // Character positions count from zero, so P5 is at 4: "10110101" yields "0101". The quoted
    // digits and the level number come from the same bits and so agree.
    return QStringLiteral("Р5,Р6,Р7,Р8=") + quoted(coder::codeWordText(bits).mid(4, 4)) +
           QStringLiteral(" - двоичный код уровня квантования внутри сегмента (") +
           QString::number(levelInSegment(bits)) + QStringLiteral(" уровень квантования ") +
           QString::number(segment) + QStringLiteral("-го сегмента).");
}

QStringList resultLines(const QString &sampleText, const std::array<std::uint8_t, 8> &bits, int segment)
{
    const QString code = coder::codeWordText(bits);
    const bool positive = bits[0] != 0;
    // The cuts at 0, 1 and 4 cover the eight characters once, without overlap: "10110101" splits
    // into "1", "011" and "0101".
    return {
        QStringLiteral("  В результате кодирования отсчета Uотсчета=") + sampleText +
            QStringLiteral(" получена кодовая комбинация ") + quoted(code) + QLatin1Char('.'),
        QStringLiteral("Где Р1=") + quoted(code.mid(0, 1)) +
            QStringLiteral(" - определяет знак отсчета (отсчет ") + signWord(positive) + QStringLiteral("),"),
        QStringLiteral("Р2,Р3,Р4=") + quoted(code.mid(1, 3)) +
            QStringLiteral(" - двоичный код сегмента (сегмент №") + QString::number(segment) +
            QStringLiteral(" в ") + signWord(positive, true) +
            QStringLiteral(" части амплитудной характеристики кодера),"),
        levelBitsSentence(bits, segment),
    };
}

} // namespace narration
