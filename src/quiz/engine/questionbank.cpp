// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionbank.h"

#include "quiz/engine/cp1251text.h"

namespace bank
{

// The index counts from 0 and the name from 1, so index 1 gives "answer 2"; index 0 is marked as
// the correct one.
QString answerName(int index)
{
    return index == 0 ? QStringLiteral("answer 1 (correct)") : QStringLiteral("answer %1").arg(index + 1);
}

// Stops at the first offending character, so a line yields one finding at most. For a line without
// one, `reason` is left untouched.
QString unstorableCharacter(const QString &line, QString *reason)
{
    for (int i = 0; i < line.size(); ++i) {
        // A character beyond U+FFFF takes two QChars; they are joined here so that it is judged
        // and shown as one character, not as two halves.
        const char32_t cp = line.at(i).isHighSurrogate() && i + 1 < line.size()
                                ? QChar::surrogateToUcs4(line.at(i), line.at(i + 1))
                                : line.at(i).unicode();
        // Printable ASCII and the Russian alphabet are in the code page: a line of them is passed
        // without asking the encoder character by character, which one 10 MB line would wait on.
        if ((cp >= 0x20 && cp < 0x7F) || (cp >= 0x410 && cp <= 0x44F))
            continue;
        const int len = cp > 0xFFFF ? 2 : 1;
        const QString ch = line.mid(i, len);
        // Steps over the second half of a pair, so the next pass starts at the following
        // character.
        i += len - 1;
        // Hexadecimal, padded to at least four digits: a tab shows as U+0009, while a five-digit
        // code such as U+1F600 keeps its length.
        const QString shown =
            QStringLiteral("U+") + QString::number(uint(cp), 16).toUpper().rightJustified(4, u'0');
        // This test has to precede the control range below, which also contains 0x98 and would
        // report it as an ordinary control character.
        if (cp == 0x98) { // what the decoder makes of the one byte Windows-1251 leaves unassigned
            if (reason)
                *reason = QStringLiteral("байт 0x98 (знак %1 строки) не означает никакого знака в кодировке "
                                         "Windows-1251")
                              .arg(i + 1);
            return QStringLiteral("byte 0x98 (character %1 of the text) is no character of Windows-1251")
                .arg(i + 1);
        }
        // Tabs fall in this range as well, so a line with a tab inside is refused.
        if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) {
            if (reason)
                *reason = QStringLiteral("управляющий знак %1 (знак %2 строки)").arg(shown).arg(i + 1);
            return QStringLiteral("control character %1 (character %2 of the text)").arg(shown).arg(i + 1);
        }
        if (!cp1251::isRepresentable(ch)) {
            if (reason)
                *reason = QStringLiteral("знака %1 (знак %2 строки) нет в кодировке Windows-1251")
                              .arg(shown)
                              .arg(i + 1);
            return QStringLiteral(
                       "\"%1\" (%2, character %3 of the text) is not in the Windows-1251 code page")
                .arg(ch, shown)
                .arg(i + 1);
        }
    }
    return QString();
}

// All numbers from 1 to kMaxAnswers are measured, since digits may differ in width and an answer
// may be shown under any of them. A line that fits behind the widest prefix fits behind the
// others.
int widestAnswerPrefix(bool firstLine)
{
    if (!firstLine)
        return questionLineWidth(QStringLiteral("   "));
    int widest = 0;
    for (int n = 1; n <= kMaxAnswers; ++n)
        widest = std::max(widest, questionLineWidth(QStringLiteral("%1) ").arg(n)));
    return widest;
}

namespace
{

// Appends to `out` and never stops early: an item with too many lines still has each line checked,
// so the teacher sees all its problems in one run.
void validateItem(const BankItem &item, int question, const QString &where, bool isAnswer,
                  QList<Problem> &out)
{
    if (item.lines.size() > kMaxItemLines) {
        Problem p;
        p.question = question;
        // Index kMaxItemLines is the first line too many, the eighth with a limit of seven. If its
        // source line is not known, the start of the item is named.
        p.line = item.sourceLines.value(kMaxItemLines, item.sourceLine);
        p.where = where;
        p.message =
            QStringLiteral("%1 lines, at most %2 fit the database").arg(item.lines.size()).arg(kMaxItemLines);
        out << p;
    }
    for (int i = 0; i < item.lines.size(); ++i) {
        const QString &line = item.lines.at(i);
        Problem p;
        p.question = question;
        p.line = item.sourceLines.value(i);
        p.where = where;
        // A line that cannot be stored is reported for that alone; `continue` skips the width
        // check, so each line gives at most one finding.
        const QString bad = unstorableCharacter(line);
        if (!bad.isEmpty()) {
            p.message = bad;
            out << p;
            continue;
        }
        // An answer line must leave room for its prefix, the question text has none. A total
        // exactly equal to the area's width still passes.
        const int width = questionLineWidth(line) + (isAnswer ? widestAnswerPrefix(i == 0) : 0);
        if (width > questionAreaWidth()) {
            p.message = QStringLiteral("the line is %1 pixels wide%2, the question area shows %3: break it")
                            .arg(width)
                            .arg(isAnswer ? QStringLiteral(" with its number") : QString())
                            .arg(questionAreaWidth());
            out << p;
        }
    }
}

} // namespace

namespace
{

// The limits of one question: its lines, its answers, and how much of it shows at once.
void validateQuestion(const BankQuestion &question, int number, QList<Problem> &out)
{
    validateItem(question.text, number, QStringLiteral("question text"), false, out);
    if (question.answers.size() > kMaxAnswers) {
        Problem p;
        p.question = number;
        // Points at the first answer without a button; the index is valid because the list is
        // longer than kMaxAnswers here.
        p.line = question.answers.at(kMaxAnswers).sourceLine;
        p.message = QStringLiteral("%1 answers, the test window has buttons for %2")
                        .arg(question.answers.size())
                        .arg(kMaxAnswers);
        out << p;
    }
    // Answers beyond the limit are checked too, so their own faults show at once.
    for (int a = 0; a < question.answers.size(); ++a)
        validateItem(question.answers.at(a), number, answerName(a), true, out);
    // Lines are counted as written, text and answers together: 4 lines of text and 5 answers of 2
    // lines make 14 and fit, one more gives the finding. It is a Note because such a question can
    // still be read by scrolling.
    int shown = int(question.text.lines.size());
    for (const BankItem &a : question.answers)
        shown += int(a.lines.size());
    if (shown > kQuestionAreaLines) {
        Problem p;
        p.severity = Problem::Severity::Note;
        p.question = number;
        p.line = question.sourceLine;
        p.message = QStringLiteral("%1 lines with the answers, the question area shows %2 without scrolling")
                        .arg(shown)
                        .arg(kQuestionAreaLines);
        out << p;
    }
}

} // namespace

// Findings come in a fixed order: the size of the bank, the test length, then question by
// question. An empty list means that no limit was exceeded.
QList<Problem> validateBank(const QuestionBank &bank)
{
    QList<Problem> out;
    const int count = int(bank.questions.size());
    if (count == 0) {
        Problem p;
        p.message = QStringLiteral("the bank holds no questions");
        out << p;
    }
    if (count > kMaxQuestions) {
        Problem p;
        // Names the first question over the limit: index kMaxQuestions is question kMaxQuestions +
        // 1.
        p.line = bank.questions.at(kMaxQuestions).sourceLine;
        p.question = kMaxQuestions + 1;
        p.message = QStringLiteral("%1 questions, a database holds at most %2").arg(count).arg(kMaxQuestions);
        out << p;
    }
    // Without @test-length the default is checked like a written value: a bank of 3 questions is
    // refused because the default test asks 5. The finding then says where the number came from,
    // and askedLine is normally 0.
    const int asked = bank.askedCount.value_or(kDefaultAsked);
    // A length out of range is reported only as such; comparing it with the bank's size as well
    // would give a second finding for one mistake. The `count > 0` below likewise keeps an empty
    // bank to its own finding.
    if (asked < 1 || asked > kMaxAsked) {
        Problem p;
        p.line = bank.askedLine;
        p.message = QStringLiteral("a test asks 1 to %1 questions, not %2").arg(kMaxAsked).arg(asked);
        out << p;
    } else if (count > 0 && asked > count) {
        Problem p;
        p.line = bank.askedLine;
        p.message =
            QStringLiteral("a test of %1 questions%2 needs at least %1 questions in the bank, it holds %3")
                .arg(asked)
                .arg(bank.askedCount ? QString() : QStringLiteral(" (the length used without @test-length)"))
                .arg(count);
        out << p;
    }
    // Questions past kMaxQuestions are checked as well; q counts from 0, the reported number from
    // 1.
    for (int q = 0; q < count; ++q)
        validateQuestion(bank.questions.at(q), q + 1, out);
    return out;
}

} // namespace bank
