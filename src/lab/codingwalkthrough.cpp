/*
 * Plays one coding run as a series of steps, one per click, each drawn and narrated as it happens.
 * The step, the sample text and the code word live in the session and the clock cycles in its
 * CodingRun; nextStep() counts and dispatches. Steps 2..5 perform one cycle each along the red
 * path, and step 7 swaps in the zoomed plot, where a level bit takes two clicks. The steps must
 * run in order, as each draws from where the last one left the run.
 */
#include "lab/codingwalkthrough.h"

#include "coder/codingrun.h"
#include "coder/labsession.h"
#include "coder/plotrows.h"
#include "lab/codingdraw.h"
#include "narration/codingnarration.h"
#include "narration/sentences.h"
#include "toolkit/canvas.h"
#include "toolkit/narrationbox.h"
#include "toolkit/picturebox.h"

#include <QFrame>
#include <QPlainTextEdit>

namespace
{

// The plot's column of the node where clock cycle 1..5 starts: one column of 40 pixels per cycle.
constexpr int nodeColumn(int cycle)
{
    return 40 * cycle;
}

} // namespace

// The session must outlive this object and keep the same CodingRun, as both are held by reference;
// a new run restarts that CodingRun through start().
CodingWalkthrough::CodingWalkthrough(coder::LabSession &session, const Controls &controls, QObject *parent)
    : QObject(parent), m_session(session), m_run(session.run()), m_c(controls)
{
}

int CodingWalkthrough::step() const
{
    return m_session.codingStep();
}

void CodingWalkthrough::reset()
{
    m_session.setCodingStep(0);
}

void CodingWalkthrough::nextStep()
{
    const int step = m_session.codingStep() + 1;
    // Stored before the dispatch, because step 18 emits restartRequested and the window's handler
    // sets the step back to 0 within that call; storing it afterwards would leave 18.
    m_session.setCodingStep(step);
    switch (step) {
    case 1:
        introduce();
        break;
    case 2:
        decideSign();
        break;
    case 3:
    case 4:
    case 5:
        decideSegmentBit();
        break;
    case 6:
        finishSegmentStage();
        break;
    case 7:
        startLevelStage();
        break;
    // Even steps try a bit and odd ones settle it: 8 and 9 for P5, up to 14 and 15 for P8.
    case 8:
    case 10:
    case 12:
    case 14:
        tryLevelBit();
        break;
    case 9:
    case 11:
    case 13:
    case 15:
        settleLevelBit();
        break;
    case 16:
        tellResult();
        break;
    case 17:
        emit errorAnalysisRequested();
        break;
    default: // 18, the end of the run; a new run sets the step back to 0
        finish();
        break;
    }
}

// Step 1.
void CodingWalkthrough::introduce()
{
    m_c.narration->show();
    m_c.narration->clear();
    narrationbox::addLines(m_c.narration, codingnarration::introLines());
}

// Step 2, clock cycle 1: the sign.
void CodingWalkthrough::decideSign()
{
    const int p1 = m_run.step().digit;
    narrationbox::setLines(m_c.narration, codingnarration::signLines(m_session.sampleText(), m_run.sample()));

    Canvas &canvas = m_c.plot->canvas();
    codingdraw::setTextStyle(canvas, codingdraw::kRed);
    if (p1)
        canvas.textOut(50, 194, QStringLiteral("1"));
    else
        canvas.textOut(50, 215, QStringLiteral("0"));
    canvas.moveTo(nodeColumn(1), plotrows::kZeroRow);

    m_session.startCodeWord(p1);
}

// Steps 3..5, clock cycles 2..4: one segment bit P2, P3 or P4 by weighing.
void CodingWalkthrough::decideSegmentBit()
{
    Canvas &canvas = m_c.plot->canvas();
    // The path stands at the node of the previous cycle's trial, whatever that trial decided.
    canvas.moveTo(nodeColumn(m_run.cycle()), plotrows::referenceRow(m_run.lastCycle().trialReference));

    // beginCycle() advances the count, so cycle() read after it is the number of the bit on trial.
    // On step 3 that is 2, for P2, and the line runs from x = 40 to x = 80.
    const int trial = m_run.beginCycle();
    const int bit = m_run.cycle();
    const int row = plotrows::referenceRow(trial);
    canvas.pen = {codingdraw::kRed, 2, false};
    canvas.lineTo(nodeColumn(bit), row);

    narrationbox::setLines(m_c.narration, codingnarration::segmentCycleLines(bit - 1, m_session.sampleText(),
                                                                             m_run.sample(), trial));
    const int d = m_run.decide().digit;

    codingdraw::setTextStyle(canvas, codingdraw::kRed);
    // For P2 the cycle passed is 1, which gives x = 81. On the positive half a 1 then goes 21
    // pixels above the trial's row and a 0 goes 9 below it.
    const QPoint at = codingdraw::segmentDigitPos(bit - 1, row, m_run.bit(1), d);
    canvas.textOut(at.x(), at.y(), narration::digit(d));

    m_session.setCodeDigit(bit, d);
}

// Step 6: the segment is known.
void CodingWalkthrough::finishSegmentStage()
{
    const CoderModel &m = m_run.model();
    narrationbox::setLines(m_c.narration, codingnarration::segmentSummaryLines(m));

    Canvas &canvas = m_c.plot->canvas();
    // The path so far ends at P4's trial node, x = 160. The last stretch, to x = 200, shows what
    // that trial decided.
    canvas.moveTo(nodeColumn(4), plotrows::referenceRow(m_run.lastCycle().trialReference));
    const int endRow = plotrows::referenceRow(m_run.reference());
    canvas.pen = {codingdraw::kRed, 2, false};
    canvas.lineTo(nodeColumn(5), endRow);

    codingdraw::setTextStyle(canvas, codingdraw::kRed);
    const QPoint at = codingdraw::segmentCodePos(m_run.segment(), m_run.bit(1), endRow);
    canvas.textOut(at.x(), at.y(), coder::codeWordText(m.RegisterBits).left(4));

    emit segmentFound(m_run.segment());
}

// Step 7: the zoomed plot of the segment.
void CodingWalkthrough::startLevelStage()
{
    const int segment = m_run.segment();
    const int quantStep = m_run.quantStep();
    narrationbox::setLines(m_c.narration, codingnarration::levelStageLines(segment, quantStep));

    // The window's leaveLevelStage() swaps the panels back only while this flag is set.
    m_session.setLevelStageShown(true);
    m_c.plotPanel->hide();
    m_c.levelPanel->show();

    const int offset = codingdraw::sampleOffset(m_run.sample(), segment, quantStep);
    codingdraw::drawLevelPlot(m_c.levelPlot->canvas(), segment, offset,
                              narration::magnitudeText(m_session.sampleText()),
                              codingnarration::formulaLine(segment, quantStep, m_run.model()));
}

// Steps 8, 10, 12, 14, clock cycles 5..8: the trial of one level bit.
void CodingWalkthrough::tryLevelBit()
{
    Canvas &canvas = m_c.levelPlot->canvas();
    const int cycle = m_run.cycle(); // the narration's count: one less than the clock cycle
    const int segment = m_run.segment();
    const int quantStep = m_run.quantStep();
    // weighingBar() takes the count from before beginCycle(): 4 for P5, so its bar starts at x =
    // 41. The sample line is drawn after the bar, which may cover it.
    codingdraw::drawBar(canvas, codingdraw::weighingBar(cycle, m_run.model()), codingdraw::kTeal);
    codingdraw::drawSampleLine(canvas, codingdraw::sampleOffset(m_run.sample(), segment, quantStep));

    const int trial = m_run.beginCycle();
    const int bit = m_run.cycle();

    narrationbox::setLines(m_c.narration, codingnarration::levelTrialLines(cycle, m_session.sampleText(),
                                                                           m_run.sample(), trial));
    // The field shows the 1 on trial until settleLevelBit() confirms it or puts a 0 there.
    m_session.setCodeDigit(bit, 1);
    codingdraw::writeFormula(
        canvas, codingnarration::weighingFormulaLine(segment, quantStep, m_run.model(), bit - 4), true);
    // Decided now but told on the next click: settleLevelBit() reads the outcome from lastCycle()
    // and performs no cycle itself.
    m_run.decide();
}

// Steps 9, 11, 13, 15: the outcome of that trial.
void CodingWalkthrough::settleLevelBit()
{
    Canvas &canvas = m_c.levelPlot->canvas();
    const int bit = m_run.cycle();
    const bool accepted = m_run.lastCycle().digit != 0;
    if (!accepted) {
        m_session.setCodeDigit(bit, 0);
        // bit - 1 yields the trial's rectangle again, since weighingBar() ignores this bit and the
        // later ones. White wipes that bar alone: it starts one pixel above the levels already
        // accepted.
        codingdraw::drawBar(canvas, codingdraw::weighingBar(bit - 1, m_run.model()), Qt::white);
        codingdraw::drawSampleLine(
            canvas, codingdraw::sampleOffset(m_run.sample(), m_run.segment(), m_run.quantStep()));
    }
    narrationbox::addLines(m_c.narration, {codingnarration::levelOutcomeLine(bit, accepted)});
    codingdraw::writeFormula(
        canvas,
        codingnarration::weighingFormulaLine(m_run.segment(), m_run.quantStep(), m_run.model(), bit - 4),
        true);
}

// Step 16.
void CodingWalkthrough::tellResult()
{
    narrationbox::setLines(m_c.narration,
                           codingnarration::resultLines(m_session.sampleText(), m_run.model()));
}

// Step 18: back to the amplitude plot for the next run.
void CodingWalkthrough::finish()
{
    // The amplitude plot is back before the signal goes out, as its handler asks for the next
    // level at once.
    m_session.setLevelStageShown(false);
    m_c.levelPanel->hide();
    m_c.plotPanel->show();
    emit restartRequested();
}
