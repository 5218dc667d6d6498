// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/labwork.h"

#include <QString>
#include <QStringList>

#include <array>

// The check of a student's hand calculation of a variant's level: each typed field against the
// coder model, and where it is wrong, why, in the narrations' words. A wrong code word is told at
// the first clock cycle whose decision differs, with what followed from it; a value that is wrong
// for the level but right for the student's own wrong code word (or own wrong Uэ.с.) is told as
// such, so the student sees which step of the calculation went wrong and which were carried out
// right. The values come from the run and the error analysis (erroranalysis::errors), never from a
// formula of this file's own.
namespace handcheck
{

using Typed = std::array<QString, coder::LabWork::FieldCount>;
using Verdicts = std::array<coder::LabWork::Verdict, coder::LabWork::FieldCount>;

// Numbers agree when they agree to this much: the hand calculation is made to 0,01 у.е., and a
// level as the lab takes it has at most two decimals, so every right value has too.
constexpr double kTolerance = 0.005;

// Every field checked against the coding of `level` (у.е.), as the lab codes it.
Verdicts check(double level, const Typed &typed);

// The field as the report window and the document name it: "Кодовая комбинация Р1..Р8", ...
QString fieldName(coder::LabWork::Field field);

// The check as the report window's diagnosis box tells it: for every checked field, its name and
// "верно" or "неверно", then each of its messages on a line of its own; an empty line between
// two fields.
QStringList diagnosisLines(const coder::LabWork &work);

} // namespace handcheck
