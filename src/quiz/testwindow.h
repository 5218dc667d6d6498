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

#include <array>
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

// The knowledge test. The student types his group and name (two edits, each through the
// Windows-1251 validator, since the report keeps only what that code page holds) and presses
// "&Ok": the report's opening lines are written on the report's own thread (ReportWorker, waited
// for by ReportWait), QuestionTest reads and checks the bank's database and assembles the drawn
// questions, and after the start delay (StartDelay, ticked by the start timer) the first question
// shows. The question number's arrows and the answer buttons only tell the test's AnswerSheet their
// clicks, and the question area shows the sheet's current question with its chosen answer. "&Ok"
// again hands the test in: gradeTest() gives the mark, the result line and report::body() go to
// the report in one write (kept in the user's data folder first, and left there with a message
// when the report does not take them), testGraded() unlocks or locks the lab work, reportWritten()
// gives the body to the results window, and a fail brings the next student's data entry.
// "&Завершить" goes back to the menu with the test kept as it stands.
class TestWindow : public Form
{
    Q_OBJECT
public:
    // The name tools and tests find the window by.
    static constexpr char kObjectName[] = "Form3";

    explicit TestWindow(QWidget *parent = nullptr);

    // Where the test stands: the student's data being entered, the thanks shown while the
    // questions are drawn and the start delay runs, or the questions being answered.
    enum class Stage { DataEntry, Starting, Answering };
    Stage stage() const { return m_stage; }

    void prepareStart();
    // The start delay's timer: once the delay has passed, the first question shows.
    void onStartTimerTick();
    // Back to the data entry with both edits emptied, as the next student finds the window.
    void resetToDataEntry();
    void closeProgram();
    // Writes the result line and the graded questions to the report. When the report does not
    // take them, the student is told why and may try again; one who gives up, or closes the
    // program meanwhile, gets them kept in a file of their own in the user's data folder.
    void writeResult();

    void onActivated() override { prepareStart(); }
    void onClosing() override { closeProgram(); }

    // The test as it stands: its questions and the student's answer sheet.
    const QuestionTest &test() const { return m_test; }
    // Where the questions were last read from: the bank's folder.
    const QString &bankDir() const { return m_bankDir; }
    // The wall-clock time of the last start, "H:mm:ss".
    const QString &startTime() const { return m_startTime; }
    // The student as typed for the test under way or last handed in: study group, and surname and
    // initials (the lab's report is signed with them).
    QString group() const;
    QString studentName() const;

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
    void onOkClicked();
    void onExitClicked();
    // The question number's arrows asked for question `requested`; past either end they come round.
    void onQuestionNumberChanged(int requested);
    // Answer button `answer` (1..5) was checked, by the student or by showQuestion().
    void onAnswerChosen(int answer);
    // Shows the answer sheet's current question, its number and its chosen answer.
    void showQuestion();
    void startTest();
    void writeOpening(const QDateTime &now);
    void showThanks();
    void handleReadOutcome(const QuestionTest::ReadOutcome &outcome);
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

    QLabel *m_prompt = nullptr; // the prompt, then the thanks while the test starts
    QLabel *m_groupCaption = nullptr;
    QLabel *m_nameCaption = nullptr;
    QLineEdit *m_groupEdit = nullptr; // study group
    QLineEdit *m_nameEdit = nullptr;  // surname and initials, or team number
    // "&Ok": starts, later hands the test in; enabled when both edits hold text.
    QPushButton *m_okButton = nullptr;
    QPushButton *m_exitButton = nullptr; // "&Завершить"
    QScrollArea *m_questionArea = nullptr;
    QPlainTextEdit *m_questionText = nullptr;
    std::array<QRadioButton *, 5> m_answerButtons{}; // "Ответ № 1" to "Ответ № 5"
    QLabel *m_questionCaption = nullptr;             // "Вопрос №"
    // Shows the current question's number; its range is one wider at each end than the questions,
    // so that both arrows always step, and a step onto either extra value comes round.
    QSpinBox *m_questionNumber = nullptr;
    QLabel *m_blankCaption = nullptr;   // an empty caption right of the number, as it always stood
    QTimer *m_startTimer = nullptr;     // ticks through the start delay
    ReportWait *m_reportWait = nullptr; // the wait for a report that another copy holds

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
    QString m_bankDir;
    // The bank's folder, or the user's data folder for a program installed apart from its class.
    QString m_reportDir;
    QString m_startTime;
    bool m_startAborted = false;
    // A result is being written; a close box meanwhile ends the program only once it is kept.
    bool m_writingResult = false;
    bool m_closeRequested = false;
};
