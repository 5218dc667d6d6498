// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/reportwait.h"

#include "quiz/engine/grading.h"
#include "quiz/engine/report.h"
#include "toolkit/fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

namespace
{

// Shorter waits pass unnoticed; the line would only flicker.
constexpr std::chrono::milliseconds kShowAfter{500};

} // namespace

ReportWait::ReportWait(QWidget *window)
    : QObject(window), m_window(window), m_nowMs([] {
          return std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
              .count();
      })
{
    m_panel = new QFrame(window);
    m_panel->setObjectName(QStringLiteral("PanelReportWait"));
    m_panel->setFrameShape(QFrame::Box);
    m_panel->setAutoFillBackground(true);
    m_panel->setGeometry(8, 248, window->width() - 16, 56);
    m_line = new QLabel(m_panel);
    m_line->setObjectName(QStringLiteral("LabelReportWait"));
    m_line->setFont(fonts::sans(12));
    m_line->setWordWrap(true);
    m_line->setGeometry(8, 4, m_panel->width() - 8 - 120 - 16, 48);
    m_stopButton = new QPushButton(QStringLiteral("Не ждать"), m_panel);
    m_stopButton->setObjectName(QStringLiteral("ButtonReportWait"));
    m_stopButton->setFont(fonts::sans(11, true));
    m_stopButton->setGeometry(m_panel->width() - 120 - 8, 12, 120, 33);
    // The pointer shows the wait over the window, not over the one thing that can still be done.
    m_panel->setCursor(Qt::ArrowCursor);
    connect(m_stopButton, &QPushButton::clicked, this, &ReportWait::stop);
    m_panel->hide();
}

void ReportWait::begin()
{
    if (m_waiting)
        return;
    m_waiting = true;
    m_stopped = false;
    m_disabled.clear();
    for (QWidget *child : m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != m_panel && child->isEnabled()) {
            child->setEnabled(false);
            m_disabled << child;
        }
    }
    m_window->setCursor(Qt::WaitCursor);
}

void ReportWait::showProgress(std::chrono::milliseconds waited, std::chrono::milliseconds lockWaited)
{
    if (waited < kShowAfter)
        return;
    // Whole seconds begun, so that the line never says it has waited 0 s.
    const auto seconds = [](std::chrono::milliseconds ms) { return int((ms.count() + 999) / 1000); };
    m_line->setText(lockWaited.count() >= 0 ? reportWaitText(seconds(lockWaited), seconds(report::kLockWait))
                                            : folderWaitText(seconds(waited), seconds(report::kLockWait)));
    if (m_panel->isHidden()) {
        m_panel->raise();
        m_panel->show();
    }
}

void ReportWait::runOnReport(ReportWorker &worker, const std::shared_ptr<ReportFile> &report,
                             const QString &dir, std::function<void(ReportFile &)> job)
{
    run(
        worker,
        [report, job = std::move(job)](LockWaiter &waiter) {
            report->setLockWaiter(&waiter);
            const auto unset = qScopeGuard([&] { report->setLockWaiter(nullptr); });
            job(*report);
        },
        QDir::toNativeSeparators(QDir(dir).filePath(QString::fromLatin1(report::kFileName))));
}

void ReportWait::run(ReportWorker &worker, std::function<void(LockWaiter &)> job, const QString &file)
{
    QEventLoop loop;
    // The thread's answer reaches the loop through the application object, which outlives any
    // window; a wake-up that comes after this wait ended finds nothing left to wake.
    auto wake = std::make_shared<std::function<void()>>([&loop] { loop.quit(); });
    const std::weak_ptr<std::function<void()>> weakWake = wake;
    const auto call = worker.post(std::move(job), [weakWake] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weakWake] {
                if (const auto w = weakWake.lock())
                    (*w)();
            },
            Qt::QueuedConnection);
    });
    const qint64 start = m_nowMs();
    begin();
    const auto ended = qScopeGuard([this] { end(); });
    // A lock wait ends by itself at the limit; a call that the folder does not answer is given a
    // little longer than that, then the window stops waiting for it.
    const auto unanswered = [&] {
        return !call->done && call->lockWaitedMs < 0 && m_nowMs() - start > report::kLockWait.count() + 1000;
    };
    QTimer tick;
    tick.setInterval(100);
    connect(&tick, &QTimer::timeout, &loop, [&] {
        showProgress(std::chrono::milliseconds(m_nowMs() - start),
                     std::chrono::milliseconds(call->lockWaitedMs.load()));
        if (unanswered())
            loop.quit();
    });
    tick.start();
    m_loop = &loop;
    while (!call->done && !m_stopped && !unanswered()) {
        // A loop that will not run at all means the program is ending: waiting on would only spin.
        if (loop.exec() < 0)
            m_stopped = true;
    }
    if (call->done) {
        if (call->error)
            std::rethrow_exception(call->error);
        return;
    }
    call->stopRequested = true;
    if (m_stopped)
        throw LockWaitStopped(file, QStringLiteral("ожидание отчета остановлено"));
    throw IoError(
        file,
        QStringLiteral("папка класса не отвечает дольше %1 с").arg((report::kLockWait.count() + 999) / 1000));
}

void ReportWait::stop()
{
    m_stopped = true;
    if (m_loop)
        m_loop->quit();
}

void ReportWait::end()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    m_panel->hide();
    m_window->unsetCursor();
    for (const QPointer<QWidget> &child : std::as_const(m_disabled))
        if (child)
            child->setEnabled(true);
    m_disabled.clear();
}
