// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questiontest.h"

#include "cp1251text.h"
#include "questiondbcheck.h"
#include "questiondbreader.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <vector>

using namespace questiondb;

namespace
{

// Turns a question database into one displayed test. read() loads and checks the files,
// drawQuestions() makes every random choice, and assemble() lays out the text with no chance of
// its own, so the same database and seed give the same test. The per-slot getters read the tables
// assemble() fills, and return 0 or an empty list until m_progress reaches Assembled, which
// assemble() sets last.
QString lineAt(const QStringList &lines, qint64 index)
{
    // The range is tested on the 64-bit index before the cast to qsizetype, so a huge line number
    // cannot wrap into a valid one.
    return index >= 0 && index < lines.size() ? lines.at(qsizetype(index)) : QString();
}

} // namespace

quint32 clockSeed()
{
    // The cast keeps the low 32 bits, so the high half is folded in first.
    return quint32(QDateTime::currentMSecsSinceEpoch() ^ (QDateTime::currentMSecsSinceEpoch() >> 32));
}

QuestionTest::ReadOutcome QuestionTest::read(const QString &workDir, quint32 seed)
{
    using Status = ReadOutcome::Status;
    // Comes first, so that a refusal or an IoError below leaves no earlier test valid.
    discard();
    bank::RawDatabase db;
    readFiles(workDir, db);
    if (!db.index.present || !db.texts.present)
        return {Status::DatabaseMissing, {}};

    if (!db.length.present)
        m_askedCount = kDefaultAskedCount;
    else if (!db.length.bytes.isEmpty())
        m_askedCount = quint8(db.length.bytes.at(0));
    // An empty length file leaves m_askedCount as it was, so the progress must not claim that it
    // was read.
    if (!db.length.present || !db.length.bytes.isEmpty())
        m_progress = Progress::AskedCountRead;

    const Index index = parseIndex(db.index.bytes);
    // Set before the check, so baseCount() is current even for a refused database.
    m_baseCount = baseCountForRecords(index.records);
    // The one check that "ikmdb check" makes: a database it refuses never starts a test.
    if (const auto problem = bank::refusal(db, bank::checkDatabase(db)))
        return {Status::Refused, *problem};

    const Draw draw = drawQuestions(index, m_askedCount, seed);
    m_progress = Progress::AssemblyBegun;
    m_assembledLines.clear();
    assemble(index, draw, cp1251::splitLines(db.texts.bytes));
    return {};
}

QuestionTest::Draw QuestionTest::drawQuestions(const Index &index, int asked, quint32 seed)
{
    QRandomGenerator random(seed);
    const auto draw = [&random](int m) { return int(random.bounded(quint32(m))); };
    const int base = int(index.entries.size());
    Draw result;
    result.asked = asked;
    // Without repetition: the pool shrinks by moving its last number into the hole.
    std::vector<int> pool(size_t(base) + 1);
    for (int p = 1; p <= base; ++p)
        pool[size_t(p)] = p;
    for (int k = 1; k <= asked; ++k) {
        // Needs asked <= base, or r would reach 0. With base 5, r starts at 5; if i is 2, question
        // 2 is taken and pool[2] becomes 5, so the next draw, with r = 4, picks among 1, 5, 3, 4.
        const int r = base - k + 1;
        const int i = draw(r) + 1;
        result.question[k] = pool[size_t(i)];
        pool[size_t(i)] = pool[size_t(r)];
    }
    // A second loop, because the order of the draws decides what a seed yields: merging it with
    // the first would change the test.
    for (int k = 1; k <= asked; ++k) {
        const IndexEntry &entry = index.entries.at(result.question[k] - 1);
        result.place[k] = draw(entry.answerCount()) + 1;
    }
    return result;
}

void QuestionTest::discard()
{
    // The slot tables keep their old values; isValidSlot() hides them from here on.
    m_progress = Progress::Nothing;
    m_answers.clear();
}

void QuestionTest::assemble(const Index &index, const Draw &draw, const QStringList &lines)
{
    m_assembledLines.clear();
    m_askedCount = draw.asked;
    for (int k = 1; k <= m_askedCount; ++k) {
        m_drawnQuestion[k] = draw.question[k];
        assembleSlot(k, index.entries.at(draw.question[k] - 1), draw.place[k], lines);
    }
    m_answers.start(m_askedCount);
    m_progress = Progress::Assembled;
}

void QuestionTest::assembleSlot(int k, const IndexEntry &entry, int place, const QStringList &lines)
{
    // 64 bits: a first line near the top of the 32-bit range must not wrap.
    qint64 line = entry.firstLine;
    const qsizetype slotStart = m_assembledLines.size();

    const int textLines = entry.textLineCount();
    for (int i = 0; i < textLines; ++i)
        m_assembledLines.append(lineAt(lines, line++));

    // The correct answer, stored first, moves to `place`; the others close up around it.
    const int n = entry.answerCount();
    std::array<QStringList, kMaxAnswerCount + 1> blocks;
    int total = textLines;
    for (int j = 1; j <= n; ++j) {
        // With place 3 and four answers, stored answers 1, 2, 3, 4 are shown as 3, 1, 2, 4.
        const int shown = j == 1 ? place : (j <= place ? j - 1 : j);
        const int answerLines = entry.answerLineCount(j);
        total += answerLines;
        for (int i = 0; i < answerLines; ++i) {
            const QString prefix =
                i == 0 ? QString::number(shown) + QStringLiteral(") ") : QStringLiteral("   ");
            // `line` advances in stored order while the blocks are filled by displayed number, so
            // the text is read in one pass.
            blocks[size_t(shown)].append(prefix + lineAt(lines, line++));
        }
    }
    for (int shown = 1; shown <= n; ++shown)
        m_assembledLines.append(blocks[size_t(shown)]);
    m_assembledLines.append(QString());

    // `total` leaves out the empty line just appended, so questionLines() ends with the last
    // answer.
    m_answerCount[k] = n;
    m_correctPlace[k] = place;
    m_lineCount[k] = total;
    m_firstLine[k] = qint32(slotStart);
}

bool QuestionTest::isValidSlot(int k) const
{
    return isAssembled() && k >= 1 && k <= m_askedCount;
}

int QuestionTest::answerCount(int k) const
{
    return isValidSlot(k) ? m_answerCount[k] : 0;
}

int QuestionTest::correctAnswer(int k) const
{
    return isValidSlot(k) ? m_correctPlace[k] : 0;
}

QStringList QuestionTest::questionLines(int k) const
{
    if (!isValidSlot(k))
        return {};
    return m_assembledLines.mid(m_firstLine[k], m_lineCount[k]);
}

int QuestionTest::firstLine(int k) const
{
    return isValidSlot(k) ? m_firstLine[k] : 0;
}

int QuestionTest::lineCount(int k) const
{
    return isValidSlot(k) ? m_lineCount[k] : 0;
}

int QuestionTest::drawnQuestion(int k) const
{
    return isValidSlot(k) ? m_drawnQuestion[k] : 0;
}
