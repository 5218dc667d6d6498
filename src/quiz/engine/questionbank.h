// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The question bank as a teacher writes it: a plain UTF-8 source with one block
// per question. `ikmdb` compiles it into the three database files the test
// window reads, and turns a database back into this form for editing.
//
// Source syntax (one item per line; leading blanks before the marker are free):
//   # comment               ignored; "#=" notes inside a block travel with it
//   @test-length N          questions asked in one test (1..24)
//   ? text                  a line of the question text (0..7 lines)
//   + text                  first line of the correct answer (exactly one)
//   - text                  first line of a wrong answer (0..4 of them)
//   | text                  a further line of the item above it
//   +*  -*                  an answer of no lines at all
// A marker alone stands for an empty line. After the marker and its one space
// the rest of the line is taken as it stands, blanks included. Blank lines
// separate the questions.

#include "quiz/engine/questiondb.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace bank
{

// Capacities of the database and of the test window that reads it.
constexpr int kMaxQuestions = questiondb::kMaxQuestionCount;
constexpr int kMaxAsked = questiondb::kMaxAskedCount;
constexpr int kMaxAnswers = questiondb::kMaxAnswerCount;
constexpr int kMaxItemLines = questiondb::kMaxFieldLines;
constexpr int kDefaultAsked = questiondb::kDefaultAskedCount;

struct BankItem {
    QStringList lines;
    QList<int> sourceLines; // 1-based line of each text line in the source, 0 when unknown
    int sourceLine = 0;     // line where the item starts
};

struct BankQuestion {
    BankItem text;
    QList<BankItem> answers; // answers[0] is the correct one
    QStringList notes;       // "#=" comment lines of the block, without the "#="
    int sourceLine = 0;      // first line of the block
};

struct QuestionBank {
    std::optional<int> askedCount; // absent: no "N_Vopr.IKM" is written
    int askedLine = 0;
    QList<BankQuestion> questions;
};

// One finding about a bank or a database. `question` counts from 1 (0: the
// whole bank); `line` is a 1-based line of the file named by the caller.
struct Problem {
    enum class Severity { Error, Note };
    Severity severity = Severity::Error;
    int question = 0;
    int line = 0;
    QString where; // "answer 2", "question text", ...
    QString message;
    // The same in Russian, whole with its question and line, for the test window that refuses the
    // database with it; set for the errors of a database only.
    QString reason;
};

struct ParseResult {
    QuestionBank bank;
    QList<Problem> problems; // syntax errors; nothing is built while there are any
};

ParseResult parseQuestionSource(const QByteArray &utf8);

// Writes a bank in the source syntax. A bank parsed back from this text is the
// same bank, line for line.
QString formatQuestionSource(const QuestionBank &bank, const QString &headerComment);

// Every limit of the database and the test window, checked on a parsed source.
QList<Problem> validateBank(const QuestionBank &bank);

// Characters outside what the database can store or the window can show: not
// in Windows-1251, or a control character. Empty when the line is fine; `reason`, when given,
// receives the same in Russian.
QString unstorableCharacter(const QString &line, QString *reason = nullptr);

// Width of a line in the question area's font, in pixels, and the width that
// area gives a line before it wraps.
int questionLineWidth(const QString &line);
int questionAreaWidth();
// Lines the question area shows without scrolling; a longer question gets a
// scroll bar, which also narrows the lines.
constexpr int kQuestionAreaLines = 14;

// Prefixes the test puts before answer lines: "1) ".."5) " on the first line,
// three spaces on the others. Returns the widest of those that apply.
int widestAnswerPrefix(bool firstLine);

QString answerName(int index); // "correct answer", "wrong answer 2", ...

} // namespace bank
