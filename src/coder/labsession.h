#pragma once

#include "coder/codingrun.h"

#include <QObject>
#include <QString>

namespace coder
{

// The lab work's state, the one place the lab window and its two walkthroughs keep it: the sample
// as the student typed it, the coding run over its value, the code word as the walkthroughs decide
// it, how far each walkthrough has got, and which tab and plot the window shows. The window's
// fields only show what is here; they are never read back.
class LabSession : public QObject
{
    Q_OBJECT
public:
    enum class Tab { Coding, Scheme };

    // The code word before a run has decided anything: one "X" per bit.
    static QString undecidedCodeWord() { return QStringLiteral("XXXXXXXX"); }

    CodingRun &run() { return m_run; }
    const CodingRun &run() const { return m_run; }

    // The sample as the level field shows it: what the student typed, and once it is checked its
    // normalised form, which the narrations quote. "0" until the first run.
    const QString &sampleText() const { return m_sampleText; }
    void setSampleText(const QString &text);

    // P1..P8 as decided so far, "X" where a bit is not.
    const QString &codeWord() const { return m_codeWord; }
    void resetCodeWord();
    // The sign decided: P1 and seven undecided bits.
    void startCodeWord(int p1);
    // `position` 1..8 is P1..P8; outside that range nothing changes and nothing is told.
    void setCodeDigit(int position, int digit);

    // Clicks of "&Дальше" taken by the coding walkthrough (0..18) and the scheme walkthrough
    // (0..54) in the run under way.
    int codingStep() const { return m_codingStep; }
    void setCodingStep(int step) { m_codingStep = step; }
    int schemeStep() const { return m_schemeStep; }
    void setSchemeStep(int step) { m_schemeStep = step; }
    // A walkthrough has begun telling the run; changing tabs now starts it again.
    bool walkthroughUnderWay() const { return m_codingStep > 0 || m_schemeStep > 0; }

    // The tab whose walkthrough "&Дальше" steps.
    Tab tab() const { return m_tab; }
    void setTab(Tab tab) { m_tab = tab; }
    // The coding tab shows the zoomed plot of the segment (its level stage) instead of the
    // amplitude plot.
    bool levelStageShown() const { return m_levelStageShown; }
    void setLevelStageShown(bool shown) { m_levelStageShown = shown; }

signals:
    // Raised at every write, whether or not the text differs.
    void sampleTextChanged(const QString &text);
    void codeWordChanged(const QString &codeWord);

private:
    CodingRun m_run;
    QString m_sampleText = QStringLiteral("0");
    QString m_codeWord = undecidedCodeWord();
    int m_codingStep = 0;
    int m_schemeStep = 0;
    Tab m_tab = Tab::Coding;
    bool m_levelStageShown = false;
};

} // namespace coder
