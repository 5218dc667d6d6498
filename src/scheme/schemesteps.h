// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/walkthrough.h"
#include "scheme/schemeframe.h"

namespace coder
{
class CodingRun;
class LabSession;
} // namespace coder

// The scheme tab's walkthrough of a run: one click of "&Дальше" is one step of the eight clock
// cycles as the coder's blocks perform them. Each clock cycle repeats six steps: the register sets
// the trial bit, the expander reads it, the selection logic passes it to the shaper, the shaper
// sends the reference, the comparator weighs, the register decides. A step performs its half of the
// cycle through the session; frame() tells what the step shows and does, from the session's run
// and step alone, and the tab draws it. No widget is reached from here.
class SchemeSteps : public coder::Walkthrough
{
    Q_OBJECT
public:
    explicit SchemeSteps(coder::LabSession &session, QObject *parent = nullptr);

    // Steps taken in this run: 0 before the first click, up to 54 at the end. The sign cycle has no
    // trial-bit, expander and selection-logic steps, so 4 and 5 are skipped.
    int step() const override;
    void reset() override;
    void nextStep() override;

    SchemeFrame frame() const;

private:
    // One step on; a step that the student sees together with the next one takes that one too.
    void advance();

    std::optional<coder::Narration> narration() const;
    std::optional<coder::Narration> cycleNarration(int phase) const;
    QString registerDigits() const;
    std::optional<QString> comparatorOutput() const;
    QVector<SchemeCue> cues() const;
    QVector<SchemeCue> cycleCues(int phase) const;
    // The register's last decision is still shown as it was weighed: the next bit's step has not
    // come yet.
    bool decisionShown() const;

    coder::LabSession &m_session;
    const coder::CodingRun &m_run;
};
