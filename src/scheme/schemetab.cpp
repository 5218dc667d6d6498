#include "scheme/schemetab.h"

#include "coder/labsession.h"
#include "scheme/schemeanimations.h"
#include "scheme/schemesteps.h"
#include "scheme/schemeview.h"

SchemeTab::SchemeTab(coder::LabSession &session, const SchemeControls &controls, QObject *parent)
    : QObject(parent)
{
    m_view = new SchemeView(m_scene, controls, this);
    m_animations = new SchemeAnimations(*m_view, m_scene, session.run(), controls, this);
    m_steps = new SchemeSteps(session, *m_view, *m_animations, controls, this);
}

void SchemeTab::newRun()
{
    m_steps->reset();
    m_view->drawDiagram();
    m_view->homeRegisterLabels();
    m_view->resetRegisterDisplay();
}
