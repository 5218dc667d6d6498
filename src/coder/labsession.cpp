// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "coder/labsession.h"

namespace coder
{

void LabSession::setSampleText(const QString &text)
{
    m_sampleText = text;
    emit changed();
}

// Starts the run over 0.0 as a placeholder: that puts it back before its first cycle, so
// codeWord() shows eight "X" until startRun() brings the real level. The sample text and the tab
// are kept.
void LabSession::restart()
{
    m_codingStep = 0;
    m_schemeStep = 0;
    m_askingLevel = true;
    m_run.start(0.0);
    emit changed();
}

void LabSession::startRun(double level)
{
    m_askingLevel = false;
    m_run.start(level);
    emit changed();
}

int LabSession::beginCycle()
{
    const int trial = m_run.beginCycle();
    // Raised after the run has moved, so a directly connected slot that reads run() or codeWord()
    // already sees the trial bit.
    emit changed();
    return trial;
}

void LabSession::setTrialBit()
{
    m_run.setTrialBit();
    emit changed();
}

int LabSession::readTrialBit()
{
    const int trial = m_run.readTrialBit();
    emit changed();
    return trial;
}

const ClockCycle &LabSession::decide()
{
    const ClockCycle &cycle = m_run.decide();
    emit changed();
    return cycle;
}

const ClockCycle &LabSession::performCycle()
{
    const ClockCycle &cycle = m_run.step();
    emit changed();
    return cycle;
}

QString LabSession::codeWord() const
{
    QString word = undecidedCodeWord();
    // cycle() counts the open cycle too, so its trial 1 shows at once: with bits 1, 0 decided and
    // the third cycle just begun, the word reads "101XXXXX".
    for (int bit = 1; bit <= m_run.cycle(); ++bit)
        word[bit - 1] = m_run.bit(bit) ? QLatin1Char('1') : QLatin1Char('0');
    return word;
}

void LabSession::setCodingStep(int step)
{
    m_codingStep = step;
    emit changed();
}

void LabSession::setSchemeStep(int step)
{
    m_schemeStep = step;
    emit changed();
}

void LabSession::setTab(Tab tab)
{
    m_tab = tab;
    emit changed();
}

bool LabSession::levelStageShown() const
{
    return m_tab == Tab::Coding && m_codingStep >= 7 && m_codingStep <= 17;
}

} // namespace coder
