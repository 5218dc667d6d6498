// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "narration/erroranalysis.h"

#include "coder/numtext.h"

#include <cmath>

namespace erroranalysis
{

// The errors keep their sign, each being the restored value minus the sample. For a sample of 171,
// a reference of 168 and a decoded value of 172 the coder's error is -3, the correction 4 and the
// codec's error 1. The codec's error is thus the coder's error plus the correction.
Errors errors(const coder::CodedSample &coded, double sample)
{
    Errors e;
    e.coder = coded.reference - sample;
    e.decoded = coded.decoded;
    e.correction = coded.decoded - coded.reference;
    e.codec = e.decoded - sample;
    return e;
}

// Overload counts in both directions, and a sample exactly at the limit is not overloaded.
bool overloaded(double sample)
{
    return std::fabs(sample) > coder::kLimit;
}

// The first four lines are common to both cases; after them comes either the overload text or the
// ordinary one. The errors are computed from sample, while levelText is only printed, so the two
// must stand for the same level.
QStringList lines(const coder::CodedSample &coded, double sample, const QString &levelText)
{
    const QChar Q = QLatin1Char('"');
    const int p1 = coded.bits[0];
    const QString code = coded.codeWord();
    const QString segment = QString::number(coded.segment);
    const Errors e = errors(coded, sample);
    // The tail stops in mid-sentence, and each use goes on with "превышает" or "не превышает". For
    // a negative sample it adds that the absolute value is meant.
    const QString tail =
        p1 ? QStringLiteral("у.е., что ") : QStringLiteral("у.е., что по абсолютному значению ");
    const QString reference = QString::number(coded.reference);

    QStringList out{
        QStringLiteral("  Методическая ошибка квантования, вносимая кодером, достаточно велика (абсолютное "
                       "значение ошибки квантования может достигать величины шага квантования)."),
        QStringLiteral("  Для уменьшения ошибки квантования в декодере используется корректирующий эталонный "
                       "сигнал, равный половине шага квантования."),
        QStringLiteral("  Его использование обеспечивает снижение абсолютного значения ошибки квантования до "
                       "величины, не превышающей половины шага квантования."),
        QStringLiteral(" "),
    };

    // Past the limit the error grows with the sample, so this text says that it exceeds half a
    // step. With a decoded value of 2016 and a step of 64, a sample of 2049 already gives -33,
    // more than 32. The sentence spells out 2048 itself, so a change of coder::kLimit has to be
    // repeated there.
    if (overloaded(sample)) {
        out << QStringLiteral("  Произошла перегрузка кодера, уровень отсчета превысил порог ограничения "
                              "Uогр.=2048у.е.")
            << QStringLiteral("  В результате перегрузки кодера появилась ошибка ограничения, которая "
                              "складывается с ошибкой квантования.")
            << QStringLiteral("  Кодовой комбинации ") + Q + code + Q +
                   QStringLiteral(" соответствует эталонный сигнал Uэ.с.=") + reference +
                   QStringLiteral("у.е. (при декодировании прибавление дополнительного корректирующего "
                                  "эталона в половину шага квантования даст Uэ.с.=") +
                   numtext::general(e.decoded, 6) + QStringLiteral("у.е.), а кодируемый отсчёт Uотсчета=") +
                   levelText + QStringLiteral("у.е.")
            << QStringLiteral(
                   "  Тогда суммарная ошибка, внесенная кодеком (кодером и декодером), составит ") +
                   numtext::general(e.codec, 4) + tail +
                   QStringLiteral("превышает половину шага квантования (отсчёт находится в ") + segment +
                   QStringLiteral("-м сегменте, где шаг квантования ") +
                   numtext::general(coded.quantStep, 2) + QStringLiteral("у.е.).");
        // Returning here keeps the ordinary text, which promises an error within the step, away
        // from an overloaded sample.
        return out;
    }

    // The order follows the signal: first the coder's error against a whole step, then the
    // correction added in decoding, last the codec's error against half a step. With the values
    // 168, 171 and 172 and a step of 8 these are -3, 4 and 1.
    out << QStringLiteral("  Действительно, кодовой комбинации ") + Q + code + Q +
               QStringLiteral(" соответствует эталонный сигнал Uэ.с.=") + reference +
               QStringLiteral("у.е., кодируемый отсчёт Uотсчета=") + levelText + QStringLiteral("у.е.")
        << QStringLiteral("Тогда ошибка квантования, внесенная кодером, составит ") +
               numtext::general(e.coder, 4) + tail +
               QStringLiteral("не превышает шага квантования (отсчёт находится в ") + segment +
               QStringLiteral("-м сегменте, где шаг квантования ") + QString::number(coded.quantStep) +
               QStringLiteral("у.е.).")
        << QStringLiteral(" ")
        << QStringLiteral("  При декодировании прибавление дополнительного корректирующего эталона, равного "
                          "половине шага квантования ") +
               segment + QStringLiteral("-го сегмента (") + numtext::general(e.correction, 4) +
               QStringLiteral("у.е.), даст Uэ.с.=") + numtext::general(e.decoded, 6) + QStringLiteral("у.е.")
        << QStringLiteral("Тогда ошибка квантования, внесенная кодеком (кодером и декодером), составит ") +
               numtext::general(e.codec, 4) + tail +
               QStringLiteral("не превышает половины шага квантования (отсчёт находится в ") + segment +
               QStringLiteral("-м сегменте, где шаг квантования ") + numtext::general(coded.quantStep, 2) +
               QStringLiteral("у.е.).");
    return out;
}

} // namespace erroranalysis
