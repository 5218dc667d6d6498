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
    m_reportText = new QPlainTextEdit(this);
    m_reportText->setObjectName(QStringLiteral("Memo1"));
    m_reportText->setGeometry(8, 8, 561, 353);
    m_reportText->setReadOnly(true);
    m_reportText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_reportText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_reportText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_exitButton = new QPushButton(QStringLiteral("&Выход"), this);
    m_exitButton->setObjectName(QStringLiteral("Button1"));
    m_exitButton->setGeometry(440, 368, 129, 41);
    m_exitButton->setFont(fonts::sans(13, true));
    connect(m_exitButton, &QPushButton::clicked, this, &ResultsWindow::onExitClicked);

    // Left of "Выход" on the row below the text, so the window's face is still there to double-click.
    m_summaryButton = new QPushButton(QStringLiteral("&Сводка..."), this);
    m_summaryButton->setObjectName(QStringLiteral("Button2"));
    m_summaryButton->setGeometry(304, 368, 129, 41);
    m_summaryButton->setFont(fonts::sans(13, true));
    m_summaryButton->setToolTip(
        QStringLiteral("Сводка по всем попыткам тестирования из отчета: по группам и дням, "
                       "с сохранением в таблицу CSV"));
    connect(m_summaryButton, &QPushButton::clicked, this, &ResultsWindow::openSummary);

    m_reportWait = new ReportWait(this);
}

void ResultsWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only the window's own face: a double click on the button reaches here too.
    // Nor while a reading already waits for the report.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()) &&
        !m_reportWait->isWaiting() && teacherbox::allowed(m_teacherGuard, this))
        readWholeReport();
    Form::mouseDoubleClickEvent(event);
}

void ResultsWindow::showReport(const QString &text)
{
    m_reportText->setPlainText(text);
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
    if (m_reportWait->isWaiting())
        return;
    const auto done = qScopeGuard([this] { emit wholeReportShown(); });
    // The reading may end on the report's thread after the window stopped waiting for it. Even
    // finding the report's folder looks into the class folder, so that is done there too.
    const auto read = std::make_shared<std::optional<reportsummary::ReportText>>();
    guarded([&] {
        try {
            m_reportWait->run(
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

void ResultsWindow::onExitClicked()
{
    returnToMenu();
}

void ResultsWindow::openSummary()
{
    if (!teacherbox::allowed(m_teacherGuard, this))
        return;
    if (!m_summary)
        m_summary = new SummaryWindow(this);
    m_summary->readReport();
    m_summary->showForm();
}

void ResultsWindow::hideEvent(QHideEvent *event)
{
    if (m_summary)
        m_summary->hide();
    Form::hideEvent(event);
}

void ResultsWindow::closeProgram()
{
    m_reportWait->stop();
    hide();
    emit quitRequested();
}
