#include "reportlock.h"

#include "report.h"
#include "toolkit/ioerror.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <algorithm>

ReportLock::ReportLock(const QString &dir, const QString &reportPath, Unlockable unlockable)
    : m_lock(QDir(dir).filePath(QString::fromLatin1(report::kLockFileName)))
{
    m_lock.setStaleLockTime(int(report::kStaleLockAge.count()));
    const QDeadlineTimer deadline(report::lockWait());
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
        if (deadline.hasExpired()) {
            throw IoError(reportPath,
                          QStringLiteral("отчет занят другой копией программы дольше %1 с (файл блокировки "
                                         "%2). Повторите действие через минуту; если ошибка не проходит, "
                                         "удалите файл блокировки")
                              .arg((report::lockWait().count() + 999) / 1000)
                              .arg(QString::fromLatin1(report::kLockFileName)));
        }
        QThread::msleep(std::min<qint64>(pauseMs, std::max<qint64>(1, deadline.remainingTime())));
        pauseMs = std::min(pauseMs * 2, 50);
    }
}

ReportLock::~ReportLock()
{
    m_lock.unlock();
}
