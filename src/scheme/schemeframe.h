#pragma once

#include "coder/walkthrough.h"

#include <QString>

#include <optional>

// What the scheme tab's narration box and register display show at one step of its walkthrough,
// as plain data worked out from the run and the step. What moves over the diagram between two
// steps (the travelling values, the lit blocks going blue again, the wires turning red) is the
// animations' part; a step only starts them.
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
};
