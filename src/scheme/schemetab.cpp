// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/schemetab.h"

#include "coder/labsession.h"
#include "scheme/schemeanimations.h"
#include "scheme/schemesteps.h"
#include "scheme/schemeview.h"
#include "toolkit/canvas.h"

#include <QLabel>

SchemeTab::SchemeTab(coder::LabSession &session, const SchemeControls &controls, QObject *parent)
    : QObject(parent)
{
    m_view = new SchemeView(m_scene, controls, this);
    m_animations = new SchemeAnimations(*m_view, m_scene, session.run(), controls, this);
    m_steps = new SchemeSteps(session, this);
    connect(m_steps, &coder::Walkthrough::stepped, this, [this] { show(m_steps->frame()); });
}

void SchemeTab::newRun()
{
    m_steps->reset();
    m_view->drawDiagram();
    m_view->homeRegisterLabels();
    m_view->resetRegisterDisplay();
}

void SchemeTab::show(const SchemeFrame &frame)
{
    for (const SchemeCue &cue : frame.cues)
        play(cue, frame);
    m_view->draw(frame);
}

void SchemeTab::play(const SchemeCue &cue, const SchemeFrame &frame)
{
    using Kind = SchemeCue::Kind;
    switch (cue.kind) {
    case Kind::Light:
        m_view->highlightBlock(cue.block);
        break;
    case Kind::Release:
        m_view->releaseBlock(cue.block);
        break;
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
        m_view->sampleValue()->setText(frame.sampleText);
        m_view->pamCaption()->show();
        break;
    case Kind::HideReference:
        m_view->referenceValue()->hide();
        break;
    case Kind::HideOutput:
        m_view->comparatorOutput()->hide();
        break;
    case Kind::MarkDecision:
        m_view->markDecision(cue.value, cue.removed);
        break;
    case Kind::ClearMarks:
        m_view->clearDecisionMarks(cue.value, cue.last);
        break;
    case Kind::HomeRegister:
        m_view->homeRegisterLabels();
        break;
    case Kind::RedrawControlWires:
        m_view->redrawControlWires(cue.value);
        break;
    case Kind::OutputToCodeWord:
        m_view->moveOutput(diagram::CodeWordPlace);
        break;
    }
}
