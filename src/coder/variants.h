// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

// The teacher's variants of the preliminary calculation: each student is handed a number, as on
// paper, and the number stands for a sample level to code by hand. A department lists its own in
// ikm30.ini ([variants]); without them the built-in table below is used.
namespace variants
{

struct Variant {
    int number = 0;     // 1..kHighestNumber, what the teacher hands out
    double level = 0.0; // у.е., as the lab's entry takes it (two decimals at most)

    friend bool operator==(const Variant &a, const Variant &b)
    {
        return a.number == b.number && a.level == b.level;
    }
};

// A variant's number is what fits on the board and in the spin box: 1..99.
constexpr int kHighestNumber = 99;

// Thirty variants chosen once from the coder model, so that one class meets everything the coder
// does: both signs, every segment 0..7 in both halves (P5 = 0 and P5 = 1), levels exactly on a
// decision threshold (512, -96), zero, and the overload beyond 2048 у.е. on both sides; no two give
// the same code word, and neighbours differ in sign and segment. Numbered 1..30.
const QList<Variant> &builtIn();

// The variants in use: the department's when its settings list any, the built-in ones otherwise.
// Sorted by number.
QList<Variant> inUse(const QList<Variant> &department);

// The variant of that number in the list, or nullptr.
const Variant *find(const QList<Variant> &list, int number);

} // namespace variants
