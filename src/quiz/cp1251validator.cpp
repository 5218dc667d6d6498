// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/cp1251validator.h"

#include "quiz/engine/cp1251text.h"

// Vets the whole input on each call and answers Acceptable or Invalid, never Intermediate, so a
// QLineEdit using it refuses the offending edit outright.
QValidator::State Cp1251Validator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos);
    for (const QChar c : input) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return Invalid;
    }
    return cp1251::isRepresentable(input) ? Acceptable : Invalid;
}
