#pragma once

#include "coder/codingrun.h"

#include <QString>
#include <QStringList>

// Sentence pieces that both walkthroughs of a coding run say in the same words.
namespace narration
{

// Text between quotation marks: "1".
QString quoted(const QString &text);
// "1" or "0".
QString digit(int bit);

// The three stages of coding, which both walkthroughs tell first (six lines, the last empty).
QStringList stagesLines();

// |level| of the text shown in the level field, general format with up to 15 significant digits.
QString magnitudeText(const QString &levelText);
// The comparison's sign, sample against reference: ">", "=" or "<".
QString relationSign(coder::Weighing weighing);

} // namespace narration
