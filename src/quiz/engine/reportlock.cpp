#include "reportlock.h"

#include "report.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>

namespace
{

class SleepingWaiter : public LockWaiter
{
public:
    bool pause(std::chrono::milliseconds, std::chrono::milliseconds pause) override
    {
        QThread::msleep(std::max<qint64>(1, pause.count()));
        return true;
    }
};

} // namespace

ReportLock::ReportLock(const QString &dir, const QString &reportPath, Unlockable unlockable,
                       LockWaiter *waiter)
    : m_lock(QDir(dir).filePath(QString::fromLatin1(report::kLockFileName)))
{
    SleepingWaiter sleeping;
    if (!waiter)
        waiter = &sleeping;
    m_lock.setStaleLockTime(int(report::kStaleLockAge.count()));
    const QDeadlineTimer deadline(report::lockWait());
    QElapsedTimer waited;
    waited.start();
    bool paused = false;
    QElapsedTimer unreadableSince;
    const auto finish = qScopeGuard([&] {
        if (paused)
            waiter->finished();
    });
    // Short, growing pauses: a write holds the lock for milliseconds, and QLockFile's own
    // waiting doubles its pause up to seconds, long after the lock is free again.
    int pauseMs = 5;
    while (!m_lock.tryLock(0)) {
        if (m_lock.error() != QLockFile::LockFailedError) {
            if (unlockable == Unlockable::Proceed)
                return;
            throw IoError(QDir::toNativeSeparators(m_lock.fileName()),
                          QStringLiteral("не удается создать файл блокировки отчета рядом с ним "
                                         "(нет права записи в папку?)"));
        }
        // A folder in the lock's place never goes away by itself; waiting for it only looks
        // like a hang.
        if (QFileInfo(m_lock.fileName()).isDir()) {
            if (unlockable == Unlockable::Proceed)
                return;
            throw IoError(QDir::toNativeSeparators(m_lock.fileName()),
                          ioerror::text(ioerror::Reason::IsDirectory) +
                              QStringLiteral(": удалите ее, и отчет снова можно будет записывать"));
        }
        if (takeOverUnreadable(unreadableSince))
            continue;
        if (deadline.hasExpired()) {
            throw IoError(reportPath,
                          QStringLiteral("отчет занят другой копией программы дольше %1 с (файл блокировки "
                                         "%2). Повторите действие через минуту; если ошибка не проходит, "
                                         "удалите файл блокировки")
                              .arg((report::lockWait().count() + 999) / 1000)
                              .arg(QString::fromLatin1(report::kLockFileName)));
        }
        paused = true;
        const qint64 pause = std::min<qint64>(pauseMs, std::max<qint64>(1, deadline.remainingTime()));
        if (!waiter->pause(std::chrono::milliseconds(waited.elapsed()), std::chrono::milliseconds(pause)))
            throw LockWaitStopped(reportPath, QStringLiteral("ожидание отчета остановлено"));
        pauseMs = std::min(pauseMs * 2, 50);
    }
}

// A lock file that names no holder (empty, cut short or overwritten) is left by a copy that died
// while making it, and QLockFile would wait out its stale time for it. A live copy writes its
// name within microseconds of creating the file, so a lock still nameless a tenth of a second
// later is taken over; removeStaleLockFile() besides refuses a file whose maker still holds
// it open on this computer.
bool ReportLock::takeOverUnreadable(QElapsedTimer &unreadableSince)
{
    constexpr qint64 kNamelessMs = 100;
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_lock.getLockInfo(&pid, &host, &application)) {
        unreadableSince.invalidate();
        return false;
    }
    // Let go of just now, or being made: the next try, after a pause, will tell.
    if (!QFileInfo::exists(m_lock.fileName()))
        return false;
    if (!unreadableSince.isValid()) {
        unreadableSince.start();
        return false;
    }
    if (unreadableSince.elapsed() < kNamelessMs)
        return false;
    // Two copies that both found it nameless must not both remove it: the second would remove the
    // lock the first has made since. QLockFile guards its own removals the same way.
    QLockFile removal(m_lock.fileName() + QLatin1String(".rmlock"));
    if (!removal.tryLock(0) || m_lock.getLockInfo(&pid, &host, &application))
        return false;
    return m_lock.removeStaleLockFile();
}

ReportLock::~ReportLock()
{
    m_lock.unlock();
}
