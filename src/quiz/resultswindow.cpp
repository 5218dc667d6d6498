#include "quiz/resultswindow.h"

#include "base/datalocations.h"
#include "quiz/engine/grading.h"
#include "quiz/engine/report.h"
#include "quiz/reportwait.h"
#include "quiz/summarywindow.h"
#include "toolkit/fonts.h"
#include "toolkit/guarded.h"
#include "toolkit/teacherbox.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

ResultsWindow::ResultsWindow(QWidget *parent)
    : Form(QLatin1String(kObjectName), QStringLiteral("Результаты тестирования"), kFormWidth, kFormHeight,
           parent)
{
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 8, 561, 353);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Button1 = new QPushButton(QStringLiteral("&Выход"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(440, 368, 129, 41);
    Button1->setFont(fonts::sans(13, true));
    connect(Button1, &QPushButton::clicked, this, &ResultsWindow::Button1Click);

    // Left of "Выход" on the row below the text, so the window's face is still there to double-click.
    Button2 = new QPushButton(QStringLiteral("&Сводка..."), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(304, 368, 129, 41);
    Button2->setFont(fonts::sans(13, true));
    Button2->setToolTip(QStringLiteral("Сводка по всем попыткам тестирования из отчета: по группам и дням, "
                                       "с сохранением в таблицу CSV"));
    connect(Button2, &QPushButton::clicked, this, &ResultsWindow::Button2Click);

    Wait = new ReportWait(this);
}

void ResultsWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only the window's own face: a double click on the button reaches here too.
    // Nor while a reading already waits for the report.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()) && !Wait->isWaiting() &&
        teacherbox::allowed(teacherGuard, this))
        readWholeReport();
    Form::mouseDoubleClickEvent(event);
}

void ResultsWindow::showReport(const QString &text)
{
    Memo1->setPlainText(text);
}

void ResultsWindow::readWholeReport()
{
    guarded([this] {
        try {
            const std::optional<QStringList> whole = report::readWhole(datalocations::reportDir(), Wait);
            showReport(whole ? whole->join(QLatin1Char('\n')) : reportDeletedNotice());
        } catch (const LockWaitStopped &) {
            // The reader chose not to wait; the text shown stays.
        }
    });
}

void ResultsWindow::Button1Click()
{
    returnToMenu();
}

void ResultsWindow::Button2Click()
{
    if (!teacherbox::allowed(teacherGuard, this))
        return;
    if (!FormSummary)
        FormSummary = new SummaryWindow(this);
    FormSummary->readReport(datalocations::reportDir());
    FormSummary->showForm();
}

void ResultsWindow::hideEvent(QHideEvent *event)
{
    if (FormSummary)
        FormSummary->hide();
    Form::hideEvent(event);
}

void ResultsWindow::closeProgram()
{
    Wait->stop();
    hide();
    emit quitRequested();
}
