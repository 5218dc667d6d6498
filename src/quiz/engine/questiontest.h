#pragma once

#include "questiondb.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <array>

// The test's data: the drawn questions assembled for display, the slot tables the display,
// the grading and the report read, and the student's answers.
class QuestionTest
{
public:
    // Slot tables are numbered like the test's questions, 1..24; entry 0 is never used.
    using SlotTable = std::array<qint32, questiondb::kMaxAskedCount + 1>;

    struct ReadOutcome {
        enum class Status {
            Ready,           // slots 1..AskedCount assembled
            DatabaseMissing, // the index or the text file is absent
            Refused,         // the database is unusable: problem says why
            FileError,       // a file could not be read as far as needed
        };
        Status status = Status::Ready;
        // AskedCount was read: the question selector's range follows from it.
        bool askedCountRead = false;
        // The assembly began: the question display is to be emptied.
        bool assemblyBegun = false;
        questiondb::Problem problem;
        QString fileName; // FileError: the file's path
        QString reason;   // FileError: what went wrong
    };

    // Reads the database in workDir afresh, draws AskedCount different questions and assembles
    // them with each correct answer at a random place. seed feeds every random draw.
    ReadOutcome VTRead(const QString &workDir, quint32 seed);

    // Whether slots 1..AskedCount hold a complete assembly from the last VTRead.
    bool isAssembled() const { return m_assembled; }
    // Forgets the assembly, so that nothing of an earlier test is shown for a new one.
    void discard() { m_assembled = false; }

    // Per slot k (1..AskedCount):
    int answerCount(int k) const;   // n, 1..5
    int correctAnswer(int k) const; // displayed place of the correct answer, 1..n
    QStringList questionLines(int k) const;
    bool isValidSlot(int k) const;

    quint8 AskedCount = 0;
    int BaseCount = 0;
    QStringList MemoV;
    QStringList MemoX;
    SlotTable SlotHeader{};
    SlotTable SlotLines{};
    SlotTable SlotAnswer{};
    SlotTable SlotFirstLine{};
    // The question number drawn into each slot, kept for tests and tools.
    SlotTable SlotQuestion{};

private:
    bool m_assembled = false;
};

// The clock-based seed for a test's draw.
quint32 clockSeed();
