// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz/engine/reportfile.h"
#include "quiz/engine/reportlock.h"
#include "quiz/engine/reportworker.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QEventLoop;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// Waits for the window's report work without freezing the window: the work goes to the window's
// ReportWorker, and the window waits for its answer with the event loop running; the pointer over
// the window shows that it waits, and after half a second a line over the window says what it
// waits for, with a button that stops the wait. The window's own controls are disabled meanwhile,
// so nothing of it runs again while it is in the middle of a write. Past report::kLockWait without
// an answer (a file server that hangs) the wait gives up with an IoError, as a lock that is never
// let go does; the work still ends on the thread.
class ReportWait : public QObject
{
    Q_OBJECT
public:
    explicit ReportWait(QWidget *window);

    // Runs `job` on `worker` and waits for it; rethrows what it threw, throws LockWaitStopped when
    // the student stops the wait (or the program ends) and IoError naming `file` when no answer
    // came in time.
    void run(ReportWorker &worker, std::function<void(LockWaiter &)> job, const QString &file);
    // The same for a job on the class's report in `dir`, which waits for its lock through this
    // wait while the job runs. The report is named by its folder alone: the window's thread must
    // never wait on the folder.
    void runOnReport(ReportWorker &worker, const std::shared_ptr<ReportFile> &report, const QString &dir,
                     std::function<void(ReportFile &)> job);
    // The wait line as it stands `waited` into a wait, `lockWaited` of it for another copy's lock
    // (-1: the work is not waiting for a lock, the folder does not answer).
    void showProgress(std::chrono::milliseconds waited, std::chrono::milliseconds lockWaited);
    // The clock run() measures its wait on, in milliseconds; replaceable for tests.
    void setClock(std::function<qint64()> nowMs) { m_nowMs = std::move(nowMs); }

    bool isWaiting() const { return m_waiting; }
    // Ends the wait in progress, as the button does.
    void stop();

private:
    void begin();
    void end();

    QWidget *m_window;
    // The line and its button, hidden but while a wait is shown.
    QFrame *m_panel = nullptr;
    QLabel *m_line = nullptr;
    QPushButton *m_stopButton = nullptr; // "Не ждать"
    std::function<qint64()> m_nowMs;
    bool m_waiting = false;
    bool m_stopped = false;
    QPointer<QEventLoop> m_loop;
    QList<QPointer<QWidget>> m_disabled;
};
