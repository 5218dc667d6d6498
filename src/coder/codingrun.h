// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/codermodel.h"

#include <QString>

#include <array>
#include <cstdint>

// One coding run of the ИКМ-30 coder: a sample weighed against the reference signal in eight clock
// cycles, one register bit per cycle. Both walkthroughs of the lab work, the error analysis and the
// theory figures code through this, so the algorithm exists once.
namespace coder
{

// How the sample relates to the reference signal in one clock cycle.
enum class Weighing { Greater, Equal, Less };

// The comparator: the sign cycle compares signed values (the reference is then 0, so this is the
// sample's sign); every later cycle compares magnitudes, so a negative sample is coded as if it
// were positive.
Weighing weigh(double sample, int reference, bool signCycle);
// The digit a clock cycle decides: the trial 1 stays unless the reference exceeded the sample.
constexpr int decidedDigit(Weighing weighing)
{
    return weighing == Weighing::Less ? 0 : 1;
}

// What one clock cycle did.
struct ClockCycle {
    int bit = 0;            // 1..8: the cycle's number, which is also the register bit it decides
    int trialReference = 0; // Uэс, signed, with the trial 1 in the bit
    Weighing outcome = Weighing::Equal;
    int digit = 0;          // the digit written into the bit
    int referenceAfter = 0; // Uэс, signed, once the digit is written
};

// A whole sample, coded.
struct CodedSample {
    std::array<std::uint8_t, 8> bits{}; // P1..P8
    int segment = 0;                    // 0..7, from P2..P4
    int quantStep = 0;                  // у.е.
    int reference = 0;                  // final reference signal, signed, у.е.
    // What the decoder puts out: the reference plus half a step, with the sign of P1.
    double decoded = 0;

    QString codeWord() const { return codeWordText(bits); }
};

// The coded sample a finished register stands for (P1..P8 decided).
CodedSample codedSample(const CoderModel &finishedRegister);

// Codes a sample (у.е.) in eight clock cycles, as the coder does it; beyond ±1984 у.е. the code
// word stays at the largest one. Pure: the same sample always gives the same result.
CodedSample codeSample(double sample);

// The segment stage of a run for one outcome of P1..P4: what the search tree of clock cycles 1 to 4
// shows. The values come from the record of a run that codes a sample of that sign and segment.
struct SegmentSearchPath {
    std::array<std::uint8_t, 4> bits{}; // P1..P4 as decided
    // Uэс, signed: the trial references of cycles 1 to 4, then the reference once P4 is decided
    // (the segment's main reference).
    std::array<int, 5> references{};
};

// `code` is P1 P2 P3 P4 read as a binary number, 0 .. 15.
SegmentSearchPath segmentSearchPath(int code);

class CodingRun
{
public:
    // A new run for the sample: register cleared, the expander following it.
    void start(double sample);

    double sample() const { return m_sample; }
    // The register, the expander's output and the reference signal as they stand now; the
    // segment and its step follow P2..P4 as they stand.
    const CoderModel &model() const { return m_model; }
    int reference() const { return m_model.ReferenceSignal; }
    int segment() const { return m_model.SegmentNumber; }
    int quantStep() const { return m_model.QuantStep; }
    int bit(int n) const { return m_model.P(n); }

    // The clock cycle under way or last finished: 0 before the first, 1..8 after.
    int cycle() const { return m_cycle; }
    bool cycleOpen() const { return m_open; }
    bool finished() const { return m_cycle == 8 && !m_open; }

    // The first half of the next clock cycle: the trial 1 goes into its bit and the expander gives
    // the trial reference, which is returned. Ignored once eight cycles are done.
    int beginCycle();
    // The same first half in its two parts, as the scheme shows them one step apart: the trial 1
    // goes into its bit (the expander still gives the reference of the bits before it), then the
    // expander reads it and gives the trial reference, which is returned.
    void setTrialBit();
    int readTrialBit();
    // What the comparator says about the open cycle's trial.
    Weighing trialOutcome() const;
    // The second half: the decided digit is written and the expander follows the register again.
    const ClockCycle &decide();
    // One whole clock cycle.
    const ClockCycle &step();
    // The cycle last begun (its outcome fields are set once it is decided).
    const ClockCycle &lastCycle() const { return m_last; }

    // The coded sample, once the eight cycles are done.
    CodedSample result() const;

private:
    void followRegister();

    double m_sample = 0;
    CoderModel m_model;
    int m_cycle = 0;
    bool m_open = false;
    bool m_trialRead = false; // the expander has read the open cycle's trial bit
    ClockCycle m_last;
};

} // namespace coder
