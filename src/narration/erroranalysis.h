// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/codingrun.h"

#include <QString>
#include <QStringList>

// The quantisation-error explanation that ends both walkthroughs of a run.
namespace erroranalysis
{

// Errors in у.е. of a coded sample.
struct Errors {
    double coder = 0;      // E1 = Uэс - Uотсчета
    double correction = 0; // c = ±step/2, with the sign of P1
    double decoded = 0;    // D = Uэс + c, what the decoder puts out
    double codec = 0;      // E2 = D - Uотсчета
};

Errors errors(const coder::CodedSample &coded, double sample);

// True when the sample lies beyond the limiting threshold Uогр = 2048 у.е.
bool overloaded(double sample);

// The whole narration of the analysis of a coded sample. levelText is the level field's text,
// quoted verbatim.
QStringList lines(const coder::CodedSample &coded, double sample, const QString &levelText);

} // namespace erroranalysis
