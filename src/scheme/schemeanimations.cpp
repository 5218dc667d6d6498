#include "scheme/schemeanimations.h"

#include "coder/codingrun.h"
#include "scheme/schemeview.h"
#include "toolkit/canvas.h"
#include "toolkit/form.h"

#include <QLabel>
#include <QTimer>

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

SchemeAnimations::SchemeAnimations(SchemeView &view, const coder::CodingRun &run,
                                   const SchemeControls &controls, QObject *parent)
    : QObject(parent), m_view(view), m_run(run), m_timers(controls.timers)
{
    for (QTimer *timer : m_timers)
        timer->setInterval(kAnimationPeriodMs);
    m_timers[3]->setInterval(kSelectionFirstPhase);
    connect(m_timers[0], &QTimer::timeout, this, &SchemeAnimations::Timer0Timer);
    connect(m_timers[1], &QTimer::timeout, this, &SchemeAnimations::Timer1Timer);
    connect(m_timers[2], &QTimer::timeout, this, &SchemeAnimations::Timer2Timer);
    connect(m_timers[3], &QTimer::timeout, this, &SchemeAnimations::Timer3Timer);
    connect(m_timers[4], &QTimer::timeout, this, &SchemeAnimations::Timer4Timer);
    connect(m_timers[5], &QTimer::timeout, this, &SchemeAnimations::Timer5Timer);
}

void SchemeAnimations::enable(int n)
{
    QTimer *timer = m_timers.at(static_cast<std::size_t>(n));
    if (!timer->isActive())
        timer->start();
}

void SchemeAnimations::sendReference(int p1)
{
    m_referenceP1 = p1;
    enable(4);
}

void SchemeAnimations::stop(int n)
{
    m_timers.at(static_cast<std::size_t>(n))->stop();
}

// The sample from ЗУ to the comparator.
void SchemeAnimations::Timer0Timer()
{
    QLabel *sample = m_view.sampleValue();
    if (m_view.isHighlighted(Block::ZU)) {
        sample->show();
        m_view.ReleaseBlock(Block::ZU);
        return;
    }
    if (sample->x() < kSampleStopLeft)
        moveBy(sample, kMove, 0);
    else
        stop(0);
}

// The register bits: every column label up its output wire, every branch label along its tap
// line to Ф once its column label has passed the tap.
void SchemeAnimations::Timer1Timer()
{
    if (m_view.isHighlighted(Block::Registr)) {
        for (int k = 1; k <= 8; ++k)
            m_view.column(k)->show();
        m_view.ReleaseBlock(Block::Registr);
        return;
    }
    for (int k = 1; k <= 8; ++k) {
        QLabel *up = m_view.column(k);
        QLabel *right = m_view.branch(k);
        if (up->y() >= (k == 1 ? kColumnStopP1 : kColumnStopOthers))
            moveBy(up, 0, -kMove);
        if (up->y() < kBranchThreshold + 10 * (k - 1) && right->x() < kBranchStopLeft) {
            right->show();
            moveBy(right, kMove, 0);
        }
    }
    // P1's branch label starts last, so it arrives last.
    if (m_view.branch(1)->x() >= kBranchStopLeft)
        stop(1);
}

// The active expander outputs turn red.
void SchemeAnimations::Timer2Timer()
{
    m_view.diagram().pen.color = Diagram::Red;
    const auto &h = m_run.model().ExpanderCode;
    for (int i = 1; i <= 11; ++i) {
        if (h[static_cast<std::size_t>(i - 1)])
            m_view.PimplsV(Diagram::expanderOutputArrow(i));
    }
    m_view.ReleaseBlock(Block::Ekspander);
    stop(2);
}

// The selection logic lights up, then the active inputs of the selected ФЭС turn red.
void SchemeAnimations::Timer3Timer()
{
    QTimer *timer = m_timers[3];
    if (timer->interval() == kSelectionFirstPhase) {
        m_view.HighlightBlock(Block::LogikaVybora);
        timer->setInterval(kSelectionSecondPhase);
        return;
    }
    m_view.diagram().pen.color = Diagram::Red;
    const int p1 = m_run.bit(1);
    const auto &h = m_run.model().ExpanderCode;
    for (int i = 1; i <= 11; ++i) {
        if (h[static_cast<std::size_t>(i - 1)])
            m_view.PimplsV(Diagram::fesInputArrow(i, p1));
    }
    m_view.ReleaseBlock(Block::LogikaVybora);
    timer->setInterval(kSelectionFirstPhase);
    timer->stop();
}

// The reference signal from the selected ФЭС up and along to the comparator.
void SchemeAnimations::Timer4Timer()
{
    QLabel *reference = m_view.referenceValue();
    const Block fes = Diagram::selectedFes(m_referenceP1);
    if (m_view.isHighlighted(fes)) {
        reference->move(Diagram::referenceStart(m_referenceP1));
        reference->setText(QString::number(m_run.reference()));
        reference->show();
        m_view.ReleaseBlock(fes);
        return;
    }
    if (reference->y() > kReferenceStopTop)
        moveBy(reference, 0, -kMove);
    else if (reference->x() < kReferenceStopLeft)
        moveBy(reference, kMove, 0);
    else
        stop(4);
}

// The comparator's output down the feedback wire into the register.
void SchemeAnimations::Timer5Timer()
{
    QLabel *output = m_view.comparatorOutput();
    if (m_view.isHighlighted(Block::Komparator)) {
        output->move(Diagram::ComparatorOutputStart);
        output->show();
        m_view.ReleaseBlock(Block::Komparator);
        return;
    }
    if (output->y() < kOutputStopTop)
        moveBy(output, 0, kMove);
    else if (output->x() > kOutputStopLeft)
        moveBy(output, -kMove, 0);
    else
        stop(5);
}
