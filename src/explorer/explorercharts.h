// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/quantisation.h"
#include "explorer/chartview.h"
#include "sound/coders.h"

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
ExplorerChartView *characteristicView(QWidget *parent);
ExplorerChartView *errorView(QWidget *parent);
ExplorerChartView *snrView(const std::vector<quantisation::SnrRow> &rows, QWidget *parent);
ExplorerChartView *signalView(const quantisation::SignalParameters &parameters,
                              const std::vector<quantisation::SignalSample> &samples, QWidget *parent);

// A piece of sound (8 kHz) in у.е. against time, with the piece after the coder drawn over it.
ExplorerChartView *waveformView(const sound::Piece &original, const sound::Piece &coded, QWidget *parent);

// The segment numbers over the input axis: "-7" .. "-0", "0" .. "7" between the boundaries.
std::vector<ExplorerChartView::Mark> segmentMarks();

// The lines under the protection chart: where each quantiser meets the 26 dB requirement.
QStringList rangeLines(const std::vector<quantisation::SnrRow> &rows);

// A level in dBm0 with its sign and one decimal ("+5,9", "-45,3", "0").
QString dbm0Text(double dbm0);

} // namespace explorercharts
