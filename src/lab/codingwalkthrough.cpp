// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/codingwalkthrough.h"

#include "coder/codingrun.h"
#include "coder/labsession.h"
#include "coder/plotrows.h"
#include "narration/codingnarration.h"
#include "narration/sentences.h"

namespace
{

// The plot's column of the node where clock cycle 1..5 starts: one column of 40 pixels per cycle.
constexpr int nodeColumn(int cycle)
{
    // Cycle 1 starts at x = 40 and cycle 4 at x = 160; argument 5 gives x = 200, the column of the
    // segment's end node.
    return 40 * cycle;
}

// The register as it stood with P1..P(decided) as the run decided them, P(decided + 1) the trial 1
// when `trial`, and every later bit 0.
CoderModel registerAt(const CoderModel &model, int decided, bool trial)
{
    // Works on a copy, so the run's own register stays as decided. With decided = 5 and a trial,
    // P1..P5 are kept, P6..P8 cleared and P6 then set to 1. A trial needs decided to be at most 7,
    // as the register ends at P8.
    CoderModel at = model;
    for (int bit = decided + 1; bit <= 8; ++bit)
        at.P(bit) = 0;
    if (trial)
        at.P(decided + 1) = 1;
    return at;
}

} // namespace

CodingWalkthrough::CodingWalkthrough(coder::LabSession &session, QObject *parent)
    : Walkthrough(parent), m_session(session)
{
}

int CodingWalkthrough::step() const
{
    return m_session.codingStep();
}

void CodingWalkthrough::reset()
{
    // Winds back the step and leaves the run itself as it is; the signal makes the window draw
    // step 0.
    m_session.setCodingStep(0);
    emit stepped();
}

// Steps 2 to 5 perform the clock cycles of the sign and the segment; each level bit takes two
// steps, its trial (8, 10, 12, 14) and its outcome (9, 11, 13, 15).
void CodingWalkthrough::nextStep()
{
    // The step is stored and the run's cycle performed before stepped() goes out, because the
    // listener builds its frame from both. The more specific signals follow it, so that what they
    // trigger, such as the error analysis or a new run, is not drawn over by this step's frame.
    const int step = m_session.codingStep() + 1;
    m_session.setCodingStep(step);
    if (step >= 2 && step <= 5)
        m_session.performCycle();
    else if (step >= 8 && step <= 15 && step % 2 == 0)
        m_session.beginCycle();
    else if (step >= 9 && step <= 15)
        m_session.decide();
    emit stepped();
    if (step == 6)
        emit segmentFound(m_session.run().segment());
    else if (step == kErrorAnalysisStep)
        emit errorAnalysisRequested();
    else if (step >= kEndStep)
        emit restartRequested();
}

// Reads the session and changes nothing, so calling it again at the same step gives the same
// frame.
CodingFrame CodingWalkthrough::frame() const
{
    CodingFrame frame;
    frame.narration = narration();
    frame.plotDrawn = !m_session.askingLevel();
    frame.level = m_session.run().sample();
    frame.path = pathMarks();
    frame.levelPlot = levelPlot();
    return frame;
}

std::optional<coder::Narration> CodingWalkthrough::narration() const
{
    const coder::CodingRun &run = m_session.run();
    const QString &text = m_session.sampleText();
    const int step = m_session.codingStep();
    // The cycle just performed is already counted: at step 3 it is 2, for P2, and the narration
    // gets cycle - 1 = 1, the first segment cycle.
    const int cycle = run.cycle();
    const int trial = run.lastCycle().trialReference;
    if (step == 1)
        return coder::Narration{{}, codingnarration::introLines(), true};
    if (step == 2)
        return coder::Narration{codingnarration::signLines(text, run.sample()), {}};
    if (step >= 3 && step <= 5)
        return coder::Narration{
            codingnarration::segmentCycleLines(cycle - 1, text, run.sample(), trial, run.lastCycle().digit),
            {}};
    if (step == 6)
        return coder::Narration{codingnarration::segmentSummaryLines(run.model()), {}};
    if (step == kLevelStageStep)
        return coder::Narration{codingnarration::levelStageLines(run.segment(), run.quantStep()), {}};
    if (step >= 8 && step <= 15) {
        coder::Narration told{codingnarration::levelTrialLines(cycle - 1, text, run.sample(), trial), {}};
        // On an odd step the bit is decided, so the outcome joins the trial's lines as added text
        // and the telling is marked as a continuation. On an even step the cycle is still open and
        // the trial's lines stand alone. At step 9, cycle is 5: the trial lines take 4, the
        // outcome line takes 5.
        if (!run.cycleOpen()) {
            told.added << codingnarration::levelOutcomeLine(cycle, run.lastCycle().digit != 0);
            told.continues = true;
        }
        return told;
    }
    if (step == kResultStep)
        return coder::Narration{codingnarration::resultLines(text, run.model()), {}};
    return std::nullopt;
}

// The sign's digit, then per segment cycle the branch to its trial node and its digit, then the
// branch to the segment's end node and its code, as far as the run has got.
QVector<CodingFrame::PathMark> CodingWalkthrough::pathMarks() const
{
    const coder::CodingRun &run = m_session.run();
    QVector<CodingFrame::PathMark> marks;
    // Cycles after the fourth decide level bits, which have no place on the search tree, so the
    // path stops growing there.
    const int decided = std::min(run.cycle(), 4);
    if (decided < 1)
        return marks;
    const int p1 = run.bit(1);
    marks.push_back({{}, p1 ? QPoint(50, 194) : QPoint(50, 215), narration::digit(p1)});
    // P1 is the highest of the four bits: P1..P4 = 1, 0, 1, 1 gives 8 + 0 + 2 + 1 = 11. The code
    // may still hold undecided bits here, but the loop below reads no row past node decided - 1.
    const int code = (p1 << 3) | (run.bit(2) << 2) | (run.bit(3) << 1) | run.bit(4);
    const coder::SegmentSearchPath path = coder::segmentSearchPath(code);
    auto row = [&path](int node) { return plotrows::referenceRow(path.references[std::size_t(node)]); };
    for (int bit = 2; bit <= decided; ++bit) {
        // The branch into trial node bit - 1 joins two neighbouring columns: for P2 it runs from x
        // = 40 at node 0 to x = 80 at node 1, and the digit is placed at that second node.
        marks.push_back({QLine(nodeColumn(bit - 1), row(bit - 2), nodeColumn(bit), row(bit - 1)), {}, {}});
        marks.push_back({{},
                         codingdraw::segmentDigitPos(bit - 1, row(bit - 1), p1, run.bit(bit)),
                         narration::digit(run.bit(bit))});
    }
    // P4 is already decided at step 5, but the last branch, from x = 160 to x = 200, and the
    // four-digit code wait for step 6, which sums up the segment.
    if (m_session.codingStep() >= 6) {
        marks.push_back({QLine(nodeColumn(4), row(3), nodeColumn(5), row(4)), {}, {}});
        marks.push_back({{},
                         codingdraw::segmentCodePos(run.segment(), p1, row(4)),
                         coder::codeWordText(run.model().RegisterBits).left(4)});
    }
    return marks;
}

std::optional<CodingFrame::LevelPlot> CodingWalkthrough::levelPlot() const
{
    if (m_session.codingStep() < kLevelStageStep)
        return std::nullopt;
    const coder::CodingRun &run = m_session.run();
    CodingFrame::LevelPlot plot;
    plot.segment = run.segment();
    plot.offset = codingdraw::sampleOffset(run.sample(), plot.segment, run.quantStep());
    plot.magnitudeText = narration::magnitudeText(m_session.sampleText());
    // The level bits are cleared whatever the run has decided since, so this stays the formula of
    // the stage's first step; later values arrive with the marks.
    plot.formula =
        codingnarration::formulaLine(plot.segment, run.quantStep(), registerAt(run.model(), 4, false));
    plot.marks = levelMarks();
    return plot;
}

// Each level bit begun: its trial, and once decided its outcome.
QVector<CodingFrame::LevelMark> CodingWalkthrough::levelMarks() const
{
    const coder::CodingRun &run = m_session.run();
    const CoderModel &model = run.model();
    const int segment = run.segment();
    const int quantStep = run.quantStep();
    QVector<CodingFrame::LevelMark> marks;
    // The loop is empty until the fifth cycle begins. Rebuilding the marks from the register, not
    // from stored drawings, makes every frame complete in itself.
    for (int bit = 5; bit <= run.cycle(); ++bit) {
        const CoderModel trial = registerAt(model, bit - 1, true);
        marks.push_back({codingdraw::weighingBar(bit - 1, trial), codingdraw::kTeal,
                         codingnarration::weighingFormulaLine(segment, quantStep, trial, bit - 4)});
        // The last bit begun may still be on trial; it has a teal bar but no outcome yet.
        if (bit == run.cycle() && run.cycleOpen())
            break;
        const CoderModel decided = registerAt(model, bit, false);
        CodingFrame::LevelMark outcome{
            std::nullopt, Qt::white,
            codingnarration::weighingFormulaLine(segment, quantStep, decided, bit - 4)};
        // A rejected bit gets its bar again in white. The bar starts from P5..P(bit - 1), which
        // are the same in both registers, so the white one covers the teal one. An accepted bit
        // has no bar here, so its teal bar stays and the formula alone is rewritten.
        if (!model.P(bit))
            outcome.bar = codingdraw::weighingBar(bit - 1, decided);
        marks.push_back(outcome);
    }
    return marks;
}
