// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/codingrun.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// Sentence pieces that both walkthroughs of a coding run say in the same words.
namespace narration
{

// Text between quotation marks: "1".
QString quoted(const QString &text);
// "1" or "0".
QString digit(int bit);

// The three stages of coding, which both walkthroughs tell first (six lines, the last empty).
QStringList stagesLines();

// |level| of the text shown in the level field, general format with up to 15 significant digits.
QString magnitudeText(const QString &levelText);
// The comparison's sign, sample against reference: ">", "=" or "<".
QString relationSign(coder::Weighing weighing);

// P5..P8 read as a binary number: the quantisation level 0..15 inside the segment.
int levelInSegment(const std::array<std::uint8_t, 8> &bits);
// The sign of the sample as the result names it: "положительный" or "отрицательный"; with
// `agreesWithPart` the form that goes with "части": "положительной" or "отрицательной".
QString signWord(bool positive, bool agreesWithPart = false);
// The sign as it goes with "эталонных сигналов": "положительных" or "отрицательных".
QString signWordOfSignals(bool positive);
// "Р5,Р6,Р7,Р8="0101" - двоичный код уровня квантования внутри сегмента (5 уровень квантования 3-го
// сегмента)." for the bits P1..P8 and their segment.
QString levelBitsSentence(const std::array<std::uint8_t, 8> &bits, int segment);
// The result of a coding run, in both walkthroughs' words: the code word obtained for the sample,
// then what P1, P2..P4 and P5..P8 say. sampleText is the sample as the line shows it, units and all.
QStringList resultLines(const QString &sampleText, const std::array<std::uint8_t, 8> &bits, int segment);

} // namespace narration
