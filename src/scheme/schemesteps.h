#pragma once

#include "coder/walkthrough.h"
#include "scheme/schemecontrols.h"

class QString;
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
// sends the reference, the comparator weighs, the register decides. The run performs the cycle;
// this tells and shows it. The sample, the code word and the step are the session's.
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

private:
    void introductionStep();
    void storageStep();
    void signTrialStep();
    void nextBitStep();
    void expanderStep();
    void selectionLogicStep();
    void referenceStep();
    void comparatorStep();
    void decisionStep();
    void completionStep();
    void resultStep();
    void cycleStep(int phase);
    // Takes the next step at once from inside a step, so the student sees two steps as one.
    void takeNextStepToo();
    void setComparatorOutput(const QString &caption);
    void setRegisterDigit(int k, const QString &digit);
    void redrawControlWires();

    coder::LabSession &m_session;
    const coder::CodingRun &m_run;
    SchemeView &m_view;
    SchemeAnimations &m_animations;
    SchemeControls m_c;
};
