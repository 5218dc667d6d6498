#pragma once

#include "coder/walkthrough.h"
#include "scheme/schemecontrols.h"
#include "scheme/schemeframe.h"

class SchemeAnimations;
class SchemeView;

namespace coder
{
class CodingRun;
class LabSession;
} // namespace coder

// The scheme tab's walkthrough of a run: one click of "&Дальше" is one step of the eight clock
// cycles as the coder's blocks perform them. Each clock cycle repeats six steps: the register sets
// the trial bit, the expander reads it, the selection logic passes it to the shaper, the shaper
// sends the reference, the comparator weighs, the register decides. A step performs its half of the
// cycle through the session, lights its block and starts its animation; frame() tells what the
// narration box and the register display show, from the session's run and step alone.
class SchemeSteps : public coder::Walkthrough
{
    Q_OBJECT
public:
    SchemeSteps(coder::LabSession &session, SchemeView &view, SchemeAnimations &animations,
                const SchemeControls &controls, QObject *parent = nullptr);

    // Steps taken in this run: 0 before the first click, up to 54 at the end. The sign cycle has no
    // trial-bit, expander and selection-logic steps, so 4 and 5 are skipped.
    int step() const override;
    void reset() override;
    void nextStep() override;

    SchemeFrame frame() const;

private:
    // One step on; a step that the student sees together with the next one takes that one too.
    void advance();
    void storageStep();
    void signTrialStep();
    void nextBitStep();
    void expanderStep();
    void referenceStep();
    void comparatorStep();
    void decisionStep();
    void resultStep();
    void cycleStep(int phase);
    void redrawControlWires();
    void drawFrame();

    std::optional<coder::Narration> narration() const;
    std::optional<coder::Narration> cycleNarration(int phase) const;
    QString registerDigits() const;
    std::optional<QString> comparatorOutput() const;
    // The register's last decision is still shown as it was weighed: the next bit's step has not
    // come yet.
    bool decisionShown() const;

    coder::LabSession &m_session;
    const coder::CodingRun &m_run;
    SchemeView &m_view;
    SchemeAnimations &m_animations;
    SchemeControls m_c;
};
