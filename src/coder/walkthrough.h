// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QStringList>

namespace coder
{

// What one step of a walkthrough tells in the narration box.
struct Narration {
    QStringList lines; // from the top; none empties the box
    QStringList added; // then added below them, as the box adds lines
    // The box is shown again, should a hint's balloon have hidden it.
    bool uncover = false;
    // The step goes on from the one before: the box keeps what it shows (where the student may have
    // scrolled it) and only adds `added`; `lines` are still the whole text before them.
    bool continues = false;
};

// A walkthrough of one coding run, as one tab of the lab work tells it: a step machine that one
// click of "&Дальше" takes one step on, over the lab session's run. What a step shows is the
// walkthrough's frame, which its views draw; the window wires both tabs' walkthroughs alike.
class Walkthrough : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Steps taken in this run: 0 before the first click.
    virtual int step() const = 0;
    // Back to step 0 of the session's run.
    virtual void reset() = 0;
    // "&Дальше".
    virtual void nextStep() = 0;

signals:
    // A step was taken (or the walkthrough went back to step 0): its frame is to be drawn.
    void stepped();
    // The segment is known (P1..P4 decided).
    void segmentFound(int segment);
    void errorAnalysisRequested();
    // The run is over; the window starts a new one.
    void restartRequested();
};

} // namespace coder
