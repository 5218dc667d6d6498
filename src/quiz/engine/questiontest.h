// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "answersheet.h"
#include "questiondb.h"

#include <QString>
#include <QStringList>

#include <array>

// The test's data: the drawn questions assembled for display, the slot tables the display,
// the grading and the report read, and the student's answer sheet.
class QuestionTest
{
public:
    // Slot tables are numbered like the test's questions, 1..24; entry 0 is never used.
    using SlotTable = std::array<qint32, questiondb::kMaxAskedCount + 1>;

    struct ReadOutcome {
        enum class Status {
            Ready,           // slots 1..askedCount() assembled
            DatabaseMissing, // the index or the text file is absent
            Refused,         // the database has an error: problem says which file and why
        };
        Status status = Status::Ready;
        questiondb::Problem problem;
    };

    // How far the last read came. A file fault can stop it at any point, and what the window
    // shows follows the point reached.
    enum class Progress {
        Nothing,
        AskedCountRead, // askedCount() holds the test's length
        AssemblyBegun,  // the questions are drawn and the assembly of their texts has begun
        Assembled,      // slots 1..askedCount() hold a complete assembly
    };

    // The random part of a test: the number of slots, for every slot the question drawn
    // (1..baseCount(), no two alike) and the displayed place of its correct answer (1..its answers).
    struct Draw {
        int asked = 0;
        SlotTable question{};
        SlotTable place{};
    };

    // Reads the database in workDir afresh, draws askedCount() different questions and assembles
    // them with each correct answer at a random place. seed feeds every random draw. A database
    // that "ikmdb check" refuses is refused with the first of its errors, in Russian; a file that
    // cannot be read at all (no regular file, too large, unreadable) throws IoError.
    ReadOutcome read(const QString &workDir, quint32 seed);

    // The draw for `asked` questions from a checked index: first every slot's question, then
    // every slot's correct place.
    static Draw drawQuestions(const questiondb::Index &index, int asked, quint32 seed);

    // Lays out the drawn questions from the text lines into assembledLines() and the slot tables:
    // the question's text lines, then its answers numbered in displayed order, then an empty line.
    // Lines beyond the text read as empty. No file and no chance here. The answer sheet starts
    // afresh for the draw's questions.
    void assemble(const questiondb::Index &index, const Draw &draw, const QStringList &lines);

    Progress progress() const { return m_progress; }
    // Whether slots 1..askedCount() hold a complete assembly from the last read().
    bool isAssembled() const { return m_progress == Progress::Assembled; }
    // Forgets the assembly and its answers, so that nothing of an earlier test is shown for a new one.
    void discard();

    // Per slot k (1..askedCount()):
    int answerCount(int k) const;   // n, 1..5
    int correctAnswer(int k) const; // displayed place of the correct answer, 1..n
    QStringList questionLines(int k) const;
    int firstLine(int k) const;     // where questionLines() start in assembledLines()
    int lineCount(int k) const;     // the size of questionLines()
    int drawnQuestion(int k) const; // the question drawn into the slot, 1..baseCount()
    bool isValidSlot(int k) const;

    // The test's length as the last read() found it (progress() AskedCountRead or further), or as
    // the last assembly laid out.
    int askedCount() const { return m_askedCount; }
    // The questions the index holds, as the last read() counted them.
    int baseCount() const { return m_baseCount; }

    // The questions assembled one after the other, each followed by an empty line; slot k's
    // questionLines() are lineCount(k) of them from firstLine(k).
    const QStringList &assembledLines() const { return m_assembledLines; }

    // The student's answers to the assembled test, and the question before him.
    AnswerSheet &answers() { return m_answers; }
    const AnswerSheet &answers() const { return m_answers; }

private:
    void assembleSlot(int k, const questiondb::IndexEntry &entry, int place, const QStringList &lines);

    Progress m_progress = Progress::Nothing;
    int m_askedCount = 0;
    int m_baseCount = 0;
    QStringList m_assembledLines;
    SlotTable m_firstLine{};
    SlotTable m_lineCount{};
    SlotTable m_drawnQuestion{};
    // Per slot: the number of its answers, and the displayed place of the correct one.
    SlotTable m_answerCount{};
    SlotTable m_correctPlace{};
    AnswerSheet m_answers;
};

// The clock-based seed for a test's draw.
quint32 clockSeed();
