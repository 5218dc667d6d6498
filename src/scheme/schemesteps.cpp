#include "scheme/schemeview.h"

#include "toolkit/picturebox.h"
#include "coder/codermodel.h"
#include "lab/formlb.h"
#include "lab/formtab.h"
#include "scheme/schemenarration.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace
{

using Diagram::Block;

void setLines(QPlainTextEdit *memo, const QStringList &lines)
{
    memo->setPlainText(lines.join(u'\n'));
}

void addLines(QPlainTextEdit *memo, const QStringList &lines)
{
    for (const QString &line : lines)
        memo->appendPlainText(line);
}

// A timer that already runs keeps its rhythm: enabling it again changes nothing.
void enable(QTimer *timer)
{
    if (!timer->isActive())
        timer->start();
}

void setStyle(QLabel *label, bool underline, bool strikeOut)
{
    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    label->setFont(font);
}

} // namespace

void SchemeView::BitBtn1Click()
{
    const int step = ++m_form.SchemeStep;
    if (step == 1) {
        introductionStep();
    } else if (step == 2) {
        storageStep();
    } else if (step == 3) {
        signTrialStep();
    } else if (step >= 6 && step <= 50) {
        // From the reference step of P1 on, every bit repeats the same cycle of six step numbers;
        // P1 has no next-bit, expander and selection-logic steps (4 and 5 are skipped).
        switch ((step - 6) % 6) {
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
        case 5:
            selectionLogicStep();
            break;
        }
    } else if (step == 51) {
        completionStep();
    } else if (step == 52) {
        resultStep();
    } else if (step == 53) {
        m_form.ErrorAnalysis();
    } else if (step == 54) {
        restartStep();
    }
}

void SchemeView::HighlightBlock(Block block)
{
    Canvas &canvas = Image2->canvas();
    canvas.brush = {Diagram::HighlightColor, false};
    const QPoint p = Diagram::fillPoint(block);
    canvas.floodFill(p.x(), p.y(), Diagram::SchemeColor);
}

void SchemeView::ReleaseBlock(Block block)
{
    Canvas &canvas = Image2->canvas();
    canvas.brush = {Diagram::SchemeColor, false};
    const QPoint p = Diagram::fillPoint(block);
    canvas.floodFill(p.x(), p.y(), Diagram::HighlightColor);
}

bool SchemeView::isHighlighted(QPoint fillPoint) const
{
    return std::as_const(*Image2).canvas().pixel(fillPoint.x(), fillPoint.y()) == Diagram::HighlightColor;
}

void SchemeView::automaticClick()
{
    m_form.BitBtn1->click();
}

void SchemeView::setCodeDigit(int k, QChar digit)
{
    QString code = m_form.Edit2->text();
    if (k >= 1 && k <= code.size()) {
        code[k - 1] = digit;
        m_form.Edit2->setText(code);
    }
}

void SchemeView::setComparatorOutput(const QString &caption)
{
    Label61->setText(caption);
    Label61->adjustSize();
}

void SchemeView::introductionStep()
{
    m_form.Memo1->show();
    setLines(m_form.Memo1, SchemeNarration::introduction());
}

void SchemeView::storageStep()
{
    Label43->setText(m_form.Edit1->text());
    Label42->show();
    HighlightBlock(Block::ZU);
    m_form.Memo1->show();
    setLines(m_form.Memo1, SchemeNarration::storage());
    enable(m_form.Timer0);
}

void SchemeView::signTrialStep()
{
    HighlightBlock(Block::Registr);
    m_form.Model.CycleCount = 1;
    setLines(m_form.Memo1, SchemeNarration::signTrial());
    m_form.SchemeStep = 5;
    setCodeDigit(1, u'1');
    enable(m_form.Timer1);
}

void SchemeView::nextBitStep()
{
    HighlightBlock(Block::Registr);
    const int k = ++m_form.Model.CycleCount;
    setCodeDigit(k, u'1');
    Label61->hide();
    setLines(m_form.Memo1, SchemeNarration::nextBit(k));
    for (int bit = 1; bit <= 7; ++bit) {
        setStyle(column(bit), false, false);
        setStyle(branch(bit), false, false);
    }
    // The comparator's "1" of the previous cycle ordered that bit off; its digits catch up now.
    if (Label61->text() == QLatin1String("1")) {
        column(k - 1)->setText(QStringLiteral("0"));
        branch(k - 1)->setText(QStringLiteral("0"));
    }
    Pos();
    column(k)->setText(QStringLiteral("1"));
    branch(k)->setText(QStringLiteral("1"));
    enable(m_form.Timer1);
}

void SchemeView::expanderStep()
{
    HighlightBlock(Block::Ekspander);
    ReadD();
    CoderModel &model = m_form.Model;
    model.SegmentNumber = static_cast<std::uint8_t>(4 * model.P(2) + 2 * model.P(3) + model.P(4));
    setLines(m_form.Memo1,
             {SchemeNarration::expander(model.CycleCount, model.SegmentNumber, model.ReferenceSignal)});
    enable(m_form.Timer2);
    automaticClick();
}

void SchemeView::selectionLogicStep()
{
    enable(m_form.Timer3);
}

void SchemeView::referenceStep()
{
    // The displayed sign bit chooses the shaper, as the selection logic sees the register.
    const int p1 = column(1)->text().toInt();
    HighlightBlock(Diagram::selectedFes(p1));
    if (m_form.SchemeStep != 6)
        setLines(m_form.Memo1,
                 SchemeNarration::reference(m_form.Model.ExpanderCode, m_form.Model.ReferenceSignal));
    enable(m_form.Timer4);
}

void SchemeView::comparatorStep()
{
    const CoderModel &model = m_form.Model;
    const bool signCycle = m_form.SchemeStep == 7;
    HighlightBlock(Block::Komparator);
    const SchemeNarration::Verdict verdict =
        SchemeNarration::compare(m_form.SampleLevel, model.ReferenceSignal, signCycle);
    setComparatorOutput(verdict.remove ? QStringLiteral("1") : QStringLiteral("0"));
    const bool magnitudeWording = !signCycle && model.P(1) != 1;
    setLines(m_form.Memo1, SchemeNarration::comparator(model.CycleCount, m_form.Edit1->text(),
                                                       model.ReferenceSignal, verdict, magnitudeWording));
    enable(m_form.Timer5);
}

void SchemeView::decisionStep()
{
    CoderModel &model = m_form.Model;
    const int k = model.CycleCount;
    HighlightBlock(Block::Registr);
    const bool removed = Label61->text() == QLatin1String("1");
    setStyle(column(k), !removed, removed);
    setStyle(branch(k), !removed, removed);
    model.P(k) = removed ? 0 : 1;
    model.SegmentNumber = static_cast<std::uint8_t>(4 * model.P(2) + 2 * model.P(3) + model.P(4));
    model.ReadH();
    if (k == 4)
        model.QuantStep = static_cast<std::uint8_t>(coder::quantStep(model.SegmentNumber));
    setLines(m_form.Memo1, SchemeNarration::decision(k, removed, model.RegisterBits, model.SegmentNumber,
                                                     model.ReferenceSignal, model.QuantStep));
    setCodeDigit(k, model.P(k) ? u'1' : u'0');
    if (k == 4)
        m_form.Table->markSegment(model.SegmentNumber);
    Label44->hide();

    // Wires that the animations turned red go back to blue; the brush is still the highlight's
    // yellow, so their arrowheads come out yellow.
    Image2->canvas().pen.color = Diagram::SchemeColor;
    for (int i = 1; i <= 11; ++i) {
        const Diagram::ArrowsV a = Diagram::expanderOutputArrow(i);
        PimplsV(a.x, a.y, a.yEnd, a.step, a.count);
    }
    for (int i = 1; i <= 11; ++i) {
        const Diagram::ArrowsV a = Diagram::fesInputArrow(i, model.P(1));
        PimplsV(a.x, a.y, a.yEnd, a.step, a.count);
    }
    ReleaseBlock(Block::Registr);
    if (k == 8)
        automaticClick();
}

void SchemeView::completionStep()
{
    addLines(m_form.Memo1, {SchemeNarration::completion()});
    setStyle(Label59, false, false);
    setStyle(Label60, false, false);
    if (Label61->text() == QLatin1String("1")) {
        Label59->setText(QStringLiteral("0"));
        Label60->setText(QStringLiteral("0"));
    }
}

void SchemeView::resultStep()
{
    HighlightBlock(Block::Formirovatel);
    ReadD();
    const QString code = coder::codeWordText(m_form.Model.RegisterBits);
    setLines(m_form.Memo1, SchemeNarration::result(m_form.Edit1->text(), code, m_form.Model.SegmentNumber));
    m_form.Timer5->stop();
    Label61->move(260, 265);
    setComparatorOutput(code);
    ReleaseBlock(Block::Formirovatel);
}

void SchemeView::restartStep()
{
    m_form.Memo1->resize(225, m_form.Memo1->height());
    m_form.LabNew();
}
