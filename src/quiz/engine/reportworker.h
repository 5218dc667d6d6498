// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reportlock.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// The one thread of a window that touches the class folder. A file server can hang any call for
// as long as it likes, and a window that made the call itself would hang with it; the window
// posts the work here instead, in order, and only waits for the answer with its event loop
// running, so it can show that it waits and let the student stop. The work itself is never
// abandoned half done: a call that the window stopped waiting for still finishes here, and what it
// owns is shared with it, so it outlives the window.
class ReportWorker
{
public:
    // One piece of work and what became of it, shared between the window and the thread.
    struct Call {
        std::function<void(LockWaiter &)> job;
        // Set by the thread when the job has ended; `error` holds what it threw.
        std::atomic<bool> done{false};
        std::exception_ptr error;
        // How long the job has waited for another copy's lock, or -1 while it is not waiting.
        std::atomic<qint64> lockWaitedMs{-1};
        // The window asks the job to stop waiting for the lock.
        std::atomic<bool> stopRequested{false};
        // Run on the thread once `done` is set; the window wakes up from it.
        std::function<void()> onDone;
    };

    ReportWorker();
    // Ends the thread after the work already posted; a thread caught in a hung call is left to
    // end with the program rather than waited for.
    ~ReportWorker();
    ReportWorker(const ReportWorker &) = delete;
    ReportWorker &operator=(const ReportWorker &) = delete;

    // Queues `job`; the jobs run one after another in the order posted.
    std::shared_ptr<Call> post(std::function<void(LockWaiter &)> job, std::function<void()> onDone = {});

private:
    struct Queue {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::shared_ptr<Call>> calls;
        bool quit = false;
        bool finished = false;
        std::condition_variable ended;
    };
    static void run(const std::shared_ptr<Queue> &queue);

    std::shared_ptr<Queue> m_queue;
};
