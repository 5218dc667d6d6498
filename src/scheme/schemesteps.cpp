// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/schemesteps.h"

#include "coder/codingrun.h"
#include "coder/labsession.h"
#include "narration/schemenarration.h"

namespace
{

using diagram::Block;

// The six steps of a clock cycle, counted from its reference step.
enum Phase { ReferencePhase, ComparatorPhase, DecisionPhase, NextBitPhase, ExpanderPhase, SelectionPhase };

// Steps of the run after the clock cycles: the last decision presses on to the completion.
constexpr int kIntroductionStep = 1;
constexpr int kStorageStep = 2;
constexpr int kSignTrialStep = 3;
constexpr int kFirstCycleStep = 6;
constexpr int kFirstComparatorStep = 7;
constexpr int kLastCycleStep = 50;
constexpr int kCompletionStep = 51;
constexpr int kResultStep = 52;
constexpr int kErrorAnalysisStep = 53;
constexpr int kRestartStep = 54;

constexpr int phaseOf(int step)
{
    return (step - kFirstCycleStep) % 6;
}

QString digitText(int digit)
{
    return digit ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

SchemeSteps::SchemeSteps(coder::LabSession &session, QObject *parent)
    : Walkthrough(parent), m_session(session), m_run(session.run())
{
}

int SchemeSteps::step() const
{
    return m_session.schemeStep();
}

void SchemeSteps::reset()
{
    m_session.setSchemeStep(0);
    emit stepped();
}

void SchemeSteps::nextStep()
{
    advance();
    emit stepped();
    const int step = m_session.schemeStep();
    if (step == kErrorAnalysisStep)
        emit errorAnalysisRequested();
    else if (step == kRestartStep)
        emit restartRequested();
}

// "&Дальше" runs this walkthrough only while its tab is shown, and the window is disabled only
// while the table of reference signals stands over it, when no step can run; so a step taken
// together with the one before is what a click would have done.
void SchemeSteps::advance()
{
    const int step = m_session.schemeStep() + 1;
    m_session.setSchemeStep(step);
    if (step == kSignTrialStep) {
        m_session.beginCycle();
        m_session.setSchemeStep(kFirstCycleStep - 1);
        return;
    }
    if (step < kFirstCycleStep || step > kLastCycleStep)
        return;
    switch (phaseOf(step)) {
    case DecisionPhase: {
        const int k = m_run.cycle();
        m_session.decide();
        if (k == 4)
            emit segmentFound(m_run.segment());
        // The last decision is seen together with the completion.
        if (k == 8)
            m_session.setSchemeStep(kCompletionStep);
        break;
    }
    case NextBitPhase:
        // The trial bit goes into the register now; the expander reads it in the next step, so an
        // animation still under way meanwhile finds the reference of the bits before it.
        m_session.setTrialBit();
        break;
    case ExpanderPhase:
        m_session.readTrialBit();
        // Seen together with the selection logic's step.
        advance();
        break;
    default:
        break;
    }
}

SchemeFrame SchemeSteps::frame() const
{
    return {narration(), registerDigits(), comparatorOutput(), m_session.sampleText(), cues()};
}

std::optional<coder::Narration> SchemeSteps::narration() const
{
    const int step = m_session.schemeStep();
    if (step == kIntroductionStep)
        return coder::Narration{schemenarration::introduction(), {}, true};
    if (step == kStorageStep)
        return coder::Narration{schemenarration::storage(), {}, true};
    // The sign cycle's reference step goes on with what its trial said.
    // The sign trial's step counts as the two steps the sign cycle does without.
    if (step >= kSignTrialStep && step < kFirstCycleStep)
        return coder::Narration{schemenarration::signTrial(), {}};
    if (step == kFirstCycleStep)
        return coder::Narration{schemenarration::signTrial(), {}, false, true};
    if (step > kFirstCycleStep && step <= kLastCycleStep)
        return cycleNarration(phaseOf(step));
    if (step == kCompletionStep) {
        std::optional<coder::Narration> told = cycleNarration(DecisionPhase);
        told->added << schemenarration::completion();
        return told;
    }
    if (step == kResultStep)
        return coder::Narration{
            schemenarration::result(m_session.sampleText(), m_run.result().codeWord(), m_run.segment()), {}};
    return std::nullopt;
}

std::optional<coder::Narration> SchemeSteps::cycleNarration(int phase) const
{
    const int k = m_run.cycle();
    switch (phase) {
    case ReferencePhase:
        return coder::Narration{schemenarration::reference(m_run.model().ExpanderCode, m_run.reference()),
                                {}};
    case ComparatorPhase: {
        const bool magnitudeWording = k != 1 && m_run.bit(1) != 1;
        return coder::Narration{schemenarration::comparator(k, m_session.sampleText(), m_run.reference(),
                                                            m_run.trialOutcome(), magnitudeWording),
                                {}};
    }
    case DecisionPhase:
        return coder::Narration{schemenarration::decision(k, m_run.bit(k) == 0, m_run.model().RegisterBits,
                                                          m_run.segment(), m_run.reference(),
                                                          m_run.quantStep()),
                                {}};
    case NextBitPhase:
        return coder::Narration{schemenarration::nextBit(k), {}};
    default: // the expander's step, shown together with the selection logic's
        return coder::Narration{{schemenarration::expander(k, m_run.segment(), m_run.reference())}, {}};
    }
}

bool SchemeSteps::decisionShown() const
{
    return m_run.cycle() >= 1 && !m_run.cycleOpen() && m_session.schemeStep() < kCompletionStep;
}

QString SchemeSteps::registerDigits() const
{
    QString digits;
    for (int bit = 1; bit <= 8; ++bit)
        digits += digitText(m_run.bit(bit));
    if (m_run.cycle() == 0)
        digits[0] = QLatin1Char('1');
    if (decisionShown())
        digits[m_run.cycle() - 1] = QLatin1Char('1');
    return digits;
}

std::optional<QString> SchemeSteps::comparatorOutput() const
{
    const int step = m_session.schemeStep();
    if (step < kFirstComparatorStep)
        return std::nullopt;
    if (step >= kResultStep)
        return m_run.result().codeWord();
    const int k = m_run.cycle();
    if (!m_run.cycleOpen())
        return digitText(!m_run.bit(k));
    if (phaseOf(step) == ComparatorPhase)
        return digitText(!coder::decidedDigit(m_run.trialOutcome()));
    return digitText(!m_run.bit(k - 1));
}

namespace
{

SchemeCue light(diagram::Block block)
{
    return {SchemeCue::Kind::Light, block};
}

SchemeCue release(diagram::Block block)
{
    return {SchemeCue::Kind::Release, block};
}

SchemeCue animate(SchemeAnimation animation)
{
    SchemeCue cue{SchemeCue::Kind::Animate};
    cue.animation = animation;
    return cue;
}

SchemeCue cue(SchemeCue::Kind kind, int value = 0, int last = 0)
{
    SchemeCue made{kind};
    made.value = value;
    made.last = last;
    return made;
}

} // namespace

QVector<SchemeCue> SchemeSteps::cues() const
{
    using Kind = SchemeCue::Kind;
    const int step = m_session.schemeStep();
    if (step == kStorageStep)
        return {cue(Kind::ShowSample), light(Block::Storage), animate(SchemeAnimation::SampleTravel)};
    if (step >= kSignTrialStep && step < kFirstCycleStep)
        return {light(Block::Register), animate(SchemeAnimation::RegisterTravel)};
    if (step >= kFirstCycleStep && step <= kLastCycleStep)
        return cycleCues(phaseOf(step));
    if (step == kCompletionStep)
        return cycleCues(DecisionPhase) << cue(Kind::ClearMarks, 8, 8);
    if (step == kResultStep) {
        SchemeCue stop{Kind::StopAnimation};
        stop.animation = SchemeAnimation::OutputTravel;
        return {light(Block::Shaper), stop, cue(Kind::OutputToCodeWord), release(Block::Shaper)};
    }
    return {};
}

QVector<SchemeCue> SchemeSteps::cycleCues(int phase) const
{
    using Kind = SchemeCue::Kind;
    const int p1 = m_run.bit(1);
    switch (phase) {
    case ReferencePhase:
        // The sign bit as the register holds it chooses the shaper; in the sign cycle that is the
        // trial 1.
        return {light(diagram::selectedShaper(p1)), cue(Kind::SendReference, p1)};
    case ComparatorPhase:
        return {light(Block::Comparator), animate(SchemeAnimation::OutputTravel)};
    case DecisionPhase: {
        SchemeCue mark = cue(Kind::MarkDecision, m_run.cycle());
        mark.removed = m_run.bit(m_run.cycle()) == 0;
        return {light(Block::Register), mark, cue(Kind::HideReference), cue(Kind::RedrawControlWires, p1),
                release(Block::Register)};
    }
    case NextBitPhase:
        return {light(Block::Register), cue(Kind::HideOutput), cue(Kind::ClearMarks, 1, 7),
                cue(Kind::HomeRegister), animate(SchemeAnimation::RegisterTravel)};
    default: // the expander's step with the selection logic's
        return {light(Block::Expander), animate(SchemeAnimation::ExpanderOutputs),
                animate(SchemeAnimation::SelectionLogic)};
    }
}
