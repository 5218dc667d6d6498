// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionbank.h"

#include <QStringDecoder>

// The source syntax of the question bank, read and written.

namespace bank
{

namespace
{

// Turns the text source of a question bank into a QuestionBank and writes a bank out in the same
// syntax. parseQuestionSource() runs a SourceParser, which sorts each line by its marker and
// builds up one question in m_current until closeBlock() moves it to the result. Mistakes are
// collected as problems and parsing goes on, so one run can report several. formatQuestionSource()
// puts a blank line before each question, which is what ends the previous one when the text is
// read again.
bool isBlank(const QString &s)
{
    for (QChar c : s)
        if (c != u' ' && c != u'\t')
            return false;
    return true;
}

// Reads a source line by line into questions; a blank line closes the question being read.
class SourceParser
{
public:
    ParseResult parse(const QByteArray &utf8);

private:
    void parseLine(int lineNo, const QString &line);
    void parseSetting(int lineNo, const QString &rest);
    void parseItemLine(int lineNo, QChar marker, const QString &rest);
    void addQuestionText(int lineNo, const QString &content);
    void continueItem(int lineNo, const QString &content);
    void addAnswer(int lineNo, QChar marker, const QString &content, bool noLines);
    void closeBlock();
    void error(int line, const QString &message);

    ParseResult m_result;
    // The question being read; it is not in the bank until closeBlock() appends it.
    BankQuestion m_current;
    bool m_inBlock = false;
    // -1: nothing yet, 0: question text, 1..: answer index + 1
    int m_currentItem = -1;
    // Counts each "+" of the block, including those refused as a second correct answer.
    int m_correctCount = 0;
};

ParseResult SourceParser::parse(const QByteArray &utf8)
{
    QByteArray bytes = utf8;
    // The byte order mark is dropped so that the first line begins with its marker.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QList<QByteArray> rawLines = bytes.split('\n');
    // A final line break leaves an empty piece behind it: "a\nb\n" splits into three. Dropping it
    // keeps the line count true, and makes empty input have no lines.
    if (!rawLines.isEmpty() && rawLines.last().isEmpty())
        rawLines.removeLast();

    for (int i = 0; i < rawLines.size(); ++i) {
        QByteArray raw = rawLines.at(i);
        if (raw.endsWith('\r'))
            raw.chop(1);
        // A new decoder for each line, so that bad bytes in one line do not affect the next. The
        // result must become a QString before hasError() is asked, since that conversion does the
        // decoding.
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString line = decoder.decode(raw);
        if (decoder.hasError()) {
            error(i + 1, QStringLiteral(
                             "the line is not UTF-8 text (save the source in UTF-8, not in Windows-1251)"));
            continue;
        }
        parseLine(i + 1, line);
    }
    // The last question needs no blank line after it.
    closeBlock();
    return m_result;
}

void SourceParser::parseLine(int lineNo, const QString &line)
{
    // Past this test the line has at least one character that is not blank, so reading the marker
    // below cannot run off the end.
    if (isBlank(line)) {
        closeBlock();
        return;
    }
    int start = 0;
    while (start < line.size() && (line.at(start) == u' ' || line.at(start) == u'\t'))
        ++start;
    const QChar marker = line.at(start);
    const QString rest = line.mid(start + 1);

    // A comment does not close the question. Inside one, "#=" keeps its text as a note; other
    // comments are dropped.
    if (marker == u'#') {
        if (m_inBlock && rest.startsWith(u'='))
            m_current.notes << rest.mid(1).trimmed();
    } else if (marker == u'@') {
        parseSetting(lineNo, rest);
    } else if (marker != u'?' && marker != u'+' && marker != u'-' && marker != u'|') {
        error(lineNo, QStringLiteral("a line must begin with \"?\" (question), \"+\" (correct answer), "
                                     "\"-\" (wrong answer), \"|\" (further line), \"#\" or \"@\""));
    } else {
        parseItemLine(lineNo, marker, rest);
    }
}

void SourceParser::parseSetting(int lineNo, const QString &rest)
{
    // Runs of spaces and tabs shrink to one space, so the split gives no empty words between the
    // name and the number.
    const QStringList words = rest.simplified().split(u' ');
    if (words.value(0) != QLatin1String("test-length")) {
        error(
            lineNo,
            QStringLiteral("unknown setting \"@%1\" (the only setting is @test-length)").arg(words.value(0)));
        return;
    }
    bool ok = false;
    // A missing or extra word leaves ok false and so gets the same message as text that is not a
    // number. The range is not tested here.
    const int n = words.size() == 2 ? words.at(1).toInt(&ok) : 0;
    if (!ok) {
        error(lineNo, QStringLiteral("@test-length needs one whole number, e.g. \"@test-length 10\""));
        return;
    }
    QuestionBank &bank = m_result.bank;
    // The first setting is kept, and the message points to its line.
    if (bank.askedCount) {
        error(lineNo, QStringLiteral("@test-length is already set on line %1").arg(bank.askedLine));
        return;
    }
    bank.askedCount = n;
    bank.askedLine = lineNo;
}

// A line of a question or an answer: its marker, then one space and the text as it stands, or
// nothing (an empty line), or "*" for an answer of no lines.
void SourceParser::parseItemLine(int lineNo, QChar marker, const QString &rest)
{
    bool noLines = false;
    QString content;
    if (rest.isEmpty()) {
        content = QString();
    } else if (rest.at(0) == u' ') {
        // Only one space is removed, so further ones belong to the text: "+  x" gives " x".
        content = rest.mid(1);
    } else if (rest == QLatin1String("*") && (marker == u'+' || marker == u'-')) {
        // Differs from a bare "+", which gives an answer of one empty line.
        noLines = true;
    } else {
        error(lineNo, QStringLiteral("put a space between \"%1\" and the text").arg(marker));
        return;
    }

    // Opened before the line is handled, so that an error raised below already names this
    // question. Lines refused above do not open one.
    if (!m_inBlock) {
        m_inBlock = true;
        m_current.sourceLine = lineNo;
        m_current.text.sourceLine = lineNo;
    }
    if (marker == u'?')
        addQuestionText(lineNo, content);
    else if (marker == u'|')
        continueItem(lineNo, content);
    else
        addAnswer(lineNo, marker, content, noLines);
}

void SourceParser::addQuestionText(int lineNo, const QString &content)
{
    // Question text may take several "?" lines, but only until the first answer.
    if (m_currentItem > 0) {
        error(lineNo, QStringLiteral("question text after an answer: leave a blank line "
                                     "before the next question"));
        return;
    }
    m_currentItem = 0;
    m_current.text.lines << content;
    m_current.text.sourceLines << lineNo;
}

void SourceParser::continueItem(int lineNo, const QString &content)
{
    if (m_currentItem < 0) {
        error(lineNo, QStringLiteral("\"|\" continues a question or an answer, but nothing comes before it"));
        return;
    }
    // m_currentItem is one more than the answer's index: 2 means answers[1]. The test for a
    // negative value above keeps this index valid.
    BankItem &item = m_currentItem == 0 ? m_current.text : m_current.answers[m_currentItem - 1];
    if (m_currentItem > 0 && item.lines.isEmpty()) {
        error(lineNo, QStringLiteral("an answer written with \"*\" has no lines to continue"));
        return;
    }
    item.lines << content;
    item.sourceLines << lineNo;
}

// The correct answer goes first, however late in the block it stands.
void SourceParser::addAnswer(int lineNo, QChar marker, const QString &content, bool noLines)
{
    BankItem item;
    item.sourceLine = lineNo;
    if (!noLines) {
        item.lines << content;
        item.sourceLines << lineNo;
    }
    if (marker == u'+') {
        if (++m_correctCount > 1) {
            error(lineNo, QStringLiteral("a second correct answer: a question has exactly one \"+\""));
            return;
        }
        // Earlier wrong answers move back by one. After "- a", "- b", "+ c" the answers are c, a,
        // b, and m_currentItem is 1 so that a following "|" extends c.
        m_current.answers.prepend(item);
        m_currentItem = 1;
    } else {
        m_current.answers << item;
        m_currentItem = int(m_current.answers.size());
    }
}

void SourceParser::closeBlock()
{
    if (!m_inBlock)
        return;
    QuestionBank &bank = m_result.bank;
    // Reported before the question is appended and the state reset, because error() works out the
    // question number from both. The question is added even so, which keeps the numbers of later
    // ones right.
    if (m_correctCount == 0)
        error(m_current.sourceLine, QStringLiteral("no correct answer (a line beginning with \"+\")"));
    bank.questions << m_current;
    m_current = BankQuestion();
    m_inBlock = false;
    m_currentItem = -1;
    m_correctCount = 0;
}

// An error inside a question names the question, as every later check does; a line between
// questions (a setting, a stray line) belongs to none.
void SourceParser::error(int line, const QString &message)
{
    Problem p;
    p.line = line;
    // The open question is not in the list yet: with 2 finished, the error belongs to question 3.
    if (m_inBlock)
        p.question = int(m_result.bank.questions.size()) + 1;
    p.message = message;
    m_result.problems << p;
}

} // namespace

ParseResult parseQuestionSource(const QByteArray &utf8)
{
    return SourceParser().parse(utf8);
}

namespace
{

// The reverse of parseItemLine(): an item without lines becomes the marker with "*", and an empty
// line becomes a bare marker with no space after it.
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
        // Relies on the correct answer being first in the bank, where addAnswer() puts it; the
        // position alone decides which answer gets "+".
        for (int a = 0; a < question.answers.size(); ++a)
            out += formatItem(a == 0 ? QChar(u'+') : QChar(u'-'), question.answers.at(a));
    }
    return out;
}

} // namespace bank
