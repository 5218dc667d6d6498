// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/resultswindow.h"

#include "base/datalocations.h"
#include "base/ioerror.h"
#include "quiz/engine/grading.h"
#include "quiz/engine/report.h"
#include "quiz/engine/reportsummary.h"
#include "quiz/reportwait.h"
#include "quiz/summarywindow.h"
#include "toolkit/fonts.h"
#include "toolkit/guarded.h"
#include "toolkit/teacherbox.h"

#include <QDir>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <memory>
#include <optional>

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

namespace
{

QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024 * 1024), 'f', 1).replace(u'.', u',');
}

} // namespace

void ResultsWindow::readWholeReport()
{
    if (Wait->isWaiting())
        return;
    const auto done = qScopeGuard([this] { emit wholeReportShown(); });
    // The reading may end on the report's thread after the window stopped waiting for it. Even
    // finding the report's folder looks into the class folder, so that is done there too.
    const auto read = std::make_shared<std::optional<reportsummary::ReportText>>();
    guarded([&] {
        try {
            Wait->run(
                m_worker,
                [read](LockWaiter &waiter) {
                    *read =
                        reportsummary::readReportText(datalocations::reportDir(), kShownReportBytes, &waiter);
                },
                QString::fromLatin1(report::kFileName));
        } catch (const LockWaitStopped &) {
            // The reader chose not to wait; the text shown stays.
            return;
        }
        const reportsummary::ReportText &text = **read;
        if (!text.exists)
            showReport(reportDeletedNotice());
        else if (text.shown < text.size)
            showReport(QStringLiteral("Отчет велик (%1 МБ), показан его конец: последние %2 МБ. "
                                      "Весь отчет читают \"Сводка\" и команда ikmdb report.\n\n")
                           .arg(megabytes(text.size), megabytes(text.shown)) +
                       text.text);
        else
            showReport(text.text);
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
    FormSummary->readReport();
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
