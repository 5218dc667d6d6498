// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "coder/variants.h"

#include <algorithm>

namespace variants
{

const QList<Variant> &builtIn()
{
    // Written out, not worked out at each start: the table is what the README prints and what a
    // teacher's key of answers was made from, so it must not move when the code around it does.
    static const QList<Variant> table{
        {1, 187.4},   {2, -37.5},   {3, 600.3}, {4, -12.8},    {5, 1100.4},  {6, -70.2},
        {7, 18.6},    {8, -450.7},  {9, 512},   {10, -1900.6}, {11, 5.25},   {12, -230.4},
        {13, 59.3},   {14, -700.9}, {15, 0},    {16, -29.4},   {17, 300.5},  {18, -1300.2},
        {19, 110.75}, {20, -2300},  {21, 14.2}, {22, -96},     {23, 400.8},  {24, -3.7},
        {25, 2100},   {26, -900.2}, {27, 44.9}, {28, -150.3},  {29, 1700.5}, {30, -21.5},
    };
    return table;
}

QList<Variant> inUse(const QList<Variant> &department)
{
    if (department.isEmpty())
        return builtIn();
    QList<Variant> sorted = department;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Variant &a, const Variant &b) { return a.number < b.number; });
    return sorted;
}

const Variant *find(const QList<Variant> &list, int number)
{
    const auto found =
        std::find_if(list.cbegin(), list.cend(), [number](const Variant &v) { return v.number == number; });
    return found == list.cend() ? nullptr : &*found;
}

} // namespace variants
