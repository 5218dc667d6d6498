#include "scheme/schemesteps.h"

#include "coder/codingrun.h"
#include "coder/labsession.h"
#include "narration/schemenarration.h"
#include "scheme/schemeanimations.h"
#include "scheme/schemeview.h"
#include "toolkit/canvas.h"
#include "toolkit/narrationbox.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace
{

using diagram::Block;

// The animations by their timers' numbers.
enum Animation {
    SampleTravel,
    RegisterTravel,
    ExpanderOutputs,
    SelectionLogic,
    ReferenceTravel,
    OutputTravel
};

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

SchemeSteps::SchemeSteps(coder::LabSession &session, SchemeView &view, SchemeAnimations &animations,
                         const SchemeControls &controls, QObject *parent)
    : Walkthrough(parent), m_session(session), m_run(session.run()), m_view(view), m_animations(animations),
      m_c(controls)
{
}

int SchemeSteps::step() const
{
    return m_session.schemeStep();
}

void SchemeSteps::reset()
{
    m_session.setSchemeStep(0);
    drawFrame();
    emit stepped();
}

void SchemeSteps::nextStep()
{
    advance();
    drawFrame();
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
    if (step == kStorageStep)
        storageStep();
    else if (step == kSignTrialStep)
        signTrialStep();
    else if (step >= kFirstCycleStep && step <= kLastCycleStep)
        cycleStep(phaseOf(step));
    else if (step == kResultStep)
        resultStep();
}

// From the reference step of P1 on, every bit repeats the same cycle of six step numbers.
void SchemeSteps::cycleStep(int phase)
{
    switch (phase) {
    case ReferencePhase:
        referenceStep();
        break;
    case ComparatorPhase:
        comparatorStep();
        break;
    case DecisionPhase:
        decisionStep();
        break;
    case NextBitPhase:
        nextBitStep();
        break;
    case ExpanderPhase:
        expanderStep();
        break;
    default:
        m_animations.enable(SelectionLogic);
        break;
    }
}

void SchemeSteps::drawFrame()
{
    const SchemeFrame shown = frame();
    if (shown.narration) {
        if (shown.narration->uncover)
            m_c.narration->show();
        narrationbox::tell(m_c.narration, shown.narration->lines, shown.narration->added,
                           shown.narration->continues);
    }
    m_view.showRegisterDigits(shown.registerDigits);
    if (shown.comparatorOutput)
        m_view.showComparatorOutput(*shown.comparatorOutput);
}

void SchemeSteps::storageStep()
{
    m_view.sampleValue()->setText(m_session.sampleText());
    m_view.pamCaption()->show();
    m_view.highlightBlock(Block::Storage);
    m_animations.enable(SampleTravel);
}

void SchemeSteps::signTrialStep()
{
    m_view.highlightBlock(Block::Register);
    m_session.beginCycle();
    m_session.setSchemeStep(5);
    m_animations.enable(RegisterTravel);
}

// The trial bit goes into the register now; the expander reads it in the next step.
void SchemeSteps::nextBitStep()
{
    m_view.highlightBlock(Block::Register);
    m_session.beginCycle();
    m_view.comparatorOutput()->hide();
    m_view.clearDecisionMarks(1, 7);
    m_view.homeRegisterLabels();
    m_animations.enable(RegisterTravel);
}

void SchemeSteps::expanderStep()
{
    m_view.highlightBlock(Block::Expander);
    m_animations.enable(ExpanderOutputs);
    advance();
}

void SchemeSteps::referenceStep()
{
    // The sign bit as the register holds it chooses the shaper; in the sign cycle that is the trial 1.
    const int p1 = m_run.bit(1);
    m_view.highlightBlock(diagram::selectedShaper(p1));
    m_animations.sendReference(p1);
}

void SchemeSteps::comparatorStep()
{
    m_view.highlightBlock(Block::Comparator);
    m_animations.enable(OutputTravel);
}

void SchemeSteps::decisionStep()
{
    m_view.highlightBlock(Block::Register);
    const int k = m_run.cycle();
    const bool removed = m_session.decide().digit == 0;
    m_view.markDecision(k, removed);
    if (k == 4)
        emit segmentFound(m_run.segment());
    m_view.referenceValue()->hide();
    redrawControlWires();
    m_view.releaseBlock(Block::Register);
    if (k == 8) {
        // The completion: the last bit's mark goes as the next bit's step would take it.
        m_session.setSchemeStep(kCompletionStep);
        m_view.clearDecisionMarks(8, 8);
    }
}

// Wires that the animations turned red go back to blue; the brush is still the highlight's yellow,
// so their arrowheads come out yellow.
void SchemeSteps::redrawControlWires()
{
    m_view.diagram().pen.color = diagram::SchemeColor;
    for (int i = 1; i <= 11; ++i)
        m_view.drawArrows(diagram::expanderOutputArrow(i));
    for (int i = 1; i <= 11; ++i)
        m_view.drawArrows(diagram::fesInputArrow(i, m_run.bit(1)));
}

void SchemeSteps::resultStep()
{
    m_view.highlightBlock(Block::Shaper);
    m_animations.stop(OutputTravel);
    m_view.moveOutput(diagram::CodeWordPlace);
    m_view.releaseBlock(Block::Shaper);
}

SchemeFrame SchemeSteps::frame() const
{
    return {narration(), registerDigits(), comparatorOutput()};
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
