// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz/engine/questiontest.h"
#include "quiz/engine/reportfile.h"
#include "quiz/engine/reportworker.h"
#include "quiz/engine/startdelay.h"
#include "toolkit/form.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTimer;
class ReportWait;

// The knowledge test: the student enters his group and name, answers the drawn questions in
// any order and hands them in with the same "&Ok"; a pass unlocks the lab work on the menu.
class TestWindow : public Form
{
    Q_OBJECT
public:
    // The name tools and tests find the window by.
    static constexpr char kObjectName[] = "Form3";

    explicit TestWindow(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr; // prompt, then thanks while the test starts
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Edit1 = nullptr;        // study group
    QLineEdit *Edit2 = nullptr;        // surname and initials, or team number
    QPushButton *Button2 = nullptr;    // "&Ok": starts, later grades; enabled when both edits hold text
    QPushButton *Button1 = nullptr;    // "&Завершить"
    QScrollArea *ScrollBox1 = nullptr; // the question area
    QPlainTextEdit *Memo1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr;
    QRadioButton *RadioButton4 = nullptr;
    QRadioButton *RadioButton5 = nullptr;
    QLabel *Label4 = nullptr;
    QSpinBox *SpinEdit1 = nullptr; // the question selector, 1..N with 0 and N + 1 for wrapping
    QLabel *Label5 = nullptr;
    QPushButton *Button3 = nullptr; // never shown; its handler is the reset
    QTimer *Timer1 = nullptr;       // start delay
    ReportWait *Wait = nullptr;     // the wait for a report that another copy holds

    // Where the test stands: the student's data being entered, the thanks shown while the
    // questions are drawn and the start delay runs, or the questions being answered.
    enum class Stage { DataEntry, Starting, Answering };
    Stage stage() const { return m_stage; }

    void prepareStart();
    void Button2Click();
    void Timer1Timer();
    void showQuestion();
    void SpinEdit1Change();
    void RadioButtonClick();
    void Button3Click();
    // Back to the data entry with both edits emptied, as the next student finds the window.
    void resetToDataEntry();
    void Button1Click();
    void closeProgram();
    // Writes the result line and the graded questions to the report. When the report does not
    // take them, the student is told why and may try again; one who gives up, or closes the
    // program meanwhile, gets them kept in a file of their own in the user's data folder.
    void writeResult();

    void onActivated() override { prepareStart(); }
    void onClosing() override { closeProgram(); }

    QuestionTest &test() { return m_test; }
    const QString &workDir() const { return WorkDir; }
    const QString &startTime() const { return StartTime; }

    // The clocks the test reads: the wall clock for the report's date and the start's second,
    // a monotonic one for the start delay. Replaceable so that midnight can be tried.
    struct Clock {
        std::function<QDateTime()> now;
        std::function<qint64()> monotonicMs;
    };
    void setClock(Clock clock);

signals:
    // A handed-in test was graded: a pass unlocks the lab work, a fail locks it.
    void testGraded(bool passed);
    // The graded questions as the report holds them, for the results window.
    void reportWritten(const QString &body);

private:
    void createDataEntry();
    void createQuestionArea();
    void createSelector();
    void createTimers();
    void startTest();
    QuestionTest::ReadOutcome readQuestions();
    void gradeTest();
    void showDataEntry(bool keepEdits);
    void setStage(Stage stage);
    void updateOkButton();
    void keepAside(const QStringList &lines, const QString &pending);
    void offerLeftResults();
    void closeReport();
    // Runs `job` on the report's own thread over the report and waits for it, the window alive.
    void onReport(std::function<void(ReportFile &)> job);
    QRadioButton *answerButton(int i) const;

    Stage m_stage = Stage::DataEntry;
    QuestionTest m_test;
    // The report belongs to its thread's work: a write the window stopped waiting for still
    // ends there, after the window is gone if need be.
    std::shared_ptr<ReportFile> m_report = std::make_shared<ReportFile>();
    ReportWorker m_worker;
    // Whether the report took the result of a grading, by its number, as the thread last told.
    std::shared_ptr<std::atomic<int>> m_resultWritten = std::make_shared<std::atomic<int>>(0);
    int m_resultNumber = 0;
    // The entry in progress, as its opening lines were written.
    QStringList m_opening;
    bool m_leftResultsOffered = false;
    // The result message of the grading in progress, written to the report with its body.
    QString m_resultLine;
    StartDelay m_startDelay;
    Clock m_clock;
    QString WorkDir;
    // The bank's folder, or the user's data folder for a program installed apart from its class.
    QString ReportDir;
    QString StartTime;
    bool m_startAborted = false;
    // A result is being written; a close box meanwhile ends the program only once it is kept.
    bool m_writingResult = false;
    bool m_closeRequested = false;
};
