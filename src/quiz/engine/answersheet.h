// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questiondb.h"

#include <array>

// The student's sheet for one test: which question is before him and the answer he chose for
// each. The test window's question number and answer buttons only show it and tell it their
// clicks; the grading and the report read the answers from here.
class AnswerSheet
{
public:
    // A fresh sheet for `count` questions (0 to questiondb::kMaxAskedCount): none answered, the
    // first before the student.
    void start(int count);
    // No test at all: nothing to answer and no question before the student.
    void clear() { start(0); }

    int count() const { return m_count; }
    // The question before the student, 1..count(); 0 when there is none.
    int current() const { return m_current; }
    // Moves to question k. A move past either end comes round to the other end: the question
    // number's arrows go round, a page step included.
    void moveTo(int k);
    void next() { moveTo(m_current + 1); }
    void previous() { moveTo(m_current - 1); }

    // The answer chosen for question k, 1..5, or 0 when none is (or k is not a question).
    int answer(int k) const;
    bool isAnswered(int k) const { return answer(k) != 0; }
    // Whether every question has an answer, so that the test may be handed in.
    bool allAnswered() const;
    // Chooses `answer` (1..5) for the question before the student; without one, nothing.
    void choose(int answer);

private:
    int m_count = 0;
    int m_current = 0;
    // Numbered like the questions, 1..count(); entry 0 is never used.
    std::array<int, questiondb::kMaxAskedCount + 1> m_answers{};
};
