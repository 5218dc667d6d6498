// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "coder/codingrun.h"

#include <cmath>
#include <cstdlib>

namespace coder
{

// Codes a sample bit by bit, one clock cycle for each of P1..P8. A cycle sets its bit to 1 on
// trial, lets the model work out the reference, weighs the sample against it and writes the
// decided digit back. step does all of this at once, while setTrialBit, readTrialBit and decide
// let a caller pause between the stages; m_open and m_trialRead record how far the cycle has come.
// Signs count only in the first weighing, magnitudes in the rest.
Weighing weigh(double sample, int reference, bool signCycle)
{
    const double a = signCycle ? sample : std::fabs(sample);
    const double r = signCycle ? double(reference) : double(std::abs(reference));
    if (a > r)
        return Weighing::Greater;
    if (a == r)
        return Weighing::Equal;
    return Weighing::Less;
}

void CodingRun::start(double sample)
{
    m_sample = sample;
    m_model.clearRegister();
    m_cycle = 0;
    m_open = false;
    m_trialRead = false;
    m_last = {};
    // clearRegister leaves the derived fields alone, so without this the previous sample's
    // reference would still show.
    followRegister();
}

void CodingRun::followRegister()
{
    m_model.ReadH();
    m_model.deriveSegment();
}

int CodingRun::beginCycle()
{
    setTrialBit();
    return readTrialBit();
}

void CodingRun::setTrialBit()
{
    // A repeated call cannot skip a bit, and a ninth cycle, whose P(9) would lie outside the
    // register, never begins.
    if (m_open || m_cycle >= 8)
        return;
    ++m_cycle;
    m_open = true;
    m_trialRead = false;
    m_model.CycleCount = static_cast<std::uint8_t>(m_cycle);
    // Only the bit changes here; the model's reference is still the one from before the trial
    // until readTrialBit.
    m_model.P(m_cycle) = 1;
    m_last = {};
    m_last.bit = m_cycle;
}

int CodingRun::readTrialBit()
{
    if (m_open && !m_trialRead) {
        m_trialRead = true;
        followRegister();
        m_last.trialReference = m_model.ReferenceSignal;
    }
    return m_model.ReferenceSignal;
}

Weighing CodingRun::trialOutcome() const
{
    return weigh(m_sample, m_model.ReferenceSignal, m_cycle == 1);
}

const ClockCycle &CodingRun::decide()
{
    if (!m_open)
        return m_last;
    // Does nothing if the caller has already read the trial; otherwise the weighing would use a
    // stale reference.
    readTrialBit();
    m_last.outcome = trialOutcome();
    m_last.digit = decidedDigit(m_last.outcome);
    m_model.P(m_cycle) = static_cast<std::uint8_t>(m_last.digit);
    // The digit may have cleared the trial bit, so the reference is worked out again before it is
    // recorded.
    followRegister();
    m_last.referenceAfter = m_model.ReferenceSignal;
    m_open = false;
    return m_last;
}

const ClockCycle &CodingRun::step()
{
    beginCycle();
    return decide();
}

CodedSample codedSample(const CoderModel &finishedRegister)
{
    // Works on a copy, so the caller's register stays as it is and its derived fields need not be
    // up to date.
    CoderModel model = finishedRegister;
    model.ReadH();
    model.deriveSegment();
    CodedSample coded;
    coded.bits = model.RegisterBits;
    coded.segment = model.SegmentNumber;
    coded.quantStep = model.QuantStep;
    // For P1 = 1, segment 3 and P5..P8 = 1001 this is 64 + 9 * 4 = 100, and the half step of 2
    // makes decoded 102; with P1 = 0 it is -102.
    coded.reference = model.ReferenceSignal;
    // The decoder's correction reference is half a step, with the sample's sign.
    coded.decoded = coded.reference + (model.P(1) ? 1.0 : -1.0) * coded.quantStep / 2.0;
    return coded;
}

CodedSample CodingRun::result() const
{
    return codedSample(m_model);
}

CodedSample codeSample(double sample)
{
    CodingRun run;
    run.start(sample);
    while (!run.finished())
        run.step();
    return run.result();
}

SegmentSearchPath segmentSearchPath(int code)
{
    // The low three bits are the segment and bit 8 is the positive sign: code 13 is segment 5 with
    // magnitude 256 + 8 = 264, and code 5 gives -264.
    const int segment = code & 7;
    // The middle of the segment's first level lies inside the segment for both signs; a sample of 0
    // would be coded with P1 = 1 whatever its sign.
    const double magnitude = mainReference(segment) + quantStep(segment) / 2.0;
    CodingRun run;
    run.start(code & 8 ? magnitude : -magnitude);
    SegmentSearchPath path;
    for (std::size_t i = 0; i < 4; ++i) {
        const ClockCycle &cycle = run.step();
        path.bits[i] = static_cast<std::uint8_t>(cycle.digit);
        path.references[i] = cycle.trialReference;
        // Overwritten in each pass, so what remains is the reference after P4 was decided.
        path.references[4] = cycle.referenceAfter;
    }
    return path;
}

} // namespace coder
