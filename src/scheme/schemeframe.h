// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/walkthrough.h"
#include "scheme/diagram.h"

#include <QString>
#include <QVector>

#include <optional>

// The animations of the scheme tab by their timers' numbers (Timer0..Timer5).
enum class SchemeAnimation {
    SampleTravel,
    RegisterTravel,
    ExpanderOutputs,
    SelectionLogic,
    ReferenceTravel,
    OutputTravel
};

// One thing a step does to the diagram, in the order the step does them.
struct SchemeCue {
    enum class Kind {
        Light,              // `block` lit yellow
        Release,            // `block` blue again
        Animate,            // `animation` started
        SendReference,      // the reference's travel started from the shaper sign bit `value` selects
        StopAnimation,      // `animation` stopped
        ShowSample,         // the sample's value written on its label, "АИМ" shown
        HideReference,      // the reference signal's label hidden
        HideOutput,         // the comparator's output label hidden
        MarkDecision,       // bit `value`'s labels marked: underlined kept, struck out (`removed`) taken off
        ClearMarks,         // the marks of bits `value`..`last` taken away
        HomeRegister,       // the register's labels back at their starting places, hidden
        RedrawControlWires, // the wires the animations turned red blue again, for sign bit `value`
        OutputToCodeWord,   // the comparator's output label moved to Ф's output
    };
    Kind kind;
    diagram::Block block = diagram::Block::Storage;
    SchemeAnimation animation = SchemeAnimation::SampleTravel;
    int value = 0;
    int last = 0;
    bool removed = false;
};

// What the scheme tab shows at one step of its walkthrough, as plain data worked out from the run
// and the step: the narration, the register display, the comparator's output, and the cues of what
// the step does to the diagram. What moves over the diagram between two steps (the travelling
// values, the lit blocks going blue again, the wires turning red) is the animations' part: their
// ticks carry the scene's values (SchemeValues) on. A cue only starts them, or sets a value where
// the step puts it (hidden, sent home, at Ф's output).
struct SchemeFrame {
    // None where the window tells it (the error analysis) or at the step that ends the run.
    std::optional<coder::Narration> narration;
    // P1..P8 as the register display's labels show them: the register's bits, with the trial 1 of
    // the sign cycle standing ready before the run begins and a trial 1 taken off still shown,
    // struck out, until the next bit's step.
    QString registerDigits;
    // The comparator's output: the inverse of the last decision, at the end the code word; none
    // before the run's first weighing.
    std::optional<QString> comparatorOutput;
    // The sample's text, which the sample's label carries from the storage step on.
    QString sampleText;
    QVector<SchemeCue> cues;
};
