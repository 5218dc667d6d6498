// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "narration/schemenarration.h"

#include "narration/sentences.h"

#include <cstdlib>

namespace schemenarration
{

namespace
{

using narration::quoted;
using narration::signWord;
using narration::signWordOfSignals;

QString integer(int v)
{
    return QString::number(v);
}

} // namespace

QStringList introduction()
{
    // The shared list of stages comes first and the scheme's own sentence is appended to it, so a
    // change in narration::stagesLines shows here as well.
    return narration::stagesLines() << QStringLiteral(
               "  Проследим за всем процессом кодирования и за работой всех блоков кодера.");
}

QStringList storage()
{
    return {
        QStringLiteral("  На вход запоминающего устройства поступает сигнал АИМ-1. Амплитуда импульса у "
                       "такого сигнала может принимать любое значение и может изменяться на протяжении "
                       "всего импульса."),
        QStringLiteral("Для того, чтобы значение отсчёта на всем промежутке времени, пока идет "
                       "кодирование, было определено однозначно, ЗУ запоминает передний фронт АИМ-1."),
        QStringLiteral("  Таким образом, на входе компаратора величина поступившего отсчета удерживается "
                       "постоянной на всем промежутке времени, пока идёт кодирование."),
    };
}

// Fixed text, since the first cycle is the same for every sample: P1 is set, P2..P8 are cleared
// and the reference is 0. The later cycles get their wording from nextBit.
QStringList signTrial()
{
    return {
        QStringLiteral("  Первый этап кодирования - определение знака отсчета:"),
        QStringLiteral("  На Р1 цифрового регистра устанавливается ") + quoted(QStringLiteral("1")) +
            QStringLiteral(", на остальных выходах Р2-Р8 устанавливаются ") + quoted(QStringLiteral("0")) +
            QStringLiteral(". Это соответствует включению ФЭС-1 и установлению на его выходе "
                           "Uэс=0у.е."),
    };
}

QString ordinalPhrase(int k)
{
    // Bit 1 has no phrase because signTrial tells that cycle. For it and for values outside 2..8
    // the result is a null string, which would leave nextBit with a sentence lacking its
    // beginning.
    switch (k) {
    case 2:
        return QStringLiteral("  Во втором");
    case 3:
        return QStringLiteral("  В третьем");
    case 4:
        return QStringLiteral("  В четвертом");
    case 5:
        return QStringLiteral("  В пятом");
    case 6:
        return QStringLiteral("  В шестом");
    case 7:
        return QStringLiteral("  В седьмом");
    case 8:
        return QStringLiteral("  В восьмом");
    default:
        return QString();
    }
}

// Bits 2 and 5 open a new stage, the segment (P2..P4) and the level within it (P5..P8), so they
// give two lines, heading first. The other bits give just the sentence about the trial 1.
QStringList nextBit(int k)
{
    QStringList lines;
    if (k == 2)
        lines << QStringLiteral("  Следующий этап кодирования - определение номера сегмента:");
    else if (k == 5)
        lines << QStringLiteral(
            "  Следующий этап кодирования - определение уровня квантования внутри сегмента:");
    lines << ordinalPhrase(k) + QStringLiteral(" такте цифровой регистр вырабатывает ") +
                 quoted(QStringLiteral("1")) + QStringLiteral(" в разряде Р") + integer(k);
    return lines;
}

// The wording changes with the stage: up to bit 4 the expander is still choosing the segment and
// its main reference, afterwards the segment is fixed and it picks additional references.
// `reference` is therefore used only in the first form.
QString expander(int k, int segment, int reference)
{
    if (k <= 4)
        return QStringLiteral("  Экспандер по Р2-Р4 определяет номер сегмента (сегмент №") +
               integer(segment) +
               QStringLiteral(") и выбирает соответствующий ему основной эталонный сигнал (Uо.э.=") +
               integer(reference) + QStringLiteral("у.е.).");
    return QStringLiteral("  Экспандер по Р5-Р8 выбирает, какие из дополнительных эталонных сигналов ") +
           integer(segment) + QStringLiteral("-го сегмента должны быть задействованы.");
}

// Lists the sources that are switched on and closes with their sum. The sum is the caller's value
// and is not added up here, so `h` and `reference` must come from the same state of the coder. If
// no source is on, the heading and the sum remain.
QStringList reference(const std::array<std::uint8_t, 11> &h, int reference)
{
    QStringList lines{QStringLiteral(
        "  ФЭС, по полученной от экспандера информации, вырабатывает следующие эталонные сигналы:")};
    // Sources are numbered from 1 in the text and in expanderWeight, while the array starts at 0,
    // hence h[i - 1] for ЭС1..ЭС11.
    for (int i = 1; i <= 11; ++i) {
        if (h[i - 1])
            lines << QStringLiteral("ЭС") + integer(i) + QStringLiteral(" = ") +
                         integer(coder::expanderWeight(i)) + QStringLiteral("у.е.");
    }
    lines << QStringLiteral("  На выходе ФЭС формируется суммарный эталонный сигнал Uэс=") +
                 integer(reference) + QStringLiteral("у.е.");
    return lines;
}

// Tells one comparison in two parts: the relation with both numbers, then what it means for the
// trial 1 in bit k. The caller chooses between the plain and the absolute-value form, and that
// choice affects only the first part.
QStringList comparator(int k, const QString &sampleText, int reference, coder::Weighing outcome,
                       bool magnitudeWording)
{
    const QString relation = narration::relationSign(outcome);
    // Whether the 1 goes is asked of coder::decidedDigit and not worked out from the relation
    // here, so the text for a tie follows the coder's own rule.
    const bool remove = coder::decidedDigit(outcome) == 0;
    // The reference is printed without its sign in both forms; only the sample's text differs
    // between them.
    const QString magnitudeOfReference = integer(std::abs(reference));
    QStringList lines;
    if (!magnitudeWording) {
        lines << QStringLiteral("  Компаратор сравнивает значения уровня отсчета и эталонного сигнала")
              << QStringLiteral("Uотсчета=") + sampleText + QStringLiteral("у.е. ") + relation +
                     QStringLiteral(" Uэс=") + magnitudeOfReference + QStringLiteral("у.е.");
    } else {
        const QString magnitude = narration::magnitudeText(sampleText);
        lines << QStringLiteral(
                     "  Компаратор сравнивает абсолютные значения уровня отсчета и эталонного сигнала")
              << QStringLiteral("|Uотсчета|=") + magnitude + QStringLiteral("у.е. ") + relation +
                     QStringLiteral(" |Uэс|=") + magnitudeOfReference + QStringLiteral("у.е.");
    }
    // These three choices must change together. When the 1 is removed the text says "превысил",
    // "снять" and an output of "1"; when it stays, "не превысил", "оставить" and "0". The
    // comparator's output is thus the opposite of the digit that remains in the register.
    const QString link = remove ? QStringLiteral(" ") : QStringLiteral(" не ");
    const QString action = remove ? QStringLiteral(" снять") : QStringLiteral(" оставить");
    const QString output = remove ? QStringLiteral("1") : QStringLiteral("0");
    lines << QStringLiteral("  Эталонный сигнал") + link +
                 QStringLiteral("превысил уровень отсчета, значит ") + quoted(QStringLiteral("1")) +
                 QStringLiteral(" в разряде Р") + integer(k) + QStringLiteral(" ЦР необходимо") + action +
                 QStringLiteral(" и компаратор вырабатывает ") + quoted(output) + QStringLiteral(".");
    return lines;
}

// The first line tells what happened to bit k; bits 1, 4 and 8 also close a stage and add its
// result, and the other bits return that single line. `bits` must already contain the decision,
// because the sign and the segment code are read from it.
QStringList decision(int k, bool removed, const std::array<std::uint8_t, 8> &bits, int segment, int reference,
                     int quantStep)
{
    QString action = removed ? QStringLiteral("снимает ") : QStringLiteral("оставляет ");
    action += quoted(QStringLiteral("1")) + QStringLiteral(" в ");
    if (k == 1)
        action += QStringLiteral("знаковом ");
    QStringList lines{QStringLiteral("  По решению компаратора цифровой регистр ") + action +
                      QStringLiteral("разряде Р") + integer(k)};
    if (k == 1) {
        lines << QStringLiteral(
                     "  На этом заканчивается первый этап кодирования - определение знака отсчета. "
                     "Отсчет ") +
                     signWord(bits[0] != 0) + QStringLiteral(", знаковый разряд Р1=") +
                     quoted(integer(bits[0])) + QStringLiteral(".");
        // P1 = 1 selects the positive references and P1 = 0 the negative ones, so the choice of
        // source uses the same digit as the sign sentence above.
        lines << QStringLiteral("  Логика выбора ФЭС по Р1 определяет, что должен быть задействован "
                                "формирователь ") +
                     signWordOfSignals(bits[0] != 0) +
                     QStringLiteral(" эталонных сигналов, именно он будет участвовать в дальнейшей "
                                    "работе кодера.");
    } else if (k == 4) {
        // The segment's binary code is P2 P3 P4, at indices 1 to 3, because index 0 holds the
        // sign.
        const QString code = integer(bits[1]) + integer(bits[2]) + integer(bits[3]);
        lines << QStringLiteral("  На этом заканчивается второй этап кодирования - определение номера "
                                "сегмента.");
        lines << QStringLiteral("  Сегмент №") + integer(segment) + QStringLiteral(" (двоичный код ") + code +
                     QStringLiteral("), ему соответствует основной эталонный сигнал Uэс=") +
                     integer(reference) + QStringLiteral("у.е.");
        QString list;
        // Runs from P8 back to P5 and multiplies each digit's weight by the segment's step, giving
        // the four additional references available in this segment.
        for (int j = 0; j < 4; ++j)
            list += QStringLiteral("; ") + integer(quantStep * coder::levelWeight(8 - j)) +
                    QStringLiteral("у.е.");
        // Each entry was added with a leading "; ", so the first semicolon is turned into a blank.
        // The loop above has always added four entries, so there is a character at index 0.
        list[0] = u' ';
        lines << QStringLiteral("  Шаг квантования в ") + integer(segment) +
                     QStringLiteral("-м сегменте равен ") + integer(quantStep) +
                     QStringLiteral("у.е., а дополнительные эталонные сигналы Uд.э.:") + list;
    } else if (k == 8) {
        lines << QStringLiteral("  На этом заканчивается третий, последний этап кодирования - определение "
                                "уровня квантования внутри сегмента.");
    }
    return lines;
}

QString completion()
{
    return QStringLiteral(
        "  Итак, кодирование отсчета полностью завершено. Определён знак отсчета, определён номер "
        "сегмента, в котором находится отсчет, определён уровень квантования внутри сегмента. Теперь "
        "осталось выдать полученную кодовую комбинацию.");
}

QStringList result(const QString &sampleText, const QString &codeWord, int segment)
{
    // Only the character 1 sets a digit. A word shorter than eight characters leaves the remaining
    // digits at 0, and characters after the eighth are ignored, so the array is never overrun.
    std::array<std::uint8_t, 8> bits{};
    for (int i = 0; i < 8 && i < codeWord.size(); ++i)
        bits[static_cast<std::size_t>(i)] = codeWord[i] == u'1';
    // The closing sentences come from the shared narration::resultLines; this function merely
    // turns the displayed word into the digit array that it takes.
    return narration::resultLines(sampleText, bits, segment);
}

} // namespace schemenarration
