// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/codingrun.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// Texts of the scheme tab's walkthrough, built from plain values so that a
// table of samples can check every sentence without a window.
namespace schemenarration
{

QStringList introduction();
QStringList storage();
// The sign trial: both lines replace the narration.
QStringList signTrial();

// "  Во втором" .. "  В восьмом" for bit k = 2..8.
QString ordinalPhrase(int k);
QStringList nextBit(int k);

QString expander(int k, int segment, int reference);

// h: H1..H11 of the expander; reference: the summed reference signal, signed.
QStringList reference(const std::array<std::uint8_t, 11> &h, int reference);

// sampleText: the level as shown in the level field; outcome: the comparator's (coder::weigh);
// magnitudeWording: the "absolute values" form used for a negative sample once its sign is known.
QStringList comparator(int k, const QString &sampleText, int reference, coder::Weighing outcome,
                       bool magnitudeWording);

// bits: P1..P8 after the decision on bit k.
QStringList decision(int k, bool removed, const std::array<std::uint8_t, 8> &bits, int segment, int reference,
                     int quantStep);

QString completion();

// codeWord: P1..P8 as eight characters "0"/"1".
QStringList result(const QString &sampleText, const QString &codeWord, int segment);

} // namespace schemenarration
