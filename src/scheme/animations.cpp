#include "scheme/schemeview.h"

#include "toolkit/form.h"
#include "toolkit/picturebox.h"
#include "lab/formlb.h"

#include <QLabel>
#include <QTimer>

// Each animation starts when its first tick finds the source block yellow (the narration step that
// enabled it highlighted the block): the tick shows the travelling value and gives the block its
// blue back. Later ticks move the value 5 pixels until it reaches its stop place, and the timer
// then disables itself. Everything moves and stops by position, whatever the real tick rate.

namespace
{

using Diagram::Block;

constexpr int kMove = 5;

// Timer3 has two ticks; its interval says which one comes next. The second phase is a little
// longer, and that is how long the selection logic stays lit.
constexpr int kSelectionFirstPhase = kAnimationPeriodMs;
constexpr int kSelectionSecondPhase = kAnimationPeriodMs + 2;

// Stop places, in Image2's pixels: just before the comparator at x = 185, under the expander or
// the selection logic, just before Ф at x = 225, at the arrow into the register.
constexpr int kSampleStopLeft = 149;   // Label43 ends at 152
constexpr int kColumnStopP1 = 175;     // Label45 ends at 173
constexpr int kColumnStopOthers = 235; // ends at 233
constexpr int kBranchThreshold = 240;  // + 10 per bit after P1
constexpr int kBranchStopLeft = 210;   // ends at 212
constexpr int kReferenceStopTop = 33;
constexpr int kReferenceStopLeft = 149; // Label44 ends at 152
constexpr int kOutputStopTop = 343;     // Label61 ends at 345
constexpr int kOutputStopLeft = 195;    // and 193

void moveBy(QLabel *label, int dx, int dy)
{
    label->move(label->x() + dx, label->y() + dy);
}

} // namespace

void SchemeView::connectAnimations()
{
    for (QTimer *timer : {m_form.Timer0, m_form.Timer1, m_form.Timer2, m_form.Timer4, m_form.Timer5})
        timer->setInterval(kAnimationPeriodMs);
    m_form.Timer3->setInterval(kSelectionFirstPhase);
    connect(m_form.Timer0, &QTimer::timeout, this, &SchemeView::Timer0Timer);
    connect(m_form.Timer1, &QTimer::timeout, this, &SchemeView::Timer1Timer);
    connect(m_form.Timer2, &QTimer::timeout, this, &SchemeView::Timer2Timer);
    connect(m_form.Timer3, &QTimer::timeout, this, &SchemeView::Timer3Timer);
    connect(m_form.Timer4, &QTimer::timeout, this, &SchemeView::Timer4Timer);
    connect(m_form.Timer5, &QTimer::timeout, this, &SchemeView::Timer5Timer);
}

// The sample from ЗУ to the comparator.
void SchemeView::Timer0Timer()
{
    if (isHighlighted(Diagram::fillPoint(Block::ZU))) {
        Label43->show();
        ReleaseBlock(Block::ZU);
        return;
    }
    if (Label43->x() < kSampleStopLeft)
        moveBy(Label43, kMove, 0);
    else
        m_form.Timer0->stop();
}

// The register bits: every column label up its output wire, every branch label along its tap
// line to Ф once its column label has passed the tap.
void SchemeView::Timer1Timer()
{
    if (isHighlighted(Diagram::fillPoint(Block::Registr))) {
        for (int k = 1; k <= 8; ++k)
            column(k)->show();
        ReleaseBlock(Block::Registr);
        return;
    }
    for (int k = 1; k <= 8; ++k) {
        QLabel *up = column(k);
        QLabel *right = branch(k);
        if (up->y() >= (k == 1 ? kColumnStopP1 : kColumnStopOthers))
            moveBy(up, 0, -kMove);
        if (up->y() < kBranchThreshold + 10 * (k - 1) && right->x() < kBranchStopLeft) {
            right->show();
            moveBy(right, kMove, 0);
        }
    }
    // P1's branch label starts last, so it arrives last.
    if (Label46->x() >= kBranchStopLeft)
        m_form.Timer1->stop();
}

// The active expander outputs turn red.
void SchemeView::Timer2Timer()
{
    Image2->canvas().pen.color = Diagram::SignalColor;
    const auto &h = m_form.Model.ExpanderCode;
    for (int i = 1; i <= 11; ++i) {
        if (h[static_cast<std::size_t>(i - 1)]) {
            const Diagram::ArrowsV a = Diagram::expanderOutputArrow(i);
            PimplsV(a.x, a.y, a.yEnd, a.step, a.count);
        }
    }
    ReleaseBlock(Block::Ekspander);
    m_form.Timer2->stop();
}

// The selection logic lights up, then the active inputs of the selected ФЭС turn red.
void SchemeView::Timer3Timer()
{
    QTimer *timer = m_form.Timer3;
    if (timer->interval() == kSelectionFirstPhase) {
        HighlightBlock(Block::LogikaVybora);
        timer->setInterval(kSelectionSecondPhase);
        return;
    }
    Image2->canvas().pen.color = Diagram::SignalColor;
    const int p1 = m_form.Model.P(1);
    const auto &h = m_form.Model.ExpanderCode;
    for (int i = 1; i <= 11; ++i) {
        if (h[static_cast<std::size_t>(i - 1)]) {
            const Diagram::ArrowsV a = Diagram::fesInputArrow(i, p1);
            PimplsV(a.x, a.y, a.yEnd, a.step, a.count);
        }
    }
    ReleaseBlock(Block::LogikaVybora);
    timer->setInterval(kSelectionFirstPhase);
    timer->stop();
}

// The reference signal from the selected ФЭС up and along to the comparator.
void SchemeView::Timer4Timer()
{
    const int p = column(1)->text().toInt();
    const Block fes = Diagram::selectedFes(p);
    if (isHighlighted(Diagram::fillPoint(fes))) {
        // Just above the shaper, on its output wire: x = 47 for ФЭС 1, 137 for ФЭС 2.
        Label44->move((28 - 18 * p) * 5 - 3, 63);
        Label44->setText(QString::number(m_form.Model.ReferenceSignal));
        Label44->show();
        ReleaseBlock(fes);
        return;
    }
    if (Label44->y() > kReferenceStopTop)
        moveBy(Label44, 0, -kMove);
    else if (Label44->x() < kReferenceStopLeft)
        moveBy(Label44, kMove, 0);
    else
        m_form.Timer4->stop();
}

// The comparator's output down the feedback wire into the register.
void SchemeView::Timer5Timer()
{
    if (isHighlighted(Diagram::fillPoint(Block::Komparator))) {
        Label61->move(203, 50);
        Label61->show();
        ReleaseBlock(Block::Komparator);
        return;
    }
    if (Label61->y() < kOutputStopTop)
        moveBy(Label61, 0, kMove);
    else if (Label61->x() > kOutputStopLeft)
        moveBy(Label61, -kMove, 0);
    else
        m_form.Timer5->stop();
}
