/*
 * Plays one coding run, one step per click. BitBtn1_1Click advances CodingStep and picks the
 * action: an introduction, the sign, three segment bits, the closing of the segment, the change to
 * the zoomed plot, four level bits, each split into a trial and its outcome, and at last the
 * results and the error analysis. The steps must run in order, since they continue from what
 * earlier ones left in Model: the settled digits, CycleCount and the reference of the last trial.
 */
#include "lab/formlb.h"

#include "toolkit/canvas.h"
#include "toolkit/picturebox.h"
#include "toolkit/tabcontrol.h"
#include "coder/plotrows.h"
#include "lab/codingdraw.h"
#include "lab/codingnarration.h"
#include "lab/formtab.h"

#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace
{

void setNarration(QPlainTextEdit *memo, const QStringList &lines)
{
    memo->setPlainText(lines.join(QLatin1Char('\n')));
}

void addNarration(QPlainTextEdit *memo, const QStringList &lines)
{
    for (const QString &line : lines)
        memo->appendPlainText(line);
}

// Puts a decided digit into the code word field at `position` (1 = P1).
void setCodeDigit(QLineEdit *edit, int position, int digit)
{
    QString text = edit->text();
    // Digits not decided yet stand as X. The padding makes the index position - 1 valid for
    // positions 1 to 8.
    while (text.size() < 8)
        text += QLatin1Char('X');
    text[position - 1] = digit ? QLatin1Char('1') : QLatin1Char('0');
    edit->setText(text);
}

QString digitText(int digit)
{
    return digit ? QStringLiteral("1") : QStringLiteral("0");
}

// Step 1.
void introduce(TFormLB &f)
{
    f.Memo1->show();
    f.Memo1->clear();
    addNarration(f.Memo1, coding::introLines());
}

// Step 2, clock cycle 1: the sign.
void decideSign(TFormLB &f)
{
    // CycleCount runs one behind the clock cycles named in these comments: 0 for the sign, 1 to 3
    // for the segment bits and 4 to 7 for the level bits, so the bit being decided is CycleCount +
    // 1.
    f.Model.CycleCount = 0;
    f.Model.P(1) = static_cast<std::uint8_t>(coding::signBit(f.SampleLevel));
    setNarration(f.Memo1, coding::signLines(f.Edit1->text(), f.SampleLevel));

    Canvas &canvas = f.Image1->canvas();
    coding::setTextStyle(canvas, coding::kRed);
    // These spots match the first branch labels of the blue tree, so the red digit covers the blue
    // one.
    if (f.Model.P(1))
        canvas.textOut(50, 194, QStringLiteral("1"));
    else
        canvas.textOut(50, 215, QStringLiteral("0"));
    canvas.moveTo(40, 210);

    f.Edit2->setText(digitText(f.Model.P(1)) + QStringLiteral("XXXXXXX"));
}

// Steps 3..5, clock cycles 2..4: one segment bit P2, P3 or P4 by weighing.
void decideSegmentBit(TFormLB &f)
{
    CoderModel &m = f.Model;
    Canvas &canvas = f.Image1->canvas();
    // The previous trial's reference still names the node where the path stands.
    canvas.moveTo(40 * m.CycleCount + 40, plotrows::referenceRow(m.ReferenceSignal));

    // In step 4, CycleCount goes from 1 to 2, so the bit is P3 and the path runs from x = 80 to x
    // = 120.
    ++m.CycleCount;
    const int bit = m.CycleCount + 1;
    // The trial sets the bit to 1 first and weighs the sample against the resulting reference; a
    // refused bit goes back to 0.
    m.P(bit) = 1;
    m.ReadH();
    const int row = plotrows::referenceRow(m.ReferenceSignal);
    canvas.pen = {coding::kRed, 2, false};
    canvas.lineTo(40 * m.CycleCount + 40, row);

    setNarration(f.Memo1,
                 coding::segmentCycleLines(m.CycleCount, f.Edit1->text(), f.SampleLevel, m.ReferenceSignal));
    const int d = coding::decidedDigit(coding::weigh(f.SampleLevel, m.ReferenceSignal));
    if (d == 0)
        m.P(bit) = 0; // no ReadH: the trial value stays until the next cycle

    coding::setTextStyle(canvas, coding::kRed);
    const QPoint at = coding::segmentDigitPos(m.CycleCount, row, m.P(1), d);
    canvas.textOut(at.x(), at.y(), digitText(d));

    setCodeDigit(f.Edit2, bit, d);
}

// Step 6: the segment is known.
void finishSegmentStage(TFormLB &f)
{
    CoderModel &m = f.Model;
    setNarration(f.Memo1, coding::segmentSummaryLines(m));
    // P2 to P4 form a binary number: 1, 0, 1 gives 4 + 0 + 1 = segment 5.
    m.SegmentNumber = static_cast<std::uint8_t>(4 * m.P(2) + 2 * m.P(3) + m.P(4));

    Canvas &canvas = f.Image1->canvas();
    canvas.moveTo(160, plotrows::referenceRow(m.ReferenceSignal));
    // P4 is settled by now, so this reading replaces the last trial's reference with that of the
    // chosen segment; the move above had to use the old one.
    m.ReadH();
    const int endRow = plotrows::referenceRow(m.ReferenceSignal);
    canvas.pen = {coding::kRed, 2, false};
    canvas.lineTo(200, endRow);

    coding::setTextStyle(canvas, coding::kRed);
    const QPoint at = coding::segmentCodePos(m.SegmentNumber, m.P(1), endRow);
    canvas.textOut(at.x(), at.y(), coder::codeWordText(m.RegisterBits).left(4));

    f.Table->markSegment(m.SegmentNumber);
}

// Step 7: the zoomed plot of the segment.
void startLevelStage(TFormLB &f)
{
    CoderModel &m = f.Model;
    m.QuantStep = static_cast<std::uint8_t>(coder::quantStep(m.SegmentNumber));
    setNarration(f.Memo1, coding::levelStageLines(m.SegmentNumber, m.QuantStep));

    f.Panel1->hide();
    f.Panel3->show();

    const int offset = coding::sampleOffset(f.SampleLevel, m.SegmentNumber, m.QuantStep);
    coding::drawLevelPlot(f.Image4->canvas(), m.SegmentNumber, offset, coding::magnitudeText(f.Edit1->text()),
                          coding::formulaLine(m.SegmentNumber, m.QuantStep, m));
}

// Steps 8, 10, 12, 14, clock cycles 5..8: the trial of one level bit.
void tryLevelBit(TFormLB &f)
{
    CoderModel &m = f.Model;
    Canvas &canvas = f.Image4->canvas();
    const int cycle = m.CycleCount + 1;
    // Computed before the trial bit is set, from the digits settled so far. The sample line
    // follows so that it lies on top of the bar.
    coding::drawBar(canvas, coding::weighingBar(cycle, m), coding::kTeal);
    coding::drawSampleLine(canvas, coding::sampleOffset(f.SampleLevel, m.SegmentNumber, m.QuantStep));

    m.CycleCount = static_cast<std::uint8_t>(cycle);
    const int bit = cycle + 1;
    m.P(bit) = 1;
    m.ReadH();

    setNarration(f.Memo1, coding::levelTrialLines(cycle, f.Edit1->text(), f.SampleLevel, m.ReferenceSignal));
    setCodeDigit(f.Edit2, bit, 1);
    coding::writeFormula(canvas, coding::weighingFormulaLine(m.SegmentNumber, m.QuantStep, m, bit - 4), true);

    // The decision is stored now but not shown: the field and the formula keep the trial's 1 until
    // settleLevelBit reads this bit in the next step.
    m.P(bit) =
        static_cast<std::uint8_t>(coding::decidedDigit(coding::weigh(f.SampleLevel, m.ReferenceSignal)));
}

// Steps 9, 11, 13, 15: the outcome of that trial.
void settleLevelBit(TFormLB &f)
{
    CoderModel &m = f.Model;
    Canvas &canvas = f.Image4->canvas();
    const int cycle = m.CycleCount;
    const int bit = cycle + 1;
    const bool accepted = m.P(bit) != 0;
    // A refused bit's bar is painted over in white, and the sample line is drawn again on top. An
    // accepted bar simply stays.
    if (!accepted) {
        setCodeDigit(f.Edit2, bit, 0);
        coding::drawBar(canvas, coding::weighingBar(cycle, m), Qt::white);
        coding::drawSampleLine(canvas, coding::sampleOffset(f.SampleLevel, m.SegmentNumber, m.QuantStep));
        m.P(bit) = 0;
    }
    addNarration(f.Memo1, {coding::levelOutcomeLine(bit, accepted)});
    coding::writeFormula(canvas, coding::weighingFormulaLine(m.SegmentNumber, m.QuantStep, m, bit - 4), true);
}

} // namespace

void TFormLB::BitBtn1_1Click()
{
    ++CodingStep;
    switch (CodingStep) {
    case 1:
        introduce(*this);
        break;
    case 2:
        decideSign(*this);
        break;
    case 3:
    case 4:
    case 5:
        decideSegmentBit(*this);
        break;
    case 6:
        finishSegmentStage(*this);
        break;
    case 7:
        startLevelStage(*this);
        break;
    case 8:
    case 10:
    case 12:
    case 14:
        tryLevelBit(*this);
        break;
    case 9:
    case 11:
    case 13:
    case 15:
        settleLevelBit(*this);
        break;
    case 16:
        setNarration(Memo1, coding::resultLines(Edit1->text(), Model));
        break;
    case 17:
        ErrorAnalysis();
        break;
    default: // 18, the end of the run; a new run sets the step back to 0
        Panel3->hide();
        Panel1->show();
        Memo1->resize(225, Memo1->height());
        LabNew();
        break;
    }
}
