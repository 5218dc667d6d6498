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

void setStyle(QLabel *label, bool underline, bool strikeOut)
{
    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    label->setFont(font);
}

// Steps of the run after the clock cycles: the last decision presses on to the completion.
constexpr int kFirstCycleStep = 6;
constexpr int kLastCycleStep = 50;
constexpr int kCompletionStep = 51;
constexpr int kResultStep = 52;
constexpr int kErrorAnalysisStep = 53;
constexpr int kRestartStep = 54;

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
}

void SchemeSteps::nextStep()
{
    const int step = m_session.schemeStep() + 1;
    m_session.setSchemeStep(step);
    if (step == 1)
        introductionStep();
    else if (step == 2)
        storageStep();
    else if (step == 3)
        signTrialStep();
    else if (step >= kFirstCycleStep && step <= kLastCycleStep)
        cycleStep((step - kFirstCycleStep) % 6);
    else if (step == kCompletionStep)
        completionStep();
    else if (step == kResultStep)
        resultStep();
    else if (step == kErrorAnalysisStep)
        emit errorAnalysisRequested();
    else if (step == kRestartStep)
        emit restartRequested();
}

// From the reference step of P1 on, every bit repeats the same cycle of six step numbers.
void SchemeSteps::cycleStep(int phase)
{
    switch (phase) {
    case 0:
        referenceStep();
        break;
    case 1:
        comparatorStep();
        break;
    case 2:
        decisionStep();
        break;
    case 3:
        nextBitStep();
        break;
    case 4:
        expanderStep();
        break;
    default:
        selectionLogicStep();
        break;
    }
}

// "&Дальше" runs this walkthrough only while its tab is shown, and the window is disabled only
// while the table of reference signals stands over it, when no step can run; so the next step is
// what a click would have done.
void SchemeSteps::takeNextStepToo()
{
    nextStep();
}

void SchemeSteps::setComparatorOutput(const QString &caption)
{
    QLabel *output = m_view.comparatorOutput();
    output->setText(caption);
    output->adjustSize();
}

void SchemeSteps::setRegisterDigit(int k, const QString &digit)
{
    m_view.column(k)->setText(digit);
    m_view.branch(k)->setText(digit);
}

void SchemeSteps::introductionStep()
{
    m_c.narration->show();
    narrationbox::setLines(m_c.narration, schemenarration::introduction());
}

void SchemeSteps::storageStep()
{
    m_view.sampleValue()->setText(m_session.sampleText());
    m_view.pamCaption()->show();
    m_view.highlightBlock(Block::Storage);
    m_c.narration->show();
    narrationbox::setLines(m_c.narration, schemenarration::storage());
    m_animations.enable(SampleTravel);
}

void SchemeSteps::signTrialStep()
{
    m_view.highlightBlock(Block::Register);
    m_session.beginCycle();
    narrationbox::setLines(m_c.narration, schemenarration::signTrial());
    m_session.setSchemeStep(5);
    m_animations.enable(RegisterTravel);
}

void SchemeSteps::nextBitStep()
{
    m_view.highlightBlock(Block::Register);
    // The trial bit shows in the register now; the expander reads it in the next step.
    const int k = m_run.cycle() + 1;
    const bool previousRemoved = m_run.lastCycle().digit == 0;
    m_session.beginCycle();
    m_view.comparatorOutput()->hide();
    narrationbox::setLines(m_c.narration, schemenarration::nextBit(k));
    for (int bit = 1; bit <= 7; ++bit) {
        setStyle(m_view.column(bit), false, false);
        setStyle(m_view.branch(bit), false, false);
    }
    // The comparator took the previous cycle's trial 1 off; its digits catch up now.
    if (previousRemoved)
        setRegisterDigit(k - 1, QStringLiteral("0"));
    m_view.homeRegisterLabels();
    setRegisterDigit(k, QStringLiteral("1"));
    m_animations.enable(RegisterTravel);
}

void SchemeSteps::expanderStep()
{
    m_view.highlightBlock(Block::Expander);
    narrationbox::setLines(m_c.narration,
                           {schemenarration::expander(m_run.cycle(), m_run.segment(), m_run.reference())});
    m_animations.enable(ExpanderOutputs);
    takeNextStepToo();
}

void SchemeSteps::selectionLogicStep()
{
    m_animations.enable(SelectionLogic);
}

void SchemeSteps::referenceStep()
{
    // The sign bit as the register holds it chooses the shaper; in the sign cycle that is the trial 1.
    const int p1 = m_run.bit(1);
    m_view.highlightBlock(diagram::selectedShaper(p1));
    if (m_session.schemeStep() != kFirstCycleStep)
        narrationbox::setLines(m_c.narration,
                               schemenarration::reference(m_run.model().ExpanderCode, m_run.reference()));
    m_animations.sendReference(p1);
}

void SchemeSteps::comparatorStep()
{
    const bool signCycle = m_run.cycle() == 1;
    m_view.highlightBlock(Block::Comparator);
    const coder::Weighing outcome = m_run.trialOutcome();
    setComparatorOutput(coder::decidedDigit(outcome) ? QStringLiteral("0") : QStringLiteral("1"));
    const bool magnitudeWording = !signCycle && m_run.bit(1) != 1;
    narrationbox::setLines(m_c.narration,
                           schemenarration::comparator(m_run.cycle(), m_session.sampleText(),
                                                       m_run.reference(), outcome, magnitudeWording));
    m_animations.enable(OutputTravel);
}

void SchemeSteps::decisionStep()
{
    const int k = m_run.cycle();
    m_view.highlightBlock(Block::Register);
    const bool removed = m_session.decide().digit == 0;
    setStyle(m_view.column(k), !removed, removed);
    setStyle(m_view.branch(k), !removed, removed);
    narrationbox::setLines(m_c.narration,
                           schemenarration::decision(k, removed, m_run.model().RegisterBits, m_run.segment(),
                                                     m_run.reference(), m_run.quantStep()));
    if (k == 4)
        emit segmentFound(m_run.segment());
    m_view.referenceValue()->hide();
    redrawControlWires();
    m_view.releaseBlock(Block::Register);
    if (k == 8)
        takeNextStepToo();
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

void SchemeSteps::completionStep()
{
    narrationbox::addLines(m_c.narration, {schemenarration::completion()});
    setStyle(m_view.column(8), false, false);
    setStyle(m_view.branch(8), false, false);
    if (m_run.lastCycle().digit == 0)
        setRegisterDigit(8, QStringLiteral("0"));
}

void SchemeSteps::resultStep()
{
    m_view.highlightBlock(Block::Shaper);
    const QString code = m_run.result().codeWord();
    narrationbox::setLines(m_c.narration,
                           schemenarration::result(m_session.sampleText(), code, m_run.segment()));
    m_animations.stop(OutputTravel);
    m_view.moveOutput(diagram::CodeWordPlace);
    setComparatorOutput(code);
    m_view.releaseBlock(Block::Shaper);
}
