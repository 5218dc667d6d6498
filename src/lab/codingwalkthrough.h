// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/walkthrough.h"
#include "lab/codingframe.h"

namespace coder
{
class LabSession;
} // namespace coder

// The coding tab's walkthrough of a run: the red path over the amplitude plot's search tree for
// the sign and the segment, then the zoomed plot of the segment for the level bits. One click of
// "&Дальше" is one step: the run's clock cycles are performed here, and frame() tells what the
// step shows, worked out from the session's run and step alone; the sentences come from the
// narration. The sample, the run and the step are the session's.
class CodingWalkthrough : public coder::Walkthrough
{
    Q_OBJECT
public:
    // Steps of a run: the segment stage ends at 6, the level stage runs from 7 to 15.
    static constexpr int kLevelStageStep = 7;
    static constexpr int kResultStep = 16;
    static constexpr int kErrorAnalysisStep = 17;
    static constexpr int kEndStep = 18;

    explicit CodingWalkthrough(coder::LabSession &session, QObject *parent = nullptr);

    int step() const override;
    void reset() override;
    void nextStep() override;

    // What the session's run at its coding step shows.
    CodingFrame frame() const;

private:
    std::optional<coder::Narration> narration() const;
    QVector<CodingFrame::PathMark> pathMarks() const;
    std::optional<CodingFrame::LevelPlot> levelPlot() const;
    QVector<CodingFrame::LevelMark> levelMarks() const;

    coder::LabSession &m_session;
};
