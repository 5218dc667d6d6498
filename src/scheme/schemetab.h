// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scheme/schemecontrols.h"
#include "scheme/schemeframe.h"
#include "scheme/schemescene.h"

#include <QObject>

class SchemeAnimations;
class SchemeSteps;
class SchemeView;

namespace coder
{
class LabSession;
}

// The scheme tab of the lab-work window: its picture, its walkthrough and its animations over the
// session the window lends it. Its walkthrough asks the window, by signals, for what only the window
// can do.
//
// A click's journey: "&Дальше" on this tab runs SchemeSteps::nextStep(), which performs the step's
// half of a clock cycle through the session (the trial bit set, the expander reading it, the
// decision) and raises stepped(). The tab takes the step's frame, made from the run and the step
// alone, and plays its cues in order into the scene: a block lit (the view fills it where the scene
// says that changes it), an animation started, a value hidden, a decision marked, the register's
// labels sent home. The view then draws the frame's narration and digits and the scene's values.
// Each tick of a timer after that is SchemeAnimations': its first tick finds the block lit, shows
// the value and gives the block its blue back; the later ones move the value's place in the scene
// by 5 pixels, and the view draws it there, until the place is the stop and the timer stops. Under
// the pointer, the application's hint brings the balloon about the block or wire there.
class SchemeTab : public QObject
{
    Q_OBJECT
public:
    SchemeTab(coder::LabSession &session, const SchemeControls &controls, QObject *parent = nullptr);

    SchemeView &view() { return *m_view; }
    SchemeSteps &steps() { return *m_steps; }
    SchemeAnimations &animations() { return *m_animations; }
    const SchemeScene &scene() const { return m_scene; }

    // A new run: the diagram painted over, the register display back at its start, step 0.
    void newRun();

private:
    // What the walkthrough's step shows and does: its cues played in order, then what stands still
    // drawn.
    void show(const SchemeFrame &frame);
    void play(const SchemeCue &cue, const SchemeFrame &frame);

    SchemeScene m_scene;
    SchemeView *m_view = nullptr;
    SchemeAnimations *m_animations = nullptr;
    SchemeSteps *m_steps = nullptr;
};
