// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/teacherpassword.h"
#include "quiz/engine/reportworker.h"
#include "toolkit/form.h"

class QPlainTextEdit;
class QPushButton;
class ReportWait;
class SummaryWindow;

// The results window: the questions of the last graded test, and on a double click on the
// window's face the whole report; beside it, the class summary of the report.
class ResultsWindow : public Form
{
    Q_OBJECT
public:
    // The name tools and tests find the window by.
    static constexpr char kObjectName[] = "Form2";

    explicit ResultsWindow(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Button1 = nullptr; // "&Выход"
    ReportWait *Wait = nullptr;     // the wait for a report that a writing copy holds
    QPushButton *Button2 = nullptr; // "&Сводка...": opens the class summary
    // Made when it is first asked for; it stands beside this window and goes when it goes.
    SummaryWindow *FormSummary = nullptr;
    // The whole class's report and its summary are the teacher's: with a teacher's key in the
    // settings, they are shown after the teacher's password.
    teacherpassword::Guard teacherGuard;

    // Shows `text` (the graded questions of a test just handed in, or the whole report) from its top.
    void showReport(const QString &text);

    // Reads the whole report on a thread of its own and shows it; wholeReportShown() tells when.
    // A report past kShownReportBytes is shown from its end with a note.
    void readWholeReport();
    static constexpr qint64 kShownReportBytes = 2 * 1024 * 1024;
    void Button1Click();
    void Button2Click();
    void closeProgram();

    void onClosing() override { closeProgram(); }

signals:
    void wholeReportShown();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The thread that reads the shared report, so that a hung file server never holds the window.
    ReportWorker m_worker;
};
