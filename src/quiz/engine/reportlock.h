#pragma once

#include <QLockFile>
#include <QString>

// The lock of the report shared by every copy of the program in a folder, held for the life of
// the object. A write holds it for milliseconds, never while a box is open.
class ReportLock
{
public:
    enum class Unlockable { Fail, Proceed };

    // Waits for the lock up to report::lockWait(), then throws IoError. A folder where no lock
    // file can be made (read-only) either fails or, for a mere reading, is read without one:
    // nobody can write there either.
    ReportLock(const QString &dir, const QString &reportPath, Unlockable unlockable = Unlockable::Fail);
    ~ReportLock();
    ReportLock(const ReportLock &) = delete;
    ReportLock &operator=(const ReportLock &) = delete;

private:
    QLockFile m_lock;
};
