#include "narration/sentences.h"

#include "coder/numtext.h"

#include <cmath>

namespace narration
{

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
    return QStringLiteral("<");
}

} // namespace narration
