// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "narration/handcheck.h"

#include "coder/codingrun.h"
#include "coder/numtext.h"
#include "coder/sampleentry.h"
#include "narration/erroranalysis.h"
#include "narration/sentences.h"

#include <cmath>
#include <optional>

namespace handcheck
{

namespace
{

using Field = coder::LabWork::Field;
using narration::quoted;

// A number of the calculation as the lab writes it: a decimal comma, no trailing zeros, to 0,01.
QString number(double value)
{
    return numtext::decimals(value, 2);
}

// The same inside a formula, where a negative one stands in parentheses after an operator.
QString term(double value)
{
    // The level is the one operand passed through here, because it stands after a minus in both
    // error formulas: with a level of -37,5 the text reads "184 - (-37,5)". A negative first
    // operand goes through number() and stays bare.
    return value < 0 ? QLatin1Char('(') + number(value) + QLatin1Char(')') : number(value);
}

// The limit is half a unit of the second decimal, so 0,60 and 0,61 differ while 184 and 184,004
// agree. Every right/wrong decision on a number goes through this one test, so changing it shifts
// all the diagnoses together.
bool agree(double a, double b)
{
    // The margin keeps a typed "0,6" for a computed 0,6000000000000227 on the right side.
    return std::fabs(a - b) < kTolerance + 1e-9;
}

// The level coded as the lab codes it: every clock cycle, the coded sample and its errors.
struct Coding {
    // Indexed by bit - 1: cycles[0] is the sign trial and cycles[7] the trial of P8.
    // codeWordMessages relies on this to pick the cycle that belongs to a wrong digit.
    std::array<coder::ClockCycle, 8> cycles{};
    coder::CodedSample coded;
    erroranalysis::Errors errors;
};

Coding codeLevel(double level)
{
    // The order matters: start() gives the run its level, eight step() calls settle P1..P8, and
    // only then is result() the finished sample. The errors are taken against the same level, so
    // the cycles, the sample and the errors describe one coding.
    Coding coding;
    coder::CodingRun run;
    run.start(level);
    for (coder::ClockCycle &cycle : coding.cycles)
        cycle = run.step();
    coding.coded = run.result();
    coding.errors = erroranalysis::errors(coding.coded, level);
    return coding;
}

// The coded sample a code word stands for, and its errors for the level, as the error analysis
// tells them for a finished register.
struct Decoded {
    coder::CodedSample coded;
    erroranalysis::Errors errors;
};

// No weighing takes place here: the digits go straight into the register of a fresh model, and
// coder::codedSample reads segment, step and reference from it. The errors are still measured from
// the real level, so they are what a student who trusted this word should have got.
Decoded decodeWord(const std::array<std::uint8_t, 8> &bits, double level)
{
    CoderModel model;
    model.RegisterBits = bits;
    Decoded decoded;
    decoded.coded = coder::codedSample(model);
    decoded.errors = erroranalysis::errors(decoded.coded, level);
    return decoded;
}

// Picks the number that belongs to a field, for the right coding and for a decoded typed word
// alike, so both can be compared with the same typed entry. Meant for the four numeric fields;
// CodeWord would fall into the default branch and yield the codec error.
double valueOf(Field field, const coder::CodedSample &coded, const erroranalysis::Errors &errors)
{
    switch (field) {
    case Field::Reference:
        return coded.reference;
    case Field::Error:
        return errors.coder;
    case Field::CorrectedReference:
        return errors.decoded;
    case Field::CorrectedError:
    default:
        return errors.codec;
    }
}

// The code word as typed, blanks between the digits allowed ("1100 0101").
struct TypedWord {
    // Word is the one state in which bits holds the typed digits; in the other three it stays all
    // zeros and must not be decoded. Callers therefore test kind first.
    enum class Kind { Empty, OtherCharacter, WrongLength, Word };
    Kind kind = Kind::Empty;
    QString text;
    QChar stray;
    std::array<std::uint8_t, 8> bits{};
};

// Sorts the typed text into one of four kinds, testing for emptiness, then foreign characters,
// then length. The first failed test decides, so "1102" is reported for its "2" and not for having
// four digits.
TypedWord readWord(const QString &typed)
{
    TypedWord word;
    for (const QChar c : typed)
        if (!c.isSpace())
            word.text += c;
    // An entry of nothing but blanks ends up here too, since they were dropped above.
    if (word.text.isEmpty())
        return word;
    for (const QChar c : word.text)
        if (c != QLatin1Char('0') && c != QLatin1Char('1')) {
            word.kind = TypedWord::Kind::OtherCharacter;
            word.stray = c;
            return word;
        }
    if (word.text.size() != 8) {
        word.kind = TypedWord::Kind::WrongLength;
        return word;
    }
    // From here on the text is known to be exactly eight characters of 0 and 1, so the indexing
    // below stays in range and "not 1" can only mean 0. Index 0 is P1, the sign.
    word.kind = TypedWord::Kind::Word;
    for (int i = 0; i < 8; ++i)
        word.bits[static_cast<std::size_t>(i)] = word.text.at(i) == QLatin1Char('1') ? 1 : 0;
    return word;
}

// A typed value as the lab reads a level, the unit after it allowed ("168 у.е.").
std::optional<double> readValue(const QString &typed)
{
    // At most one unit is cut off. The blank before it remains, so "168 у.е." reaches
    // numtext::read as "168 " with its trailing space. An empty result means the text did not read
    // as a number.
    QString text = typed.trimmed();
    for (const QString &unit : {QStringLiteral("у.е."), QStringLiteral("у.е"), QStringLiteral("уе")})
        if (text.endsWith(unit, Qt::CaseInsensitive)) {
            text.chop(unit.size());
            break;
        }
    return numtext::read(text);
}

// Called only when the typed P1 differs from the right one. A digit is 0 or 1, so the wrong one
// needs no parameter: it is 1 - rightDigit. Zero gets a wording of its own because its sign digit
// follows from a convention and not from a comparison.
QString signCycleMessage(const QString &levelText, double level, int rightDigit)
{
    QString relation;
    if (level > 0)
        relation = QStringLiteral("больше нуля (положительный)");
    else if (level < 0)
        relation = QStringLiteral("меньше нуля (отрицательный)");
    else
        relation = QStringLiteral("равен нулю и кодируется как положительный");
    return QStringLiteral("Такт 1 (разряд Р1): отсчет %1 у.е. %2, поэтому Р1 = %3, а не %4.")
        .arg(levelText, relation, narration::digit(rightDigit), narration::digit(1 - rightDigit));
}

QString cycleMessage(const coder::ClockCycle &cycle, const QString &levelText, double level)
{
    // The outcome is told from the sample's side and the sentence from the reference's side, so
    // the words are turned round: Less means the sample is below the reference, hence "больше
    // отсчета".
    QString relation;
    switch (cycle.outcome) {
    case coder::Weighing::Less:
        relation = QStringLiteral("больше отсчета");
        break;
    case coder::Weighing::Greater:
        relation = QStringLiteral("меньше отсчета");
        break;
    case coder::Weighing::Equal:
        relation = QStringLiteral("равен отсчету");
        break;
    }
    // Both sides are shown as magnitudes, the reference through std::abs and the sample through
    // magnitudeText, because the sign has been settled in cycle 1. The note in parentheses tells
    // the student why a negative level appears without its minus.
    QString sample = narration::magnitudeText(levelText) + QStringLiteral(" у.е.");
    if (level < 0)
        sample += QStringLiteral(" (по абсолютному значению)");
    // On a tie "equal" alone would not explain the digit, as the rule asks whether the reference
    // exceeded the sample; the added words state that it did not.
    if (cycle.outcome == coder::Weighing::Equal)
        sample += QStringLiteral(" и не превысил его");
    // QString::arg replaces every occurrence of the lowest place marker, so one cycle.bit fills
    // all three %1, giving "Такт 3 (разряд Р3)" and the closing "Р3". The last call fills %3 to %6
    // in a single pass.
    return QStringLiteral("Такт %1 (разряд Р%1): эталонный сигнал %2 у.е. %3 %4, поэтому Р%1 = %5, а не %6.")
        .arg(cycle.bit)
        .arg(std::abs(cycle.trialReference))
        .arg(relation, sample, narration::digit(cycle.digit), narration::digit(1 - cycle.digit));
}

// What the wrong decision of `bit` (2..8) led to: the segment searched and its step, or the level
// found inside the right segment.
QString followedMessage(int bit, const coder::CodedSample &right, const coder::CodedSample &own)
{
    // P2..P4 select the segment and P5..P8 the level inside it, so the place of the first wrong
    // digit decides which consequence is told. `own` is decoded from the whole typed word, so the
    // segment named is the one the student finally arrived at.
    if (bit <= 4)
        return QStringLiteral(" Из-за этого дальше уровень искался в %1-м сегменте с шагом квантования "
                              "%2 у.е., а отсчет находится в %3-м сегменте, где шаг квантования %4 у.е.")
            .arg(own.segment)
            .arg(own.quantStep)
            .arg(right.segment)
            .arg(right.quantStep);
    // Reaching this point means P2..P4 were typed correctly, so both samples share the segment and
    // its step, and only the level numbers differ.
    return QStringLiteral(" Сегмент %1 (шаг квантования %2 у.е.) найден верно, но из-за этого уровень "
                          "квантования внутри сегмента получился %3-м, а не %4-м.")
        .arg(right.segment)
        .arg(right.quantStep)
        .arg(narration::levelInSegment(own.bits))
        .arg(narration::levelInSegment(right.bits));
}

// Returns an empty list for a right word. An unreadable word gets one message; a readable one gets
// at most two, one for the sign and one for the first wrong digit among P2..P8. With 11000111
// right and 01010111 typed, both P1 and P4 are told.
QStringList codeWordMessages(const Coding &coding, const TypedWord &word, const QString &levelText,
                             double level)
{
    switch (word.kind) {
    case TypedWord::Kind::Empty:
        return {QStringLiteral("Кодовая комбинация не введена: запишите восемь разрядов Р1..Р8 цифрами 0 "
                               "и 1.")};
    case TypedWord::Kind::OtherCharacter:
        return {
            QStringLiteral("В кодовой комбинации пишутся только цифры 0 и 1, а во введенной есть знак %1.")
                .arg(quoted(word.stray))};
    case TypedWord::Kind::WrongLength:
        return {QStringLiteral("Кодовая комбинация состоит из восьми разрядов Р1..Р8, а во введенной их %1.")
                    .arg(word.text.size())};
    case TypedWord::Kind::Word:
        break;
    }
    QStringList messages;
    const std::array<std::uint8_t, 8> &right = coding.coded.bits;
    if (word.bits[0] != right[0])
        messages << signCycleMessage(levelText, level, right[0]);
    // From the second cycle on the magnitude is weighed, whatever the sign: a wrong P1 leads
    // nowhere, and the first wrong bit after it is a fault of its own.
    for (int bit = 2; bit <= 8; ++bit) {
        // Bits are counted from 1 in the texts and from 0 in the arrays. All magnitude digits
        // before this one agree, so the reference tried in coding.cycles[i] is also the one the
        // student should have had in this cycle.
        const auto i = static_cast<std::size_t>(bit - 1);
        if (word.bits[i] == right[i])
            continue;
        const coder::CodedSample own = decodeWord(word.bits, level).coded;
        messages << cycleMessage(coding.cycles[i], levelText, level) +
                        followedMessage(bit, coding.coded, own);
        // Later digits depend on this decision: after a wrong turn the student weighs against
        // other references, so comparing them with the right run would report consequences as new
        // faults.
        break;
    }
    return messages;
}

// How the field's value comes about for the coded sample, with the numbers put in:
// "Uэ.с. = 128 + 8*7 = 184 у.е.".
QString formula(Field field, const coder::CodedSample &coded, const erroranalysis::Errors &errors,
                double level)
{
    const QString units = QStringLiteral(" у.е.");
    const double reference = coded.reference;
    switch (field) {
    case Field::Reference: {
        // The sum is built from magnitudes, so for P1 = 0 it is wrapped as a whole: "-(128 + 8*7)
        // = -184". The value after the equals sign comes from the coded sample and already carries
        // its sign.
        const QString sum = QStringLiteral("%1 + %2*%3")
                                .arg(coder::mainReference(coded.segment))
                                .arg(coded.quantStep)
                                .arg(narration::levelInSegment(coded.bits));
        return QStringLiteral("Uэ.с. = ") +
               (coded.bits[0] ? sum : QStringLiteral("-(") + sum + QLatin1Char(')')) + QStringLiteral(" = ") +
               number(reference) + units;
    }
    case Field::Error:
        return QStringLiteral("ошибка кодера = Uэ.с. - Uотсчета = ") + number(reference) +
               QStringLiteral(" - ") + term(level) + QStringLiteral(" = ") + number(errors.coder) + units;
    case Field::CorrectedReference:
        // The operator is taken from the sign of the correction and the half step is printed
        // without one, which avoids "+ -4". For -184 with a step of 8 the text becomes "-184 - 4 =
        // -188".
        return QStringLiteral("Uэ.с. декодера = Uэ.с. %1 шаг/2 = %2 %1 %3 = %4 у.е.")
            .arg(errors.correction < 0 ? QStringLiteral("-") : QStringLiteral("+"), number(reference),
                 number(std::fabs(errors.correction)), number(errors.decoded));
    case Field::CorrectedError:
    default:
        return QStringLiteral("ошибка кодека = Uэ.с. декодера - Uотсчета = ") + number(errors.decoded) +
               QStringLiteral(" - ") + term(level) + QStringLiteral(" = ") + number(errors.codec) + units;
    }
}

// The field a value is worked out from by hand, and that step for a typed value of it: the error
// from Uэ.с., the corrected Uэ.с. from Uэ.с., the corrected error from the corrected Uэ.с.
struct Step {
    Field from;
    double value;
};

// Repeats one calculation step with the student's own starting value. With a level of 187,5 and a
// typed Uэ.с. of 176, the error that follows is -11,5. For the corrected value the half step is
// that of the right coding, since a typed number alone tells neither segment nor sign.
std::optional<Step> stepFromTyped(Field field, double typedBase, const Coding &coding, double level)
{
    switch (field) {
    case Field::Error:
        return Step{Field::Reference, typedBase - level};
    case Field::CorrectedReference:
        return Step{Field::Reference, typedBase + coding.errors.correction};
    case Field::CorrectedError:
        return Step{Field::CorrectedReference, typedBase - level};
    default:
        return std::nullopt;
    }
}

// Must name the same source field as stepFromTyped: valueMessages prints the number read through
// this function beside the name taken from Step::from, and a mismatch would attribute the value to
// the wrong field.
Field baseOf(Field field)
{
    return field == Field::CorrectedError ? Field::CorrectedReference : Field::Reference;
}

// What the check of one value of the calculation knows besides the typed value itself.
struct ValueContext {
    // The first three members refer to objects owned by check() or its caller, so a context must
    // not outlive that call. levelText is held by value.
    const Coding &coding;
    const TypedWord &word;
    const Typed &typed;
    double level;
    QString levelText;
};

// The typed field this one is worked out from, when it reads as a number and is wrong itself.
std::optional<double> wrongTypedBase(Field field, const ValueContext &context)
{
    // Uэ.с. starts the chain and has no earlier number. Without this test baseOf would return the
    // field itself as its own base.
    if (field == Field::Reference)
        return std::nullopt;
    const Field base = baseOf(field);
    const std::optional<double> typedBase = readValue(context.typed[base]);
    // A right base cannot explain a wrong result, so it counts as no base, just like an empty or
    // unreadable entry.
    if (!typedBase || agree(*typedBase, valueOf(base, context.coding.coded, context.coding.errors)))
        return std::nullopt;
    return typedBase;
}

// The hint depends on how the sign arises: Uэ.с. takes it from P1, while an error is a difference
// whose sign flips when the operands are swapped.
QString signHint(Field field)
{
    if (field == Field::Reference || field == Field::CorrectedReference)
        return QStringLiteral(" Знак Uэ.с. - знак отсчета (разряд Р1).");
    return QStringLiteral(" Ошибка - это Uэ.с. минус Uотсчета, а не наоборот.");
}

// Tries the explanations from the most specific to the most general and returns the first that
// fits: own code word, own earlier value, reversed sign, right word with wrong arithmetic, plain
// mismatch. An empty list means the value is right, which verdictOf relies on.
QStringList valueMessages(Field field, const ValueContext &context)
{
    const QString text = context.typed[field].trimmed();
    if (text.isEmpty())
        return {QStringLiteral("Значение не введено.")};
    const std::optional<double> typed = readValue(text);
    if (!typed)
        return {QStringLiteral("Запись %1 не прочитана как число: числа пишутся, как отсчет в работе "
                               "(например, -37,5 или 1,875e+02).")
                    .arg(quoted(text))};
    const Coding &coding = context.coding;
    const double right = valueOf(field, coding.coded, coding.errors);
    if (agree(*typed, right))
        return {};
    const QString rightFormula = formula(field, coding.coded, coding.errors, context.level);
    const QString shownTyped = number(*typed) + QStringLiteral(" у.е.");
    // True for a readable word that differs from the right one. Empty and malformed words leave
    // ownValue unset, so no conclusions are drawn from them.
    const bool ownWord = context.word.kind == TypedWord::Kind::Word && context.word.bits != coding.coded.bits;
    std::optional<double> ownValue;
    if (ownWord) {
        const Decoded own = decodeWord(context.word.bits, context.level);
        ownValue = valueOf(field, own.coded, own.errors);
        if (agree(*typed, *ownValue))
            return {QStringLiteral("Значение %1 верно для вашей кодовой комбинации %2, но она неверна; для "
                                   "отсчета %3 у.е. %4")
                        .arg(shownTyped, quoted(context.word.text), context.levelText, rightFormula)};
    }
    if (const std::optional<double> base = wrongTypedBase(field, context)) {
        const std::optional<Step> step = stepFromTyped(field, *base, coding, context.level);
        if (step && agree(*typed, step->value))
            return {QStringLiteral("Значение %1 верно вычислено по вашему значению %2 = %3 у.е., но оно "
                                   "неверно; правильно: %4")
                        .arg(shownTyped, fieldName(step->from), number(*base), rightFormula)};
    }
    // With a right error of -3,5 a typed 3,5 lands here. Zero is excluded as it has no sign to
    // reverse.
    if (right != 0 && agree(*typed, -right))
        return {QStringLiteral("Неверен знак: %1, а не %2").arg(rightFormula, shownTyped) + signHint(field)};
    if (context.word.kind == TypedWord::Kind::Word && !ownWord)
        return {QStringLiteral("Кодовая комбинация верна, но значение %1 неверно: %2")
                    .arg(shownTyped, rightFormula)};
    QString message = QStringLiteral("Значение %1 неверно: %2").arg(shownTyped, rightFormula);
    if (ownValue)
        message += QStringLiteral(" Из вашей кодовой комбинации %1 оно тоже не следует (по ней было бы "
                                  "%2 у.е.).")
                       .arg(quoted(context.word.text), number(*ownValue));
    return {message};
}

// The verdict is derived from the messages alone, so a check that finds a fault must return text
// or the field counts as right. Messages are joined by line breaks and diagnosisLines splits them
// again, so a break within one would show as an extra line.
coder::LabWork::Verdict verdictOf(const QStringList &messages)
{
    coder::LabWork::Verdict verdict;
    verdict.checked = true;
    verdict.right = messages.isEmpty();
    verdict.diagnosis = messages.join(QLatin1Char('\n'));
    return verdict;
}

} // namespace

// The level is coded once and the word parsed once, then all fields are judged against those two
// results. No field uses another's verdict, only its typed text, so the order of the numeric
// fields does not affect the outcome. Blank fields are marked checked and wrong.
Verdicts check(double level, const Typed &typed)
{
    const Coding coding = codeLevel(level);
    const TypedWord word = readWord(typed[Field::CodeWord]);
    const ValueContext context{coding, word, typed, level, sampleentry::normalisedText(level)};
    Verdicts verdicts;
    verdicts[Field::CodeWord] = verdictOf(codeWordMessages(coding, word, context.levelText, level));
    for (const Field field :
         {Field::Reference, Field::Error, Field::CorrectedReference, Field::CorrectedError})
        verdicts[field] = verdictOf(valueMessages(field, context));
    return verdicts;
}

// Names start in lower case where the language allows, because valueMessages places them in
// mid-sentence; diagnosisLines raises the first letter for its headings.
QString fieldName(coder::LabWork::Field field)
{
    switch (field) {
    case Field::CodeWord:
        return QStringLiteral("кодовая комбинация Р1..Р8");
    case Field::Reference:
        return QStringLiteral("Uэ.с.");
    case Field::Error:
        return QStringLiteral("ошибка квантования кодера");
    case Field::CorrectedReference:
        return QStringLiteral("Uэ.с. декодера после коррекции");
    case Field::CorrectedError:
    default:
        return QStringLiteral("ошибка после коррекции");
    }
}

QStringList diagnosisLines(const coder::LabWork &work)
{
    QStringList lines;
    // The cast needs the Field values to run from 0 to FieldCount - 1 without gaps; their order is
    // also the order of the report. Fields not yet checked add no lines, so unchecked work gives
    // an empty list.
    for (int i = 0; i < coder::LabWork::FieldCount; ++i) {
        const auto field = static_cast<Field>(i);
        const coder::LabWork::Verdict &verdict = work.verdicts[field];
        if (!verdict.checked)
            continue;
        QString name = fieldName(field);
        name[0] = name[0].toUpper();
        if (!lines.isEmpty())
            lines << QString(); // a field's messages apart from the next field's
        lines << name + (verdict.right ? QStringLiteral(": верно.") : QStringLiteral(": неверно."));
        if (!verdict.right)
            lines << verdict.diagnosis.split(QLatin1Char('\n'));
    }
    return lines;
}

} // namespace handcheck
