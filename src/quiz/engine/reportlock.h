// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/ioerror.h"
#include "report.h"

#include <QString>

#include <chrono>
#include <memory>

// How a copy spends the pauses while it waits for the report's lock. The default sleeps, which
// suits a tool or the report's worker thread.
class LockWaiter
{
public:
    virtual ~LockWaiter() = default;
    // Waits about `pause` before the next try; `waited` is how long this wait has lasted so far.
    // Returns false to stop waiting.
    virtual bool pause(std::chrono::milliseconds waited, std::chrono::milliseconds pause) = 0;
    // The wait is over: the lock was taken, or the wait gave up or was stopped.
    virtual void finished() {}
    // The clock that the wait and the age of a nameless lock are measured on, in milliseconds.
    virtual qint64 nowMs() const;
    // This copy holds the guard of a takeover and is about to look at the left lock once more:
    // another copy may have taken it over in between.
    virtual void takingOver() {}
};

// The wait for the lock was stopped by the one who waited; what was to be written is not.
class LockWaitStopped : public IoError
{
public:
    using IoError::IoError;
};

// The lock of the report shared by every copy of the program in a folder, held for the life of
// the object: a file beside the report that only its holder made (created exclusively, never
// through a link), naming the holder as Qt's QLockFile does, so that older copies of the program
// honour it too. The holder keeps it alive: while it is held its time is renewed every second,
// so a lock is stale only when its holder stopped renewing it (a copy that died, or a computer
// that went away), however long a slow write or an archiving takes.
class ReportLock
{
public:
    enum class Unlockable { Fail, Proceed };

    // Waits for the lock up to `wait`, then throws IoError; LockWaitStopped when the
    // waiter stops first. A folder where no lock file can be made (read-only) either fails or,
    // for a mere reading, is read without one: nobody can write there either.
    ReportLock(const QString &dir, const QString &reportPath, Unlockable unlockable = Unlockable::Fail,
               LockWaiter *waiter = nullptr, std::chrono::milliseconds wait = report::kLockWait);
    ~ReportLock();
    ReportLock(const ReportLock &) = delete;
    ReportLock &operator=(const ReportLock &) = delete;

    // How often a held lock is renewed, and how old an unrenewed one must be to be stale.
    static constexpr std::chrono::milliseconds kRenewal{1000};
    // Renews the time of every lock this program holds, as it is done once every kRenewal.
    static void renewHeldLocks();

    struct Held;

private:
    std::unique_ptr<Held> m_held;
};
