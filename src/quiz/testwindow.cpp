// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/testwindow.h"

#include "base/datalocations.h"
#include "quiz/cp1251validator.h"
#include "quiz/engine/grading.h"
#include "quiz/engine/report.h"
#include "quiz/keptresults.h"
#include "quiz/reportwait.h"
#include "toolkit/fonts.h"
#include "toolkit/guarded.h"
#include "toolkit/labels.h"
#include "toolkit/msgbox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>

namespace
{

constexpr int kTimerPeriodMs = 100;
constexpr int kPromptFontPx = 13;
// The thanks stand two points above the prompt: 13 px is 10 pt at 96 dpi, 16 px is 12 pt.
constexpr int kThanksFontPx = 16;

qint64 processMonotonicMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

template <class Widget> Widget *makeControl(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

// The installed sans runs wider than the narrow screen font these positions were laid out for;
// a label that would reach under the control beside it is condensed just enough to end before it.
void fitToWidth(QLabel *label, int width)
{
    const int natural = label->sizeHint().width();
    if (natural <= width)
        return;
    QFont font = label->font();
    font.setStretch(std::max(50, 100 * width / natural));
    label->setFont(font);
    label->adjustSize();
}

// Left with "&Завершить" and back, or not opened when the window came up, the report is opened
// when it is next written. Runs on the report's thread, so it owns nothing of the window.
void openIfNeeded(ReportFile &report, const QString &dir)
{
    if (!report.isOpen())
        report.open(dir);
}

} // namespace

TestWindow::TestWindow(QWidget *parent)
    : Form(QLatin1String(kObjectName), QStringLiteral("Тестирование"), 536, 351, parent),
      m_clock{&QDateTime::currentDateTime, &processMonotonicMs}
{
    createDataEntry();
    createQuestionArea();
    createSelector();
    createTimers();
    m_reportWait = new ReportWait(this);

    setTabOrder(m_groupEdit, m_nameEdit);
    setTabOrder(m_nameEdit, m_okButton);
    setTabOrder(m_okButton, m_exitButton);
    setTabOrder(m_exitButton, m_questionArea);
    setTabOrder(m_questionArea, m_questionText);
    setTabOrder(m_questionText, m_answerButtons[0]);
    setTabOrder(m_answerButtons[0], m_questionNumber);
}

void TestWindow::createDataEntry()
{
    m_prompt = labels::makeLabel(this, "Label1", promptText(), 16, 16, fonts::sans(kPromptFontPx));
    m_groupCaption =
        labels::makeLabel(this, "Label2", QStringLiteral("Учебная группа:"), 8, 44, fonts::sans(12));
    m_nameCaption = labels::makeLabel(
        this, "Label3", QStringLiteral("Фамилия, инициалы /или номер бригады/:"), 8, 68, fonts::sans(12));
    fitToWidth(m_nameCaption, 232 - 8 - 4);

    auto *validator = new Cp1251Validator(this);
    m_groupEdit = makeControl<QLineEdit>(this, "Edit1", 232, 40, 297, 24);
    m_nameEdit = makeControl<QLineEdit>(this, "Edit2", 232, 64, 297, 24);
    for (QLineEdit *edit : {m_groupEdit, m_nameEdit}) {
        edit->setFont(fonts::sans(13));
        edit->setValidator(validator);
    }

    m_okButton = makeControl<QPushButton>(this, "Button2", 440, 104, 81, 49);
    m_okButton->setText(QStringLiteral("&Ok"));
    m_okButton->setFont(fonts::sans(16, true));
    m_okButton->setEnabled(false);
    connect(m_okButton, &QPushButton::clicked, this, &TestWindow::onOkClicked);
    connect(m_groupEdit, &QLineEdit::textChanged, this, &TestWindow::updateOkButton);
    connect(m_nameEdit, &QLineEdit::textChanged, this, &TestWindow::updateOkButton);

    m_exitButton = makeControl<QPushButton>(this, "Button1", 456, 312, 73, 33);
    m_exitButton->setText(QStringLiteral("&Завершить"));
    m_exitButton->setFont(fonts::sans(11, true));
    connect(m_exitButton, &QPushButton::clicked, this, &TestWindow::onExitClicked);
}

void TestWindow::createQuestionArea()
{
    m_questionArea = makeControl<QScrollArea>(this, "ScrollBox1", 0, 8, 529, 297);
    m_questionArea->setFrameShape(QFrame::NoFrame);
    auto *area = new QWidget;
    area->setObjectName(QStringLiteral("ScrollBox1Area"));
    area->resize(521, 289);
    m_questionText = makeControl<QPlainTextEdit>(area, "Memo1", 0, 0, 521, 201);
    m_questionText->setFrameShape(QFrame::Box);
    m_questionText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_questionText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const char *radioNames[] = {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4",
                                "RadioButton5"};
    for (int i = 0; i < 5; ++i) {
        QRadioButton *radio = makeControl<QRadioButton>(area, radioNames[i], 72, 208 + 16 * i, 100, 17);
        radio->setText(QStringLiteral("Ответ № %1").arg(i + 1));
        radio->setFont(fonts::sans(11, true));
        connect(radio, &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                onAnswerChosen(i + 1);
        });
        m_answerButtons[size_t(i)] = radio;
    }
    m_questionArea->setWidget(area);
    m_questionArea->hide();
}

void TestWindow::createSelector()
{
    m_questionCaption = makeControl<QLabel>(this, "Label4", 8, 320, 83, 20);
    m_questionCaption->setText(QStringLiteral("Вопрос №"));
    m_questionCaption->setFont(fonts::sans(16, true));
    m_questionCaption->hide();

    m_questionNumber = makeControl<QSpinBox>(this, "SpinEdit1", 96, 320, 49, 22);
    m_questionNumber->setFont(fonts::sans(11, true));
    m_questionNumber->setFrame(false);
    m_questionNumber->setRange(0, 0);
    // The number only steps with the arrows: a typed number could skip the wrap-around.
    if (auto *field = m_questionNumber->findChild<QLineEdit *>())
        field->setReadOnly(true);
    QPalette menuColour = m_questionNumber->palette();
    menuColour.setColor(QPalette::Base, menuColour.color(QPalette::Button));
    m_questionNumber->setPalette(menuColour);
    connect(m_questionNumber, &QSpinBox::valueChanged, this, &TestWindow::onQuestionNumberChanged);
    m_questionNumber->hide();

    m_blankCaption = labels::makeLabel(this, "Label5", QString(), 160, 320, fonts::sans(16, true));
}

void TestWindow::createTimers()
{
    m_startTimer = new QTimer(this);
    m_startTimer->setObjectName(QStringLiteral("Timer1"));
    m_startTimer->setInterval(kTimerPeriodMs);
    connect(m_startTimer, &QTimer::timeout, this, &TestWindow::onStartTimerTick);
}

void TestWindow::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

QString TestWindow::group() const
{
    return m_groupEdit->text();
}

QString TestWindow::studentName() const
{
    return m_nameEdit->text();
}

void TestWindow::prepareStart()
{
    guarded([this] {
        m_bankDir = datalocations::bankDir();
        m_reportDir = datalocations::reportDir();
        // A start that found no questions to show would leave the window waiting for ever;
        // the next visit offers the data entry again, the student's data kept.
        if (m_startAborted)
            showDataEntry(true);
        try {
            const QString dir = m_reportDir;
            onReport([dir](ReportFile &report) { report.open(dir); });
        } catch (const LockWaitStopped &) {
            // The student chose not to wait; the start tries again.
        }
        m_prompt->setText(promptText());
        m_prompt->adjustSize();
        offerLeftResults();
    });
}

void TestWindow::onReport(std::function<void(ReportFile &)> job)
{
    m_reportWait->runOnReport(m_worker, m_report, m_reportDir, std::move(job));
}

// What this computer kept aside is offered to the report once, when the window first comes up.
void TestWindow::offerLeftResults()
{
    if (m_leftResultsOffered)
        return;
    m_leftResultsOffered = true;
    const QStringList left = keptresults::offer(m_reportDir, this);
    if (left.isEmpty())
        return;
    try {
        onReport([dir = m_reportDir, left](ReportFile &report) {
            openIfNeeded(report, dir);
            for (const QString &file : left)
                report.moveIn(file);
        });
    } catch (const LockWaitStopped &) {
    }
}

void TestWindow::setStage(Stage stage)
{
    m_stage = stage;
    updateOkButton();
}

void TestWindow::updateOkButton()
{
    // While a write waits for the report, "&Ok" must not start another one; the wait gives the
    // button back as it found it, and the edits cannot change meanwhile.
    if (m_reportWait->isWaiting())
        return;
    m_okButton->setEnabled(!m_groupEdit->text().isEmpty() && !m_nameEdit->text().isEmpty());
}

void TestWindow::onOkClicked()
{
    guarded([this] {
        if (m_stage == Stage::Answering)
            gradeTest();
        else
            startTest();
    });
}

void TestWindow::startTest()
{
    // Whatever stops this start, the questions of an earlier test must not appear.
    m_test.discard();
    const QDateTime now = m_clock.now();
    // A test whose report cannot be written does not start: the student stays on the data entry,
    // the reason in a box, and may press "&Ok" again once it is mended. A report that could not be
    // opened when the window came up is tried again here.
    try {
        writeOpening(now);
    } catch (const LockWaitStopped &) {
        return;
    }
    m_startTimer->start();
    m_startTime = now.time().toString(QStringLiteral("H:mm:ss"));
    m_startDelay.start(now.time(), m_clock.monotonicMs());
    showThanks();
    setStage(Stage::Starting);
    handleReadOutcome(readQuestions());
}

void TestWindow::writeOpening(const QDateTime &now)
{
    const QStringList opening = report::openingLines(now, m_groupEdit->text(), m_nameEdit->text());
    onReport([dir = m_reportDir, opening](ReportFile &report) {
        openIfNeeded(report, dir);
        report.writeOpening(opening);
    });
    m_opening = opening;
}

void TestWindow::showThanks()
{
    m_okButton->hide();
    m_groupCaption->hide();
    m_nameCaption->hide();
    m_groupEdit->hide();
    m_nameEdit->hide();
    m_prompt->setText(thanksText());
    m_prompt->setFont(fonts::sans(kThanksFontPx, true));
    m_prompt->adjustSize();
}

void TestWindow::handleReadOutcome(const QuestionTest::ReadOutcome &outcome)
{
    using Status = QuestionTest::ReadOutcome::Status;
    switch (outcome.status) {
    case Status::Ready:
        break;
    case Status::DatabaseMissing:
        m_startTimer->stop();
        msgbox::information(databaseMissingMessage(), this);
        hide();
        closeReport();
        emit quitRequested();
        break;
    case Status::Refused:
        // The program keeps running: the student may try again once the database is mended.
        m_startTimer->stop();
        msgbox::information(questiondb::refusalMessage(outcome.problem), this);
        showDataEntry(true);
        break;
    }
}

QuestionTest::ReadOutcome TestWindow::readQuestions()
{
    // Shown as far as the read came, also when a file fault stops it on its way to the handler's
    // edge.
    const auto showProgress = qScopeGuard([this] {
        if (m_test.progress() >= QuestionTest::Progress::AssemblyBegun)
            m_questionText->clear();
    });
    return m_test.read(m_bankDir, clockSeed());
}

void TestWindow::onStartTimerTick()
{
    if (!m_startDelay.hasPassed(m_clock.monotonicMs()))
        return;
    m_startTimer->stop();
    // A start whose database could not be read has nothing to show; the window stays where
    // the start left it.
    if (!m_test.isAssembled()) {
        m_startAborted = true;
        return;
    }
    m_prompt->hide();
    m_questionArea->show();
    m_okButton->setGeometry(388, 312, 65, 33);
    m_okButton->show();
    m_questionCaption->show();
    m_questionNumber->show();
    setStage(Stage::Answering);
    showQuestion();
}

void TestWindow::showQuestion()
{
    const AnswerSheet &sheet = m_test.answers();
    const int k = sheet.current();
    {
        const QSignalBlocker blocker(m_questionNumber);
        // Set only for a new test: setting the range lets go of an arrow held down.
        if (m_questionNumber->maximum() != sheet.count() + 1)
            m_questionNumber->setRange(0, sheet.count() + 1);
        m_questionNumber->setValue(k);
    }
    m_questionText->setPlainText(m_test.questionLines(k).join(QLatin1Char('\n')));
    const int n = m_test.answerCount(k);
    for (int i = 1; i <= 5; ++i)
        m_answerButtons[size_t(i - 1)]->setVisible(i <= n);
    const int answer = sheet.answer(k);
    if (answer >= 1 && answer <= 5) {
        m_answerButtons[size_t(answer - 1)]->setChecked(true);
        return;
    }
    // An exclusive group never lets its last button go; lift the rule to clear them all.
    for (QRadioButton *radio : m_answerButtons) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

void TestWindow::onQuestionNumberChanged(int requested)
{
    m_test.answers().moveTo(requested);
    showQuestion();
}

void TestWindow::onAnswerChosen(int answer)
{
    m_test.answers().choose(answer);
}

void TestWindow::gradeTest()
{
    if (!m_test.isAssembled())
        return;
    const Grade grade = ::gradeTest(m_test);
    if (!grade.allAnswered) {
        msgbox::plain(unansweredMessage(), this);
        return;
    }
    m_resultLine = gradeMessage(grade);
    // Nothing moves on before the result is kept: a student who saw his mark and left must find
    // it in the report, or in the file he was told of.
    writeResult();
    if (m_closeRequested) {
        m_closeRequested = false;
        closeProgram();
        return;
    }
    emit testGraded(grade.passed);
    msgbox::plain(m_resultLine, this);
    if (!grade.passed)
        resetToDataEntry();
    emit reportWritten(report::body(m_test).join(QLatin1Char('\n')));
    msgbox::plain(reportClosingMessage(), this);
}

void TestWindow::writeResult()
{
    // The result line goes with the body in one write: with a class writing into the same
    // report, nothing may come between them.
    const QStringList lines = QStringList{m_resultLine} + report::body(m_test);
    m_writingResult = true;
    const auto written = qScopeGuard([this] { m_writingResult = false; });
    // Kept on this computer first: a copy killed or frozen while the class folder does not answer
    // loses nothing, and the next start offers it to the report.
    QString pending;
    try {
        pending = ReportFile::keepEntry(datalocations::userDataDir(), m_opening + lines, m_clock.now());
    } catch (const IoError &) {
        // The class folder may still take it; if it does not either, the student is told the lines.
    }
    const int number = ++m_resultNumber;
    for (;;) {
        try {
            // A try that the window stopped waiting for may still have written it since.
            onReport(
                [dir = m_reportDir, lines, pending, number, written = m_resultWritten](ReportFile &report) {
                    if (*written == number)
                        return;
                    openIfNeeded(report, dir);
                    report.writeResult(lines);
                    *written = number;
                    if (!pending.isEmpty())
                        QFile::remove(pending);
                });
            return;
        } catch (const LockWaitStopped &) {
            break;
        } catch (const IoError &error) {
            if (m_closeRequested)
                break;
            const msgbox::Answer again =
                msgbox::show(resultNotWrittenMessage(error.fileName(), error.reason()),
                             msgbox::Type::Confirmation, msgbox::Buttons::YesNo, this);
            if (again != msgbox::Answer::Yes)
                break;
        }
    }
    keepAside(lines, pending);
}

// The user's own data folder: writable wherever the program runs, and it stays with the user
// when the class folder does not take the result.
void TestWindow::keepAside(const QStringList &lines, const QString &pending)
{
    if (!pending.isEmpty()) {
        msgbox::information(resultKeptAsideMessage(QDir::toNativeSeparators(pending)), this);
        return;
    }
    try {
        msgbox::information(resultKeptAsideMessage(ReportFile::keepEntry(datalocations::userDataDir(),
                                                                         m_opening + lines, m_clock.now())),
                            this);
    } catch (const IoError &error) {
        msgbox::error(resultNotKeptMessage(error.fileName(), error.reason(), m_opening + lines), this);
    }
}

void TestWindow::closeReport()
{
    m_worker.post([report = m_report](LockWaiter &) { report->close(); });
}

void TestWindow::showDataEntry(bool keepEdits)
{
    m_okButton->hide();
    m_questionCaption->hide();
    m_questionNumber->hide();
    m_questionArea->hide();
    m_okButton->setGeometry(440, 104, 81, 49);
    m_groupCaption->show();
    m_nameCaption->show();
    if (!keepEdits) {
        m_groupEdit->clear();
        m_nameEdit->clear();
    }
    m_groupEdit->show();
    m_nameEdit->show();
    m_prompt->setText(promptText());
    m_prompt->setFont(fonts::sans(kPromptFontPx));
    m_prompt->adjustSize();
    m_prompt->show();
    m_okButton->show();
    m_startTimer->stop();
    m_startAborted = false;
    setStage(Stage::DataEntry);
}

void TestWindow::resetToDataEntry()
{
    showDataEntry(false);
}

void TestWindow::onExitClicked()
{
    closeReport();
    returnToMenu(QPoint(10, 32));
}

void TestWindow::closeProgram()
{
    // Whatever waits for the report stops; a result on its way is kept aside first, and the
    // grading then ends the program.
    m_reportWait->stop();
    if (m_writingResult) {
        m_closeRequested = true;
        return;
    }
    hide();
    closeReport();
    emit quitRequested();
}
