#pragma once

#include "base/ioerror.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QString>

#include <chrono>

// How a copy spends the pauses while it waits for the report's lock. The default sleeps, which
// suits a tool or a worker thread; a window passes one that keeps its event loop running, shows
// that it waits and lets the student stop.
class LockWaiter
{
public:
    virtual ~LockWaiter() = default;
    // Waits about `pause` before the next try; `waited` is how long this wait has lasted so far.
    // Returns false to stop waiting.
    virtual bool pause(std::chrono::milliseconds waited, std::chrono::milliseconds pause) = 0;
    // The wait is over: the lock was taken, or the wait gave up or was stopped.
    virtual void finished() {}
};

// The wait for the lock was stopped by the one who waited; what was to be written is not.
class LockWaitStopped : public IoError
{
public:
    using IoError::IoError;
};

// The lock of the report shared by every copy of the program in a folder, held for the life of
// the object. A write holds it for milliseconds, never while a box is open.
class ReportLock
{
public:
    enum class Unlockable { Fail, Proceed };

    // Waits for the lock up to report::lockWait(), then throws IoError; LockWaitStopped when the
    // waiter stops first. A folder where no lock file can be made (read-only) either fails or,
    // for a mere reading, is read without one: nobody can write there either.
    ReportLock(const QString &dir, const QString &reportPath, Unlockable unlockable = Unlockable::Fail,
               LockWaiter *waiter = nullptr);
    ~ReportLock();
    ReportLock(const ReportLock &) = delete;
    ReportLock &operator=(const ReportLock &) = delete;

private:
    bool takeOverUnreadable(QElapsedTimer &unreadableSince);

    QLockFile m_lock;
};
