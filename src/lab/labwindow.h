#pragma once

#include "coder/labsession.h"
#include "coder/walkthrough.h"
#include "toolkit/form.h"
#include "toolkit/msgbox.h"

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
// block diagram ("Схема "). It owns the run that both walkthroughs show.
class LabWindow : public Form
{
    Q_OBJECT
public:
    // The name tools and tests find the window by.
    static constexpr char kObjectName[] = "FormLB";

    explicit LabWindow(QWidget *parent = nullptr);
    ~LabWindow() override;

    // Controls.
    QLabel *Label68 = nullptr;          // "Заданный отсчет:"
    QLineEdit *Edit1 = nullptr;         // shows the session's sample text
    QLabel *Label62 = nullptr;          // "у.е."
    QLabel *Label69 = nullptr;          // "Сформированный код:"
    QLineEdit *Edit2 = nullptr;         // shows the session's code word, "X" for undecided bits
    QPlainTextEdit *Memo1 = nullptr;    // narration box
    Shape *hintBalloon = nullptr;       // "Oblachko": the hint balloon
    QPlainTextEdit *Memo2 = nullptr;    // hint balloon text
    QPushButton *tableButton = nullptr; // "Tablica": opens the table of reference signals
    QPushButton *BitBtn1 = nullptr;     // "&Дальше"
    QPushButton *BitBtn2 = nullptr;     // "&Повторить"
    QPushButton *BitBtn3 = nullptr;     // "&Меню"
    QPushButton *BitBtn4 = nullptr;     // "&Выход"
    TabControl *TabControl1 = nullptr;  // "Кодирование", "Схема "
    QFrame *Panel1 = nullptr;           // amplitude plot
    QFrame *Panel2 = nullptr;           // block diagram
    QFrame *Panel3 = nullptr;           // level-stage plot
    PictureBox *Image1 = nullptr;       // amplitude plot, 313 x 385
    PictureBox *Image4 = nullptr;       // level-stage plot, 311 x 385
    QLabel *Label2 = nullptr;           // the plot's vertical caption
    QTimer *Timer0 = nullptr;           // signal animations
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QTimer *Timer3 = nullptr;
    QTimer *Timer4 = nullptr;
    QTimer *Timer5 = nullptr;

    // The narration box's width beside the tabs, and across the window while the tabs are hidden
    // for the error analysis.
    static constexpr int kNarrowMemoWidth = 225;
    static constexpr int kWideMemoWidth = 562;

    // The sample, the coding run both tabs tell and the walkthroughs' steps: the controls show it
    // and both walkthroughs write it.
    coder::LabSession &session() { return m_session; }
    // The coding tab's walkthrough.
    CodingWalkthrough &codingWalkthrough() { return *m_coding; }
    // The scheme tab's diagram, register display, walkthrough and animations.
    SchemeTab &schemeTab() { return *m_scheme; }
    // The table of reference signals, which this window opens and marks.
    void setTable(ReferenceTableWindow *table);

    // Handlers.
    void installBlockHints();
    void startNewRun();
    void TabControl1Change();
    void openReferenceTable();
    void referenceTableClosed();
    void BitBtn3Click();
    void BitBtn4Click();
    void Edit1DblClick();
    void askLevel();
    void beginRun();
    // The level the next run's input box offers, as the level field shows it.
    void offerLevel(double level);
    // The walkthrough of the session's tab, which "&Дальше" steps.
    coder::Walkthrough &shownWalkthrough();
    // The result's error analysis, shared by both narrations.
    void showErrorAnalysis();

    void FormActivate() override;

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
    // The step buttons first, then the table button, whatever their order of creation.
    void setKeyboardOrder();
    void createTimers();
    void createWalkthroughs();
    // The fields and the panels as the session stands.
    void showSession();

    coder::LabSession m_session;
    CodingWalkthrough *m_coding = nullptr;
    SchemeTab *m_scheme = nullptr;
    ReferenceTableWindow *m_referenceTable = nullptr;
    bool m_tableOpen = false;      // activation runs referenceTableClosed instead of startNewRun
    msgbox::ReadyInput m_levelBox; // asks for the sample's level
    std::unique_ptr<CodingView> m_codingView;
};
