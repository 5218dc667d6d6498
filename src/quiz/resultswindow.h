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

// The results window. The test window's reportWritten() brings here the graded questions of a
// test just handed in (showReport()); a double click on the window's face reads the whole class
// report on the window's own ReportWorker, waited for by ReportWait and guarded by the teacher's
// password when the settings hold a key, and shows it, at most its last kShownReportBytes.
// "&Сводка..." opens the class summary (SummaryWindow) beside it, after the same password;
// "&Выход" goes back to the menu.
class ResultsWindow : public Form
{
    Q_OBJECT
public:
    // The name tools and tests find the window by.
    static constexpr char kObjectName[] = "Form2";

    explicit ResultsWindow(QWidget *parent = nullptr);

    // Shows `text` (the graded questions of a test just handed in, or the whole report) from its top.
    void showReport(const QString &text);

    // Reads the whole report on a thread of its own and shows it; wholeReportShown() tells when.
    // A report past kShownReportBytes is shown from its end with a note.
    void readWholeReport();
    static constexpr qint64 kShownReportBytes = 2 * 1024 * 1024;
    // Opens the class summary beside the window, as "&Сводка..." does.
    void openSummary();
    void closeProgram();

    void onClosing() override { closeProgram(); }

    // The class summary, once it has been opened.
    SummaryWindow *summaryWindow() const { return m_summary; }
    // The whole class's report and its summary are the teacher's: with a teacher's key in the
    // settings, they are shown after the teacher's password.
    teacherpassword::Guard &teacherGuard() { return m_teacherGuard; }

signals:
    void wholeReportShown();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void onExitClicked();

    QPlainTextEdit *m_reportText = nullptr;
    QPushButton *m_exitButton = nullptr;    // "&Выход"
    QPushButton *m_summaryButton = nullptr; // "&Сводка..."
    ReportWait *m_reportWait = nullptr;     // the wait for a report that a writing copy holds
    // Made when it is first asked for; it stands beside this window and goes when it goes.
    SummaryWindow *m_summary = nullptr;
    teacherpassword::Guard m_teacherGuard;
    // The thread that reads the shared report, so that a hung file server never holds the window.
    ReportWorker m_worker;
};
