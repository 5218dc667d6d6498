#include "questionbank.h"

#include "quiz/engine/cp1251text.h"

#include <QStringDecoder>

namespace bank
{

namespace
{

Problem syntaxError(int line, const QString &message)
{
    Problem p;
    p.line = line;
    p.message = message;
    return p;
}

bool isBlank(const QString &s)
{
    for (QChar c : s)
        if (c != u' ' && c != u'\t')
            return false;
    return true;
}

} // namespace

QString answerName(int index)
{
    return index == 0 ? QStringLiteral("answer 1 (correct)") : QStringLiteral("answer %1").arg(index + 1);
}

ParseResult parseQuestionSource(const QByteArray &utf8)
{
    ParseResult result;
    QByteArray bytes = utf8;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);

    QList<QByteArray> rawLines = bytes.split('\n');
    if (!rawLines.isEmpty() && rawLines.last().isEmpty())
        rawLines.removeLast();

    QuestionBank &bank = result.bank;
    BankQuestion current;
    bool inBlock = false;
    // -1: nothing yet, 0: question text, 1..: answer index + 1
    int currentItem = -1;
    int correctCount = 0;

    auto closeBlock = [&](int) {
        if (!inBlock)
            return;
        if (correctCount == 0)
            result.problems << syntaxError(
                current.sourceLine,
                QStringLiteral("question %1 has no correct answer (a line beginning with \"+\")")
                    .arg(bank.questions.size() + 1));
        bank.questions << current;
        current = BankQuestion();
        inBlock = false;
        currentItem = -1;
        correctCount = 0;
    };

    for (int i = 0; i < rawLines.size(); ++i) {
        const int lineNo = i + 1;
        QByteArray raw = rawLines.at(i);
        if (raw.endsWith('\r'))
            raw.chop(1);
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString line = decoder.decode(raw);
        if (decoder.hasError()) {
            result.problems << syntaxError(
                lineNo,
                QStringLiteral("the line is not UTF-8 text (save the source in UTF-8, not in Windows-1251)"));
            continue;
        }
        if (isBlank(line)) {
            closeBlock(lineNo);
            continue;
        }
        int start = 0;
        while (start < line.size() && (line.at(start) == u' ' || line.at(start) == u'\t'))
            ++start;
        const QChar marker = line.at(start);
        const QString rest = line.mid(start + 1);

        if (marker == u'#') {
            if (inBlock && rest.startsWith(u'='))
                current.notes << rest.mid(1).trimmed();
            continue;
        }
        if (marker == u'@') {
            const QStringList words = rest.simplified().split(u' ');
            if (words.value(0) != QLatin1String("test-length")) {
                result.problems << syntaxError(
                    lineNo, QStringLiteral("unknown setting \"@%1\" (the only setting is @test-length)")
                                .arg(words.value(0)));
                continue;
            }
            bool ok = false;
            const int n = words.size() == 2 ? words.at(1).toInt(&ok) : 0;
            if (!ok) {
                result.problems << syntaxError(
                    lineNo, QStringLiteral("@test-length needs one whole number, e.g. \"@test-length 10\""));
                continue;
            }
            if (bank.askedCount) {
                result.problems << syntaxError(
                    lineNo, QStringLiteral("@test-length is already set on line %1").arg(bank.askedLine));
                continue;
            }
            bank.askedCount = n;
            bank.askedLine = lineNo;
            continue;
        }

        if (marker != u'?' && marker != u'+' && marker != u'-' && marker != u'|') {
            result.problems << syntaxError(
                lineNo, QStringLiteral("a line must begin with \"?\" (question), \"+\" (correct answer), "
                                       "\"-\" (wrong answer), \"|\" (further line), \"#\" or \"@\""));
            continue;
        }

        bool noLines = false;
        QString content;
        if (rest.isEmpty()) {
            content = QString();
        } else if (rest.at(0) == u' ') {
            content = rest.mid(1);
        } else if (rest == QLatin1String("*") && (marker == u'+' || marker == u'-')) {
            noLines = true;
        } else {
            result.problems << syntaxError(
                lineNo, QStringLiteral("put a space between \"%1\" and the text").arg(marker));
            continue;
        }

        if (!inBlock) {
            inBlock = true;
            current.sourceLine = lineNo;
            current.text.sourceLine = lineNo;
        }

        if (marker == u'?') {
            if (currentItem > 0) {
                result.problems << syntaxError(
                    lineNo, QStringLiteral("question text after an answer: leave a blank line "
                                           "before the next question"));
                continue;
            }
            currentItem = 0;
            current.text.lines << content;
            current.text.sourceLines << lineNo;
        } else if (marker == u'|') {
            if (currentItem < 0) {
                result.problems << syntaxError(lineNo,
                                               QStringLiteral("\"|\" continues a question or an answer, "
                                                              "but nothing comes before it"));
                continue;
            }
            BankItem &item = currentItem == 0 ? current.text : current.answers[currentItem - 1];
            if (currentItem > 0 && item.lines.isEmpty()) {
                result.problems << syntaxError(
                    lineNo, QStringLiteral("an answer written with \"*\" has no lines to continue"));
                continue;
            }
            item.lines << content;
            item.sourceLines << lineNo;
        } else {
            BankItem item;
            item.sourceLine = lineNo;
            if (!noLines) {
                item.lines << content;
                item.sourceLines << lineNo;
            }
            if (marker == u'+') {
                if (++correctCount > 1) {
                    result.problems << syntaxError(
                        lineNo, QStringLiteral("a second correct answer: a question has exactly one \"+\""));
                    continue;
                }
                current.answers.prepend(item);
                currentItem = 1;
            } else {
                current.answers << item;
                currentItem = current.answers.size();
            }
        }
    }
    closeBlock(rawLines.size());
    return result;
}

namespace
{

QString formatItem(QChar marker, const BankItem &item)
{
    QString out;
    if (item.lines.isEmpty())
        return QString(marker) + QStringLiteral("*\n");
    for (int i = 0; i < item.lines.size(); ++i) {
        const QChar m = i == 0 ? marker : QChar(u'|');
        const QString &line = item.lines.at(i);
        out += line.isEmpty() ? QString(m) : QString(m) + u' ' + line;
        out += u'\n';
    }
    return out;
}

} // namespace

QString formatQuestionSource(const QuestionBank &bank, const QString &headerComment)
{
    QString out;
    for (const QString &line : headerComment.split(u'\n'))
        out += QStringLiteral("# ") + line + u'\n';
    if (bank.askedCount)
        out += QStringLiteral("\n@test-length %1\n").arg(*bank.askedCount);
    for (int q = 0; q < bank.questions.size(); ++q) {
        const BankQuestion &question = bank.questions.at(q);
        out += QStringLiteral("\n# %1\n").arg(q + 1);
        for (const QString &line : question.text.lines)
            out += line.isEmpty() ? QStringLiteral("?\n") : QStringLiteral("? ") + line + u'\n';
        for (int a = 0; a < question.answers.size(); ++a)
            out += formatItem(a == 0 ? QChar(u'+') : QChar(u'-'), question.answers.at(a));
    }
    return out;
}

QString unstorableCharacter(const QString &line)
{
    for (int i = 0; i < line.size(); ++i) {
        const char32_t cp = line.at(i).isHighSurrogate() && i + 1 < line.size()
                                ? QChar::surrogateToUcs4(line.at(i), line.at(i + 1))
                                : line.at(i).unicode();
        const int len = cp > 0xFFFF ? 2 : 1;
        const QString ch = line.mid(i, len);
        i += len - 1;
        const QString shown =
            QStringLiteral("U+") + QString::number(uint(cp), 16).toUpper().rightJustified(4, u'0');
        if (cp == 0x98) // what the decoder makes of the one byte Windows-1251 leaves unassigned
            return QStringLiteral("byte 0x98 (character %1 of the text) is no character of Windows-1251")
                .arg(i + 1);
        if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F))
            return QStringLiteral("control character %1 (character %2 of the text)").arg(shown).arg(i + 1);
        if (!cp1251::isRepresentable(ch))
            return QStringLiteral(
                       "\"%1\" (%2, character %3 of the text) is not in the Windows-1251 code page")
                .arg(ch, shown)
                .arg(i + 1);
    }
    return QString();
}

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

void validateItem(const BankItem &item, int question, const QString &where, bool isAnswer,
                  QList<Problem> &out)
{
    if (item.lines.size() > kMaxItemLines) {
        Problem p;
        p.question = question;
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
        const QString bad = unstorableCharacter(line);
        if (!bad.isEmpty()) {
            p.message = bad;
            out << p;
            continue;
        }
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
        p.line = bank.questions.at(kMaxQuestions).sourceLine;
        p.question = kMaxQuestions + 1;
        p.message = QStringLiteral("%1 questions, a database holds at most %2").arg(count).arg(kMaxQuestions);
        out << p;
    }
    const int asked = bank.askedCount.value_or(kDefaultAsked);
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
    for (int q = 0; q < count; ++q) {
        const BankQuestion &question = bank.questions.at(q);
        validateItem(question.text, q + 1, QStringLiteral("question text"), false, out);
        if (question.answers.size() > kMaxAnswers) {
            Problem p;
            p.question = q + 1;
            p.line = question.answers.at(kMaxAnswers).sourceLine;
            p.message = QStringLiteral("%1 answers, the test window has buttons for %2")
                            .arg(question.answers.size())
                            .arg(kMaxAnswers);
            out << p;
        }
        for (int a = 0; a < question.answers.size(); ++a)
            validateItem(question.answers.at(a), q + 1, answerName(a), true, out);
        int shown = int(question.text.lines.size());
        for (const BankItem &a : question.answers)
            shown += int(a.lines.size());
        if (shown > kQuestionAreaLines) {
            Problem p;
            p.severity = Problem::Severity::Note;
            p.question = q + 1;
            p.line = question.sourceLine;
            p.message =
                QStringLiteral("%1 lines with the answers, the question area shows %2 without scrolling")
                    .arg(shown)
                    .arg(kQuestionAreaLines);
            out << p;
        }
    }
    return out;
}

} // namespace bank
