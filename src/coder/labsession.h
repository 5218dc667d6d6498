// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/codingrun.h"

#include <QObject>
#include <QString>

namespace coder
{

// The lab work's state, the one place the lab window and its two walkthroughs keep it: the sample
// as the student typed it, the coding run over its value, how far each walkthrough has got, and
// which tab the window shows. Everything else the window shows of it (the code word so far, the
// coding tab's level stage) is worked out from these, never kept beside them; the window's fields
// only show it and are never read back.
class LabSession : public QObject
{
    Q_OBJECT
public:
    enum class Tab { Coding, Scheme };

    // The code word before a run has decided anything: one "X" per bit.
    static QString undecidedCodeWord() { return QStringLiteral("XXXXXXXX"); }

    const CodingRun &run() const { return m_run; }
    // The run's clock cycles, performed for the walkthroughs (see CodingRun).
    int beginCycle();
    void setTrialBit();
    int readTrialBit();
    const ClockCycle &decide();
    const ClockCycle &performCycle();

    // The sample as the level field shows it: what the student typed, and once it is checked its
    // normalised form, which the narrations quote. "0" until the first run.
    const QString &sampleText() const { return m_sampleText; }
    void setSampleText(const QString &text);

    // A new run is asked for: both walkthroughs back at step 0 and no level yet, so the run has
    // decided nothing.
    void restart();
    // The level is known: the run starts over its value.
    void startRun(double level);
    // Between restart() and startRun(): the input box asks for the level.
    bool askingLevel() const { return m_askingLevel; }

    // P1..P8 as the register holds them in the clock cycles begun so far (a trial 1 included), "X"
    // for a bit whose cycle has not begun.
    QString codeWord() const;

    // Clicks of "&Дальше" taken by the coding walkthrough (0..18) and the scheme walkthrough
    // (0..54) in the run under way.
    int codingStep() const { return m_codingStep; }
    void setCodingStep(int step);
    int schemeStep() const { return m_schemeStep; }
    void setSchemeStep(int step);
    // A walkthrough has begun telling the run; changing tabs now starts it again.
    bool walkthroughUnderWay() const { return m_codingStep > 0 || m_schemeStep > 0; }

    // The tab whose walkthrough "&Дальше" steps.
    Tab tab() const { return m_tab; }
    void setTab(Tab tab);
    // The coding tab shows the zoomed plot of the segment instead of the amplitude plot from the
    // level stage's first step (7) to the step before the run ends (17).
    bool levelStageShown() const;

signals:
    // Raised at every write and at every half of a clock cycle, whether or not anything differs.
    void changed();

private:
    CodingRun m_run;
    QString m_sampleText = QStringLiteral("0");
    bool m_askingLevel = false;
    int m_codingStep = 0;
    int m_schemeStep = 0;
    Tab m_tab = Tab::Coding;
};

} // namespace coder
