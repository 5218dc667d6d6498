// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reportlock.h"

#include "base/safefile.h"
#include "report.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSysInfo>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <signal.h>
#endif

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

// A live copy writes its name within microseconds of making the lock file; one still nameless a
// tenth of a second later was left by a copy that died while making it, or by a stranger.
constexpr qint64 kNamelessMs = 100;
// What a lock file may hold; more is not a lock.
constexpr qint64 kMaxLockSize = 4096;

QString nativeName(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool processAlive(qint64 pid)
{
#ifdef Q_OS_WIN
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
#else
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#endif
}

// What the lock file says of its holder: the process, the program and the computer, one a line
// as QLockFile writes them, then a token of this holding, which QLockFile does not read.
QByteArray holderText(const QByteArray &token)
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n' +
           QSysInfo::machineUniqueId() + '\n' + token + '\n';
}

enum class Verdict { Free, Held, Stale, Nameless, NotRegular, Folder };

// Renews the time of every held lock once a second, on a thread of its own, so that neither a
// slow write on the worker nor a window's wait keeps a holder from it. Never joined: a renewal
// caught in a hung file server must not hold up the program's end.
class Renewer
{
public:
    static Renewer &instance()
    {
        static Renewer *renewer = new Renewer;
        return *renewer;
    }
    void add(QFile *file)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_files.insert(file);
        if (!m_started) {
            m_started = true;
            std::thread([this] { run(); }).detach();
        }
    }
    void remove(QFile *file)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_files.erase(file);
    }
    void renewAll()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (QFile *file : m_files)
            file->setFileTime(now, QFileDevice::FileModificationTime);
    }

private:
    void run()
    {
        for (;;) {
            std::this_thread::sleep_for(ReportLock::kRenewal);
            renewAll();
        }
    }
    std::mutex m_mutex;
    std::set<QFile *> m_files;
    bool m_started = false;
};

} // namespace

qint64 LockWaiter::nowMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct ReportLock::Held {
    QString path;
    QByteArray text;
    safefile::File file;
};

namespace
{

Verdict verdictOf(const QString &path)
{
    if (!safefile::exists(path))
        return Verdict::Free;
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
        return Verdict::Folder;
    if (!safefile::isRegularFile(path))
        return Verdict::NotRegular;
    QByteArray text;
    try {
        text = safefile::readAll(path, kMaxLockSize, QString());
    } catch (const IoError &) {
        // Gone since, or not ours to read: only its age can tell.
        if (!safefile::exists(path))
            return Verdict::Free;
    }
    const QList<QByteArray> fields = text.split('\n');
    bool ok = false;
    const qint64 pid = fields.value(0).toLongLong(&ok);
    const QByteArray host = fields.value(2);
    const qint64 ageMs = QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime());
    if (ageMs >= report::kStaleLockAge.count())
        return Verdict::Stale;
    if (text.isEmpty() || !ok || pid <= 0 || host.isEmpty())
        return Verdict::Nameless;
    // Two systems may share a name (containers, namespaces): on Linux a lock also names the
    // machine, as QLockFile's own do there; on Windows QLockFile writes something else in its place.
    const QByteArray machine = fields.value(3);
#ifdef Q_OS_WIN
    const bool sameMachine = true;
#else
    const bool sameMachine = machine.isEmpty() || machine == QSysInfo::machineUniqueId();
#endif
    if (host == QSysInfo::machineHostName().toUtf8() && sameMachine && !processAlive(pid))
        return Verdict::Stale;
    return Verdict::Held;
}

// Takes over a lock left behind, under a guard of its own so that two copies that both found it
// left never both take it: the second would take the lock the first holds by then. Where the
// folder lets nobody remove another's file (a sticky class folder), the left lock is written over
// in its place instead. Returns the holding when it was taken in place; otherwise nothing, and the
// next try makes the lock anew.
std::unique_ptr<ReportLock::Held> takeOver(const QString &lockPath, Verdict verdict, LockWaiter *waiter,
                                           const QByteArray &text)
{
    const QString guardPath = lockPath + QLatin1String(".rmlock");
    safefile::File guardFile;
    if (!safefile::createNew(guardFile, guardPath)) {
        // A guard is held for milliseconds; one much older was left by a copy that died with it.
        if (QFileInfo(guardPath).lastModified().msecsTo(QDateTime::currentDateTime()) >=
            report::kStaleLockAge.count())
            QFile::remove(guardPath);
        return nullptr;
    }
    guardFile.close();
    const auto releaseGuard = qScopeGuard([&] { QFile::remove(guardPath); });
    waiter->takingOver();
    if (verdictOf(lockPath) != verdict)
        return nullptr;
    if (QFile::remove(lockPath) || !safefile::exists(lockPath))
        return nullptr;
    if (verdict == Verdict::NotRegular) {
        throw IoError(nativeName(lockPath),
                      ioerror::text(ioerror::Reason::NotRegular) +
                          QStringLiteral(": удалите его, и отчет снова можно будет записывать"));
    }
    auto held = std::make_unique<ReportLock::Held>();
    held->path = lockPath;
    held->text = text;
    // A lock file that only its maker may write (an older copy's) waits out its stale time.
    try {
        safefile::open(held->file, lockPath, safefile::Mode::AppendOnly);
    } catch (const IoError &) {
        return nullptr;
    }
    if (!held->file.resize(0) || held->file.write(text) != text.size() || !held->file.flush())
        throw IoError(held->file);
    return held;
}

// How long a copy waits for a lock another one holds: short, growing pauses, since a write holds
// the lock for milliseconds, until the deadline. The waiter hears that the wait is over only when
// it has heard of a pause.
class Patience
{
public:
    Patience(LockWaiter *waiter, std::chrono::milliseconds wait)
        : m_waiter(waiter), m_wait(wait), m_start(waiter->nowMs()), m_deadline(m_start + wait.count())
    {
    }
    ~Patience()
    {
        if (m_paused)
            m_waiter->finished();
    }
    Patience(const Patience &) = delete;
    Patience &operator=(const Patience &) = delete;

    // One more pause, or the error that tells the student the report stays busy.
    void pause(const QString &reportPath)
    {
        const qint64 now = m_waiter->nowMs();
        if (now >= m_deadline) {
            throw IoError(reportPath,
                          QStringLiteral("отчет занят другой копией программы дольше %1 с (файл блокировки "
                                         "%2). Повторите действие через минуту; если ошибка не проходит, "
                                         "удалите файл блокировки")
                              .arg((m_wait.count() + 999) / 1000)
                              .arg(QString::fromLatin1(report::kLockFileName)));
        }
        m_paused = true;
        const qint64 pause = std::min<qint64>(m_pauseMs, std::max<qint64>(1, m_deadline - now));
        if (!m_waiter->pause(std::chrono::milliseconds(now - m_start), std::chrono::milliseconds(pause)))
            throw LockWaitStopped(reportPath, QStringLiteral("ожидание отчета остановлено"));
        m_pauseMs = std::min(m_pauseMs * 2, 50);
    }

private:
    LockWaiter *m_waiter;
    std::chrono::milliseconds m_wait;
    qint64 m_start;
    qint64 m_deadline;
    int m_pauseMs = 5;
    bool m_paused = false;
};

// Makes the lock file anew and writes the holder into it. Nothing when another file is in its
// place; nothing and `unlocked` set when no lock can be made and the caller goes on without one.
std::unique_ptr<ReportLock::Held> makeLock(const QString &lockPath, const QByteArray &text,
                                           ReportLock::Unlockable unlockable, bool &unlocked)
{
    auto held = std::make_unique<ReportLock::Held>();
    held->path = lockPath;
    held->text = text;
    bool made = false;
    try {
        made = safefile::createNew(held->file, lockPath);
    } catch (const IoError &error) {
        if (unlockable == ReportLock::Unlockable::Proceed) {
            unlocked = true;
            return nullptr;
        }
        const QString why = error.reason() == ioerror::text(ioerror::Reason::AccessDenied)
                                ? QStringLiteral(" (нет права записи в папку?)")
                                : QStringLiteral(": ") + error.reason();
        throw IoError(nativeName(lockPath),
                      QStringLiteral("не удается создать файл блокировки отчета рядом с ним") + why);
    }
    if (!made)
        return nullptr;
    // Writable by all, so that a copy of another account can take it over in a folder where it may
    // not remove it.
    held->file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                              QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);
    if (held->file.write(text) != text.size() || !held->file.flush()) {
        const IoError error(held->file);
        held->file.close();
        QFile::remove(lockPath);
        throw error;
    }
    return held;
}

// Whether the lock in the way was left behind by a holder that is gone. A nameless one counts as
// left once it has stayed nameless for kNamelessMs; `namelessSince` keeps when it was first seen so.
bool isLeft(Verdict verdict, qint64 &namelessSince, LockWaiter *waiter)
{
    if (verdict != Verdict::Nameless)
        namelessSince = -1;
    else if (namelessSince < 0)
        namelessSince = waiter->nowMs();
    return verdict == Verdict::Stale || verdict == Verdict::NotRegular ||
           (verdict == Verdict::Nameless && waiter->nowMs() - namelessSince >= kNamelessMs);
}

} // namespace

ReportLock::ReportLock(const QString &dir, const QString &reportPath, Unlockable unlockable,
                       LockWaiter *waiter, std::chrono::milliseconds wait)
{
    SleepingWaiter sleeping;
    if (!waiter)
        waiter = &sleeping;
    const QString lockPath = QDir(dir).filePath(QString::fromLatin1(report::kLockFileName));
    const QByteArray text = holderText(QUuid::createUuid().toByteArray(QUuid::WithoutBraces));
    Patience patience(waiter, wait);
    qint64 namelessSince = -1;
    for (;;) {
        bool unlocked = false;
        m_held = makeLock(lockPath, text, unlockable, unlocked);
        if (m_held)
            break;
        if (unlocked)
            return;
        const Verdict verdict = verdictOf(lockPath);
        if (verdict == Verdict::Folder) {
            if (unlockable == Unlockable::Proceed)
                return;
            throw IoError(nativeName(lockPath),
                          ioerror::text(ioerror::Reason::IsDirectory) +
                              QStringLiteral(": удалите ее, и отчет снова можно будет записывать"));
        }
        const bool left = isLeft(verdict, namelessSince, waiter);
        if (verdict == Verdict::Free)
            continue;
        if (left) {
            m_held = takeOver(lockPath, verdict, waiter, text);
            if (m_held)
                break;
            if (verdictOf(lockPath) == Verdict::Free)
                continue;
        }
        patience.pause(reportPath);
    }
    Renewer::instance().add(&m_held->file);
}

void ReportLock::renewHeldLocks()
{
    Renewer::instance().renewAll();
}

ReportLock::~ReportLock()
{
    if (!m_held)
        return;
    Renewer::instance().remove(&m_held->file);
    // Only a lock that still names this holding is let go: one taken over by another copy while
    // this one was stuck is theirs now.
    QByteArray now;
    try {
        now = safefile::readAll(m_held->path, kMaxLockSize, QString());
    } catch (const IoError &) {
        return;
    }
    if (now != m_held->text)
        return;
    // Closed first: Windows removes no file that is open.
    m_held->file.close();
    if (QFile::remove(m_held->path))
        return;
    // Not ours to remove (taken over in place): a lock that names nobody is free to the next.
    try {
        safefile::open(m_held->file, m_held->path, safefile::Mode::AppendOnly);
        m_held->file.resize(0);
    } catch (const IoError &) {
        // Gone or changed meanwhile: nothing of ours is left to let go.
    }
}
