// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reportworker.h"

#include <QThread>

#include <algorithm>

namespace
{

// The lock's pauses on the thread: short sleeps, the time waited told to the window, and a stop
// from the window honoured at the next pause.
class WorkerWaiter : public LockWaiter
{
public:
    explicit WorkerWaiter(ReportWorker::Call &call) : m_call(call) {}
    bool pause(std::chrono::milliseconds waited, std::chrono::milliseconds pause) override
    {
        m_call.lockWaitedMs = waited.count();
        if (m_call.stopRequested)
            return false;
        QThread::msleep(std::max<qint64>(1, pause.count()));
        return !m_call.stopRequested;
    }
    void finished() override { m_call.lockWaitedMs = -1; }

private:
    ReportWorker::Call &m_call;
};

// How long the destructor gives work already posted before it leaves the thread to itself.
constexpr std::chrono::seconds kEndWait{2};

} // namespace

ReportWorker::ReportWorker() : m_queue(std::make_shared<Queue>())
{
    std::thread([queue = m_queue] { run(queue); }).detach();
}

ReportWorker::~ReportWorker()
{
    std::unique_lock<std::mutex> lock(m_queue->mutex);
    m_queue->quit = true;
    m_queue->wake.notify_all();
    m_queue->ended.wait_for(lock, kEndWait, [this] { return m_queue->finished; });
}

std::shared_ptr<ReportWorker::Call> ReportWorker::post(std::function<void(LockWaiter &)> job,
                                                       std::function<void()> onDone)
{
    auto call = std::make_shared<Call>();
    call->job = std::move(job);
    call->onDone = std::move(onDone);
    const std::lock_guard<std::mutex> lock(m_queue->mutex);
    m_queue->calls.push_back(call);
    m_queue->wake.notify_all();
    return call;
}

void ReportWorker::run(const std::shared_ptr<Queue> &queue)
{
    for (;;) {
        std::shared_ptr<Call> call;
        {
            std::unique_lock<std::mutex> lock(queue->mutex);
            queue->wake.wait(lock, [&] { return queue->quit || !queue->calls.empty(); });
            if (queue->calls.empty()) {
                queue->finished = true;
                queue->ended.notify_all();
                return;
            }
            call = queue->calls.front();
            queue->calls.pop_front();
        }
        WorkerWaiter waiter(*call);
        try {
            call->job(waiter);
        } catch (...) {
            call->error = std::current_exception();
        }
        call->job = nullptr;
        call->done = true;
        if (call->onDone)
            call->onDone();
    }
}
