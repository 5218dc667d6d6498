// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/testwindow.h"

#include "base/datalocations.h"
#include "quiz/cp1251validator.h"
#include "quiz/engine/grading.h"
#include "quiz/engine/report.h"
#include "quiz/reportwait.h"
#include "toolkit/fonts.h"
#include "toolkit/guarded.h"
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
constexpr int kLabel1FontPx = 13;
// The thanks stand two points above the prompt: 13 px is 10 pt at 96 dpi, 16 px is 12 pt.
constexpr int kLabel1ThanksFontPx = 16;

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

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, int x, int y, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->move(x, y);
    label->adjustSize();
    return label;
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
    Wait = new ReportWait(this);

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Button2);
    setTabOrder(Button2, Button1);
    setTabOrder(Button1, ScrollBox1);
    setTabOrder(ScrollBox1, Memo1);
    setTabOrder(Memo1, RadioButton1);
    setTabOrder(RadioButton1, SpinEdit1);
}

void TestWindow::createDataEntry()
{
    Label1 = makeLabel(this, "Label1", promptText(), 16, 16, fonts::sans(kLabel1FontPx));
    Label2 = makeLabel(this, "Label2", QStringLiteral("Учебная группа:"), 8, 44, fonts::sans(12));
    Label3 = makeLabel(this, "Label3", QStringLiteral("Фамилия, инициалы /или номер бригады/:"), 8, 68,
                       fonts::sans(12));
    fitToWidth(Label3, 232 - 8 - 4);

    auto *validator = new Cp1251Validator(this);
    Edit1 = makeControl<QLineEdit>(this, "Edit1", 232, 40, 297, 24);
    Edit2 = makeControl<QLineEdit>(this, "Edit2", 232, 64, 297, 24);
    for (QLineEdit *edit : {Edit1, Edit2}) {
        edit->setFont(fonts::sans(13));
        edit->setValidator(validator);
    }

    Button2 = makeControl<QPushButton>(this, "Button2", 440, 104, 81, 49);
    Button2->setText(QStringLiteral("&Ok"));
    Button2->setFont(fonts::sans(16, true));
    Button2->setEnabled(false);
    connect(Button2, &QPushButton::clicked, this, &TestWindow::Button2Click);
    connect(Edit1, &QLineEdit::textChanged, this, &TestWindow::updateOkButton);
    connect(Edit2, &QLineEdit::textChanged, this, &TestWindow::updateOkButton);

    Button1 = makeControl<QPushButton>(this, "Button1", 456, 312, 73, 33);
    Button1->setText(QStringLiteral("&Завершить"));
    Button1->setFont(fonts::sans(11, true));
    connect(Button1, &QPushButton::clicked, this, &TestWindow::Button1Click);
}

void TestWindow::createQuestionArea()
{
    ScrollBox1 = makeControl<QScrollArea>(this, "ScrollBox1", 0, 8, 529, 297);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    auto *area = new QWidget;
    area->setObjectName(QStringLiteral("ScrollBox1Area"));
    area->resize(521, 289);
    Memo1 = makeControl<QPlainTextEdit>(area, "Memo1", 0, 0, 521, 201);
    Memo1->setFrameShape(QFrame::Box);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const char *radioNames[] = {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4",
                                "RadioButton5"};
    QRadioButton **radios[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4, &RadioButton5};
    for (int i = 0; i < 5; ++i) {
        QRadioButton *radio = makeControl<QRadioButton>(area, radioNames[i], 72, 208 + 16 * i, 100, 17);
        radio->setText(QStringLiteral("Ответ № %1").arg(i + 1));
        radio->setFont(fonts::sans(11, true));
        connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                RadioButtonClick();
        });
        *radios[i] = radio;
    }
    ScrollBox1->setWidget(area);
    ScrollBox1->hide();
}

void TestWindow::createSelector()
{
    Label4 = makeControl<QLabel>(this, "Label4", 8, 320, 83, 20);
    Label4->setText(QStringLiteral("Вопрос №"));
    Label4->setFont(fonts::sans(16, true));
    Label4->hide();

    SpinEdit1 = makeControl<QSpinBox>(this, "SpinEdit1", 96, 320, 49, 22);
    SpinEdit1->setFont(fonts::sans(11, true));
    SpinEdit1->setFrame(false);
    SpinEdit1->setRange(0, 0);
    SpinEdit1->setValue(1);
    // The number only steps with the arrows: a typed number could skip the wrap-around.
    if (auto *field = SpinEdit1->findChild<QLineEdit *>())
        field->setReadOnly(true);
    QPalette menuColour = SpinEdit1->palette();
    menuColour.setColor(QPalette::Base, menuColour.color(QPalette::Button));
    SpinEdit1->setPalette(menuColour);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &TestWindow::SpinEdit1Change);
    SpinEdit1->hide();

    Label5 = makeLabel(this, "Label5", QString(), 160, 320, fonts::sans(16, true));

    Button3 = makeControl<QPushButton>(this, "Button3", 320, 312, 67, 33);
    Button3->setText(QStringLiteral("Button3"));
    connect(Button3, &QPushButton::clicked, this, &TestWindow::Button3Click);
    Button3->hide();
}

void TestWindow::createTimers()
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTimerPeriodMs);
    connect(Timer1, &QTimer::timeout, this, &TestWindow::Timer1Timer);
}

void TestWindow::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

QRadioButton *TestWindow::answerButton(int i) const
{
    switch (i) {
    case 1:
        return RadioButton1;
    case 2:
        return RadioButton2;
    case 3:
        return RadioButton3;
    case 4:
        return RadioButton4;
    default:
        return RadioButton5;
    }
}

void TestWindow::prepareStart()
{
    guarded([this] {
        WorkDir = datalocations::bankDir();
        ReportDir = datalocations::reportDir();
        // A start that found no questions to show would leave the window waiting for ever;
        // the next visit offers the data entry again, the student's data kept.
        if (m_startAborted)
            showDataEntry(true);
        try {
            const QString dir = ReportDir;
            onReport([dir](ReportFile &report) { report.open(dir); });
        } catch (const LockWaitStopped &) {
            // The student chose not to wait; the start tries again.
        }
        Label1->setText(promptText());
        Label1->adjustSize();
        offerLeftResults();
    });
}

void TestWindow::onReport(std::function<void(ReportFile &)> job)
{
    Wait->run(
        m_worker,
        [report = m_report, job = std::move(job)](LockWaiter &waiter) {
            report->setLockWaiter(&waiter);
            const auto unset = qScopeGuard([&] { report->setLockWaiter(nullptr); });
            job(*report);
        },
        // Named without looking into the folder: this thread must never wait on it.
        QDir::toNativeSeparators(QDir(ReportDir).filePath(QString::fromLatin1(report::kFileName))));
}

// Results that a copy of the program kept on this computer because the class folder did not take
// them (a hung or full server, a copy killed while it wrote) are offered to the report once, when
// the window first comes up; each goes to the report whole, and leaves this computer only once it
// is there.
void TestWindow::offerLeftResults()
{
    if (m_leftResultsOffered)
        return;
    m_leftResultsOffered = true;
    const QString folder = datalocations::userDataDir();
    if (QDir::cleanPath(QDir(folder).absolutePath()) == QDir::cleanPath(QDir(ReportDir).absolutePath()))
        return;
    const QStringList left = ReportFile::keptAside(folder);
    if (left.isEmpty())
        return;
    if (msgbox::show(leftResultsMessage(left), msgbox::Type::Confirmation, msgbox::Buttons::YesNo, this) !=
        msgbox::Answer::Yes)
        return;
    try {
        onReport([dir = ReportDir, left](ReportFile &report) {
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
    if (Wait->isWaiting())
        return;
    Button2->setEnabled(!Edit1->text().isEmpty() && !Edit2->text().isEmpty());
}

void TestWindow::Button2Click()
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
    const QStringList opening = report::openingLines(now, Edit1->text(), Edit2->text());
    try {
        onReport([dir = ReportDir, opening](ReportFile &report) {
            openIfNeeded(report, dir);
            report.writeOpening(opening);
        });
    } catch (const LockWaitStopped &) {
        return;
    }
    m_opening = opening;
    Timer1->start();
    StartTime = now.time().toString(QStringLiteral("H:mm:ss"));
    m_startDelay.start(now.time(), m_clock.monotonicMs());
    Button2->hide();
    Label2->hide();
    Label3->hide();
    Edit1->hide();
    Edit2->hide();
    Label1->setText(thanksText());
    Label1->setFont(fonts::sans(kLabel1ThanksFontPx, true));
    Label1->adjustSize();
    setStage(Stage::Starting);

    using Status = QuestionTest::ReadOutcome::Status;
    const QuestionTest::ReadOutcome outcome = readQuestions();
    switch (outcome.status) {
    case Status::Ready:
        break;
    case Status::DatabaseMissing:
        Timer1->stop();
        msgbox::information(databaseMissingMessage(), this);
        hide();
        closeReport();
        emit quitRequested();
        break;
    case Status::Refused:
        // The program keeps running: the student may try again once the database is mended.
        Timer1->stop();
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
        using Progress = QuestionTest::Progress;
        const Progress progress = m_test.progress();
        if (progress >= Progress::AskedCountRead) {
            const QSignalBlocker blocker(SpinEdit1);
            SpinEdit1->setMaximum(m_test.AskedCount + 1);
            // Before the first test the range was 0..0, which turned the 1 set at creation into 0.
            if (SpinEdit1->value() < 1)
                SpinEdit1->setValue(1);
        }
        if (progress >= Progress::AssemblyBegun)
            Memo1->clear();
    });
    return m_test.VTRead(WorkDir, clockSeed());
}

void TestWindow::Timer1Timer()
{
    if (!m_startDelay.hasPassed(m_clock.monotonicMs()))
        return;
    Timer1->stop();
    // A start whose database could not be read has nothing to show; the window stays where
    // the start left it.
    if (!m_test.isAssembled()) {
        m_startAborted = true;
        return;
    }
    Label1->hide();
    ScrollBox1->show();
    Button2->setGeometry(388, 312, 65, 33);
    Button2->show();
    Label4->show();
    SpinEdit1->show();
    setStage(Stage::Answering);
    showQuestion();
}

void TestWindow::showQuestion()
{
    const int k = SpinEdit1->value();
    Memo1->setPlainText(m_test.questionLines(k).join(QLatin1Char('\n')));
    const int n = m_test.answerCount(k);
    for (int i = 1; i <= 5; ++i)
        answerButton(i)->setVisible(i <= n);
    const int answer = m_test.isValidSlot(k) ? m_test.SlotAnswer[k] : 0;
    if (answer >= 1 && answer <= 5) {
        answerButton(answer)->setChecked(true);
        return;
    }
    // An exclusive group never lets its last button go; lift the rule to clear them all.
    for (int i = 1; i <= 5; ++i) {
        QRadioButton *radio = answerButton(i);
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

void TestWindow::SpinEdit1Change()
{
    {
        const QSignalBlocker blocker(SpinEdit1);
        if (SpinEdit1->value() == SpinEdit1->maximum())
            SpinEdit1->setValue(SpinEdit1->minimum() + 1);
        if (SpinEdit1->value() == SpinEdit1->minimum())
            SpinEdit1->setValue(SpinEdit1->maximum() - 1);
    }
    showQuestion();
}

void TestWindow::RadioButtonClick()
{
    const int k = SpinEdit1->value();
    if (!m_test.isValidSlot(k))
        return;
    int chosen = 5;
    for (int i = 1; i <= 4; ++i) {
        if (answerButton(i)->isChecked()) {
            chosen = i;
            break;
        }
    }
    m_test.SlotAnswer[k] = chosen;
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
                [dir = ReportDir, lines, pending, number, written = m_resultWritten](ReportFile &report) {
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
    Button2->hide();
    Label4->hide();
    SpinEdit1->hide();
    SpinEdit1->setValue(1);
    ScrollBox1->hide();
    Button2->setGeometry(440, 104, 81, 49);
    Label2->show();
    Label3->show();
    if (!keepEdits) {
        Edit1->clear();
        Edit2->clear();
    }
    Edit1->show();
    Edit2->show();
    Label1->setText(promptText());
    Label1->setFont(fonts::sans(kLabel1FontPx));
    Label1->adjustSize();
    Label1->show();
    Button2->show();
    Timer1->stop();
    m_startAborted = false;
    setStage(Stage::DataEntry);
}

void TestWindow::Button3Click()
{
    resetToDataEntry();
}

void TestWindow::resetToDataEntry()
{
    showDataEntry(false);
}

void TestWindow::Button1Click()
{
    closeReport();
    returnToMenu(QPoint(10, 32));
}

void TestWindow::closeProgram()
{
    // Whatever waits for the report stops; a result on its way is kept aside first, and the
    // grading then ends the program.
    Wait->stop();
    if (m_writingResult) {
        m_closeRequested = true;
        return;
    }
    hide();
    closeReport();
    emit quitRequested();
}
