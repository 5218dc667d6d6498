// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/labsession.h"
#include "coder/walkthrough.h"
#include "toolkit/form.h"
#include "toolkit/msgbox.h"

#include <array>
#include <memory>

class CodingView;
class CodingWalkthrough;
class PictureBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class SchemeTab;
class Shape;
class TabControl;
class ReferenceTableWindow;

// The lab-work window: the sample, the code word as it forms, the narration box, the step button,
// and the two walkthroughs of one coding run: the amplitude plot ("Кодирование") and the coder's
// block diagram ("Схема ").
//
// A run's journey: opening the window (or "&Повторить", or the end of a run) restarts the session
// and asks the level; the session starts its run over the level the field shows. Each click of
// "&Дальше" goes to the walkthrough of the session's tab (CodingWalkthrough or SchemeSteps, both a
// coder::Walkthrough), which performs its half of a clock cycle through the session and sets its
// step there. The session raises changed(), and this window shows the sample, the code word and
// the tab's pages from it; the walkthrough then raises stepped() and its frame is made from the
// session alone (the narration's lines, the plots' marks, the register display's digits, the
// scheme's cues). Thin views draw it: CodingView into the narration box and both plots; SchemeTab
// plays the cues into its scene (the lit blocks, the places of the travelling values) and its view
// draws the frame and the scene onto the diagram, its labels and the box, and each tick of an
// animation carries the scene's values on and draws them again. Nothing is read back from a
// control. The walkthrough's signals bring the rest here: the segment found marks the table of
// reference signals, the error analysis widens the narration box over the hidden tabs, and the
// run's end starts the next run.
class LabWindow : public Form
{
    Q_OBJECT
public:
    // The name tools and tests find the window by.
    static constexpr char kObjectName[] = "FormLB";

    explicit LabWindow(QWidget *parent = nullptr);
    ~LabWindow() override;

    // The narration box's width beside the tabs, and across the window while the tabs are hidden
    // for the error analysis.
    static constexpr int kNarrowNarrationWidth = 225;
    static constexpr int kWideNarrationWidth = 562;

    // The sample, the coding run both tabs tell and the walkthroughs' steps: the controls show it
    // and both walkthroughs write it.
    coder::LabSession &session() { return m_session; }
    // The table of reference signals, which this window opens and marks.
    void setTable(ReferenceTableWindow *table);

    // The hint of the widget under the pointer: on the scheme, the balloon about its block or wire.
    void showBlockHint(const QString &hint);
    // Handlers.
    void startNewRun();
    void onTabChanged();
    void openReferenceTable();
    void onSampleFieldClicked();
    void askLevel();
    void beginRun();
    // The level the next run's input box offers, as the level field shows it.
    void offerLevel(double level);
    // The walkthrough of the session's tab, which "&Дальше" steps.
    coder::Walkthrough &shownWalkthrough();
    // The result's error analysis, shared by both narrations.
    void showErrorAnalysis();

    void onActivated() override;

signals:
    // "&Отчёт...": the student asks for the report of the work.
    void reportRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createPlotLabels();
    void createSampleFields();
    void createNarrationBox();
    void createButtons();
    void createTabs();
    void createPictures();
    void createBalloon();
    // In the tab row's free end, over nothing else, so no control of the window moves for it.
    void createReportButton();
    // The step buttons first, then the table button, whatever their order of creation.
    void setKeyboardOrder();
    void createTimers();
    void createWalkthroughs();
    // The fields and the panels as the session stands.
    void showSession();

    // Controls, each with the objectName tools and tests find it by.
    QLabel *m_sampleCaption = nullptr;           // "Label68": "Заданный отсчет:"
    QLineEdit *m_sampleField = nullptr;          // "Edit1": the session's sample text
    QLabel *m_unitCaption = nullptr;             // "Label62": "у.е."
    QLabel *m_codeWordCaption = nullptr;         // "Label69": "Сформированный код:"
    QLineEdit *m_codeWordField = nullptr;        // "Edit2": the session's code word, "X" for undecided bits
    QPlainTextEdit *m_narrationBox = nullptr;    // "Memo1"
    Shape *m_hintBalloon = nullptr;              // "Oblachko": the hint balloon
    QPlainTextEdit *m_balloonText = nullptr;     // "Memo2": the hint balloon's text
    QPushButton *m_tableButton = nullptr;        // "Tablica": opens the table of reference signals
    QPushButton *m_nextButton = nullptr;         // "BitBtn1": "&Дальше"
    QPushButton *m_repeatButton = nullptr;       // "BitBtn2": "&Повторить"
    QPushButton *m_menuButton = nullptr;         // "BitBtn3": "&Меню"
    QPushButton *m_exitButton = nullptr;         // "BitBtn4": "&Выход"
    TabControl *m_tabs = nullptr;                // "TabControl1": "Кодирование", "Схема "
    QFrame *m_plotPanel = nullptr;               // "Panel1": the amplitude plot's page
    QFrame *m_schemePanel = nullptr;             // "Panel2": the block diagram's page
    QFrame *m_levelPanel = nullptr;              // "Panel3": the level stage's page
    PictureBox *m_plot = nullptr;                // "Image1": the amplitude plot, 313 x 385
    PictureBox *m_levelPlot = nullptr;           // "Image4": the level stage's plot, 311 x 385
    QLabel *m_plotSideCaption = nullptr;         // "Label2": the plot's vertical caption
    std::array<QTimer *, 6> m_animationTimers{}; // "Timer0".."Timer5": the scheme's signal animations
    QPushButton *m_reportButton = nullptr;       // "ButtonReport": "&Отчёт...", the report of the work

    coder::LabSession m_session;
    CodingWalkthrough *m_coding = nullptr;
    SchemeTab *m_scheme = nullptr;
    ReferenceTableWindow *m_referenceTable = nullptr;
    bool m_tableOpen = false; // the table stands over the run: its closing activates, and the run goes on
    msgbox::ReadyInput m_levelBox; // asks for the sample's level
    std::unique_ptr<CodingView> m_codingView;
};
