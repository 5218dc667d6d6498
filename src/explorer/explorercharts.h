// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/quantisation.h"
#include "explorer/chartview.h"
#include "sound/coders.h"
#include "sound/companding.h"

#include <QString>

#include <vector>

class QChart;

// The explorer's four charts, each drawn from the quantisation model's data (the same the tables
// and ikmcoder print), and the texts around them.
namespace explorercharts
{

QString windowCaption();
QStringList tabCaptions();

// Every chart comes with its view, its readouts and its marks set.
// The first three for the companding law chosen: the lab's A-law or G.711's µ-law, each over the
// same range. The protection chart's `rows` hold that law's coder in their `alaw` column
// (companding::snrRows); under the curves it draws the G.712 limits as steps and, dotted, the SNR
// of `speech` (the test phrase) through each coder.
ExplorerChartView *characteristicView(QWidget *parent, sound::Law law = sound::Law::Alaw);
ExplorerChartView *errorView(QWidget *parent, sound::Law law = sound::Law::Alaw);
ExplorerChartView *snrView(const std::vector<quantisation::SnrRow> &rows, QWidget *parent,
                           sound::Law law = sound::Law::Alaw,
                           const std::vector<companding::SpeechRow> &speech = {});
ExplorerChartView *signalView(const quantisation::SignalParameters &parameters,
                              const std::vector<quantisation::SignalSample> &samples, QWidget *parent);

// A piece of sound (8 kHz) in у.е. against time, with the piece after the coder drawn over it.
ExplorerChartView *waveformView(const sound::Piece &original, const sound::Piece &coded, QWidget *parent);

// The segment numbers over the input axis: "-7" .. "-0", "0" .. "7" between the boundaries.
std::vector<ExplorerChartView::Mark> segmentMarks(sound::Law law = sound::Law::Alaw);

// The lines under the protection chart: where each quantiser meets the 26 dB requirement.
QStringList rangeLines(const std::vector<quantisation::SnrRow> &rows, sound::Law law = sound::Law::Alaw);

// The lines beside them: what the G.712 steps and the dotted curves are.
QStringList yardstickLines();

// A level in dBm0 with its sign and one decimal ("+5,9", "-45,3", "0").
QString dbm0Text(double dbm0);

} // namespace explorercharts
