// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/schemetab.h"

#include "coder/labsession.h"
#include "scheme/schemeanimations.h"
#include "scheme/schemesteps.h"
#include "scheme/schemeview.h"

// Turns each step of the walkthrough into changes of one shared scene, then has the view draw that
// scene. The stepped() signal leads to show(), which plays the frame's cues one by one through
// play() before drawing. Cues either edit the scene's values, start or stop animations, or paint
// on the diagram at once.
SchemeTab::SchemeTab(coder::LabSession &session, const SchemeControls &controls, QObject *parent)
    : QObject(parent)
{
    m_view = new SchemeView(controls, this);
    m_animations = new SchemeAnimations(*m_view, m_scene, session.run(), controls, this);
    m_steps = new SchemeSteps(session, this);
    connect(m_steps, &coder::Walkthrough::stepped, this, [this] { show(m_steps->frame()); });
}

void SchemeTab::newRun()
{
    // Raises stepped(), so show() runs here with step 0's frame, which has no cues; the scene is
    // cleared only afterwards.
    m_steps->reset();
    // Goes with the repaint below: a bit left set would make the next Light cue report no change
    // and skip its fill.
    m_scene.lit.reset();
    m_view->drawDiagram();
    m_scene.values.homeRegister();
    m_scene.values.hideTravellers();
    m_view->draw(m_scene.values);
}

void SchemeTab::show(const SchemeFrame &frame)
{
    for (const SchemeCue &cue : frame.cues)
        play(cue, frame);
    // Steps before 7 carry no output, and the earlier text then stays.
    if (frame.comparatorOutput)
        m_scene.values.outputText = *frame.comparatorOutput;
    m_view->draw(frame);
    m_view->draw(m_scene.values);
}

void SchemeTab::play(const SchemeCue &cue, const SchemeFrame &frame)
{
    using Kind = SchemeCue::Kind;
    SchemeValues &values = m_scene.values;
    switch (cue.kind) {
    case Kind::Light:
    case Kind::Release: {
        const bool lit = cue.kind == Kind::Light;
        m_view->fillBlock(cue.block, lit, m_scene.setLit(cue.block, lit));
        break;
    }
    case Kind::Animate:
        m_animations->enable(static_cast<int>(cue.animation));
        break;
    case Kind::SendReference:
        m_animations->sendReference(cue.value);
        break;
    case Kind::StopAnimation:
        m_animations->stop(static_cast<int>(cue.animation));
        break;
    case Kind::ShowSample:
        values.sampleText = frame.sampleText;
        values.pamShown = true;
        break;
    case Kind::HideReference:
        values.reference.shown = false;
        break;
    case Kind::HideOutput:
        values.output.shown = false;
        break;
    case Kind::MarkDecision:
        // Bits count from 1, so bit 8 marks index 7.
        values.marks.at(static_cast<std::size_t>(cue.value - 1)) =
            cue.removed ? SchemeValues::Mark::TakenOff : SchemeValues::Mark::Kept;
        break;
    case Kind::ClearMarks:
        // Both ends are included: 1 to 7 clears seven marks, 8 to 8 only the last.
        for (int k = cue.value; k <= cue.last; ++k)
            values.marks.at(static_cast<std::size_t>(k - 1)) = SchemeValues::Mark::None;
        break;
    case Kind::HomeRegister:
        values.homeRegister();
        break;
    case Kind::RedrawControlWires:
        m_view->redrawControlWires(cue.value);
        break;
    case Kind::OutputToCodeWord:
        values.output.at = diagram::CodeWordPlace;
        break;
    }
}
