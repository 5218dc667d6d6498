// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/codermodel.h"
#include "coder/codingrun.h"

#include <QString>
#include <QStringList>

// The sentences of the coding tab's walkthrough. Every function is a pure function of the coder's
// values, so that a table of samples can check each sentence without opening a window. Lists are
// lines of the narration box in order; a window sets or appends them as each step says.
namespace codingnarration
{

// "  Uотсчета=171у.е. > Uэс=128у.е." for a trial of the segment or level stage, where the
// magnitudes are weighed.
QString comparisonLine(const QString &levelText, double sample, int reference);

// Step 1.
QStringList introLines();

// Step 2: the sign phrase and the narration with the extra line for a negative sample.
QString signPhrase(const QString &levelText, double sample);
int signBit(double sample);
QStringList signLines(const QString &levelText, double sample);

// Steps 3..5. cycle = 1..3 (one less than the clock cycle's number), reference = the trial value the
// expander gave for it, digit = what the run decided.
QStringList segmentCycleLines(int cycle, const QString &levelText, double sample, int reference, int digit);

// Step 6, from the register once P1..P4 are decided.
QStringList segmentSummaryLines(const CoderModel &model);

// The segment's lower boundary in у.е. as the plot and the formula write it: 0 or the main reference.
QString lowerBoundaryText(int segment);

// Step 7.
QStringList levelStageLines(int segment, int quantStep);
// The formula line of step 7: the level bits are still 0 there.
QString formulaLine(int segment, int quantStep, const CoderModel &model);
// The formula line while the level bits are weighed: the first `tried` of a1..a4 (1..4) read as
// the digits of P5.. in the register.
QString weighingFormulaLine(int segment, int quantStep, const CoderModel &model, int tried);

// Steps 8, 10, 12, 14. cycle = 4..7 (one less than the clock cycle's number); the trial bit is
// P(cycle+1).
QStringList levelTrialLines(int cycle, const QString &levelText, double sample, int reference);
// Steps 9, 11, 13, 15: "В разряде Р5 ..." for bit = 5..8.
QString levelOutcomeLine(int bit, bool accepted);

// Step 16.
QStringList resultLines(const QString &levelText, const CoderModel &model);

} // namespace codingnarration
