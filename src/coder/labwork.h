// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>

#include <array>

namespace coder
{

// A student's lab work as the report window holds it: who did it, the variant the teacher gave,
// the hand calculation as typed, what the check found, and the conclusions. Plain data, so the
// report document, the class report's lab record and the window all take the same thing.
struct LabWork {
    // The hand calculation's fields, in the order the lab's pages ask for them.
    enum Field { CodeWord, Reference, Error, CorrectedReference, CorrectedError, FieldCount };

    struct Verdict {
        bool checked = false; // false until "Проверить" looked at the field
        bool right = false;
        QString diagnosis; // one message per fault, empty when right
    };

    QString name;
    QString group;
    int variant = 0;
    double level = 0.0; // у.е., the variant's level as the lab's entry reads it
    QString levelText;  // the level as the lab shows it
    std::array<QString, FieldCount> typed;
    std::array<Verdict, FieldCount> verdicts;
    QString conclusions;
    QDateTime date;

    int rightCount() const
    {
        int count = 0;
        for (const Verdict &verdict : verdicts)
            count += verdict.checked && verdict.right ? 1 : 0;
        return count;
    }
};

} // namespace coder
