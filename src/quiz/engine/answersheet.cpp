// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answersheet.h"

#include <algorithm>

// Keeps one test's current question and answers in a fixed array indexed from 1. The count set by
// start() bounds every later move and lookup, so start() has to come before them.
void AnswerSheet::start(int count)
{
    m_count = std::clamp(count, 0, questiondb::kMaxAskedCount);
    m_current = m_count > 0 ? 1 : 0;
    m_answers.fill(0);
}

void AnswerSheet::moveTo(int k)
{
    if (m_count == 0)
        return;
    if (k > m_count)
        m_current = 1;
    else if (k < 1)
        m_current = m_count;
    else
        m_current = k;
}

int AnswerSheet::answer(int k) const
{
    return k >= 1 && k <= m_count ? m_answers[size_t(k)] : 0;
}

bool AnswerSheet::allAnswered() const
{
    // With a count of 0 the loop never runs, so an empty sheet counts as fully answered.
    for (int k = 1; k <= m_count; ++k)
        if (m_answers[size_t(k)] == 0)
            return false;
    return true;
}

void AnswerSheet::choose(int answer)
{
    if (m_current >= 1 && answer >= 1 && answer <= questiondb::kMaxAnswerCount)
        m_answers[size_t(m_current)] = answer;
}
