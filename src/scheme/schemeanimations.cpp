// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/schemeanimations.h"

#include "coder/codingrun.h"
#include "scheme/schemeview.h"
#include "toolkit/canvas.h"
#include "toolkit/form.h"

#include <QTimer>

namespace
{

using diagram::Block;

constexpr int kMove = 5;

// Timer3 has two ticks; the second comes a little later, and that is how long the selection logic
// stays lit.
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

} // namespace

SchemeAnimations::SchemeAnimations(SchemeView &view, SchemeScene &scene, const coder::CodingRun &run,
                                   const SchemeControls &controls, QObject *parent)
    : QObject(parent), m_view(view), m_scene(scene), m_values(scene.values), m_run(run),
      m_timers(controls.timers)
{
    for (QTimer *timer : m_timers)
        timer->setInterval(kAnimationPeriodMs);
    m_timers[3]->setInterval(kSelectionFirstPhase);
    connect(m_timers[0], &QTimer::timeout, this, &SchemeAnimations::onSampleTick);
    connect(m_timers[1], &QTimer::timeout, this, &SchemeAnimations::onRegisterTick);
    connect(m_timers[2], &QTimer::timeout, this, &SchemeAnimations::onExpanderTick);
    connect(m_timers[3], &QTimer::timeout, this, &SchemeAnimations::onSelectionTick);
    connect(m_timers[4], &QTimer::timeout, this, &SchemeAnimations::onReferenceTick);
    connect(m_timers[5], &QTimer::timeout, this, &SchemeAnimations::onOutputTick);
}

void SchemeAnimations::setLit(diagram::Block block, bool on)
{
    m_view.fillBlock(block, on, m_scene.setLit(block, on));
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
void SchemeAnimations::onSampleTick()
{
    SchemeValues::Label &sample = m_values.sample;
    if (m_scene.isLit(Block::Storage)) {
        sample.shown = true;
        setLit(Block::Storage, false);
    } else if (sample.at.x() < kSampleStopLeft) {
        sample.at += QPoint(kMove, 0);
    } else {
        stop(0);
        return;
    }
    m_view.drawTravellers(m_values);
}

// The register bits: every column label up its output wire, every branch label along its tap
// line to Ф once its column label has passed the tap.
void SchemeAnimations::onRegisterTick()
{
    if (m_scene.isLit(Block::Register)) {
        for (SchemeValues::Label &column : m_values.columns)
            column.shown = true;
        setLit(Block::Register, false);
        m_view.drawRegister(m_values);
        return;
    }
    for (int k = 1; k <= 8; ++k) {
        SchemeValues::Label &column = m_values.columns.at(static_cast<std::size_t>(k - 1));
        SchemeValues::Label &branch = m_values.branches.at(static_cast<std::size_t>(k - 1));
        if (column.at.y() >= (k == 1 ? kColumnStopP1 : kColumnStopOthers))
            column.at += QPoint(0, -kMove);
        // The column label's place after this tick's move decides.
        if (column.at.y() < kBranchThreshold + 10 * (k - 1) && branch.at.x() < kBranchStopLeft) {
            branch.shown = true;
            branch.at += QPoint(kMove, 0);
        }
    }
    m_view.drawRegister(m_values);
    // P1's branch label starts last, so it arrives last.
    if (m_values.branches[0].at.x() >= kBranchStopLeft)
        stop(1);
}

// The active expander outputs turn red.
void SchemeAnimations::onExpanderTick()
{
    m_view.diagram().pen.color = diagram::Red;
    const auto &h = m_run.model().ExpanderCode;
    for (int i = 1; i <= 11; ++i) {
        if (h[static_cast<std::size_t>(i - 1)])
            m_view.drawArrows(diagram::expanderOutputArrow(i));
    }
    setLit(Block::Expander, false);
    stop(2);
}

// The selection logic lights up, then the active inputs of the selected ФЭС turn red.
void SchemeAnimations::onSelectionTick()
{
    QTimer *timer = m_timers[3];
    if (!m_selectionSecondTick) {
        setLit(Block::SelectionLogic, true);
        m_selectionSecondTick = true;
        timer->setInterval(kSelectionSecondPhase);
        return;
    }
    m_view.diagram().pen.color = diagram::Red;
    const int p1 = m_run.bit(1);
    const auto &h = m_run.model().ExpanderCode;
    for (int i = 1; i <= 11; ++i) {
        if (h[static_cast<std::size_t>(i - 1)])
            m_view.drawArrows(diagram::fesInputArrow(i, p1));
    }
    setLit(Block::SelectionLogic, false);
    m_selectionSecondTick = false;
    timer->setInterval(kSelectionFirstPhase);
    timer->stop();
}

// The reference signal from the selected ФЭС up and along to the comparator.
void SchemeAnimations::onReferenceTick()
{
    const Block fes = diagram::selectedShaper(m_referenceP1);
    SchemeValues::Label &reference = m_values.reference;
    if (m_scene.isLit(fes)) {
        reference = {diagram::referenceStart(m_referenceP1), true};
        m_values.referenceText = QString::number(m_run.reference());
        setLit(fes, false);
    } else if (reference.at.y() > kReferenceStopTop) {
        reference.at += QPoint(0, -kMove);
    } else if (reference.at.x() < kReferenceStopLeft) {
        reference.at += QPoint(kMove, 0);
    } else {
        stop(4);
        return;
    }
    m_view.drawTravellers(m_values);
}

// The comparator's output down the feedback wire into the register.
void SchemeAnimations::onOutputTick()
{
    SchemeValues::Label &output = m_values.output;
    if (m_scene.isLit(Block::Comparator)) {
        output = {diagram::ComparatorOutputStart, true};
        setLit(Block::Comparator, false);
    } else if (output.at.y() < kOutputStopTop) {
        output.at += QPoint(0, kMove);
    } else if (output.at.x() > kOutputStopLeft) {
        output.at += QPoint(-kMove, 0);
    } else {
        stop(5);
        return;
    }
    m_view.drawTravellers(m_values);
}
