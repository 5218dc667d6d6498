#include "report.h"
#include "base/filelookup.h"

#include "cp1251text.h"
#include "questiontest.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <algorithm>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace
{

[[noreturn]] void raise(const QFile &file)
{
    throw FileFault{file.fileName(), file.errorString()};
}

// flush() hands the bytes to the system; syncing asks it to put them on the disk.
void syncToDisk(QFile &file)
{
    if (!file.flush())
        raise(file);
    const int handle = file.handle();
    if (handle < 0)
        return;
#ifdef Q_OS_WIN
    _commit(handle);
#else
    ::fsync(handle);
#endif
}

std::chrono::milliseconds g_lockWait{20000};

QString reportPath(const QString &dir)
{
    const QString path = findFileNoCase(dir, QString::fromLatin1(report::kFileName));
    return path.isEmpty() ? QDir(dir).filePath(QString::fromLatin1(report::kFileName)) : path;
}

// The report's lock, held for the life of the object.
class ReportLock
{
public:
    enum class Unlockable { Fail, Proceed };

    // Waits for the lock up to report::lockWait(). A folder where no lock file can be made
    // (read-only) either fails or, for a mere reading, is read without one: nobody can write
    // there either.
    ReportLock(const QString &dir, const QString &reportPath, Unlockable unlockable = Unlockable::Fail)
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
                throw FileFault{QDir::toNativeSeparators(m_lock.fileName()),
                                QStringLiteral("не удается создать файл блокировки отчета рядом с ним "
                                               "(нет права записи в папку?)")};
            }
            if (deadline.hasExpired()) {
                throw FileFault{
                    reportPath,
                    QStringLiteral("отчет занят другой копией программы дольше %1 с (файл блокировки "
                                   "%2). Повторите действие через минуту; если ошибка не проходит, "
                                   "удалите файл блокировки")
                        .arg((report::lockWait().count() + 999) / 1000)
                        .arg(QString::fromLatin1(report::kLockFileName))};
            }
            QThread::msleep(std::min<qint64>(pauseMs, std::max<qint64>(1, deadline.remainingTime())));
            pauseMs = std::min(pauseMs * 2, 50);
        }
    }
    ~ReportLock() { m_lock.unlock(); }
    ReportLock(const ReportLock &) = delete;
    ReportLock &operator=(const ReportLock &) = delete;

private:
    QLockFile m_lock;
};

} // namespace

namespace report
{

std::chrono::milliseconds lockWait()
{
    return g_lockWait;
}

void setLockWait(std::chrono::milliseconds wait)
{
    g_lockWait = wait;
}

QString dateTimeText(const QDateTime &when)
{
    return when.toString(QStringLiteral("dd.MM.yyyy H:mm:ss"));
}

QStringList openingLines(const QDateTime &when, const QString &group, const QString &name)
{
    return {QString(),
            QString(68, u'#'),
            QString(),
            dateTimeText(when),
            QString(),
            QStringLiteral("Учебная группа: ") + group,
            QStringLiteral("Фамилия, инициалы /или номер бригады/: ") + name};
}

std::optional<QStringList> readWhole(const QString &dir)
{
    const ReportLock lock(dir, reportPath(dir), ReportLock::Unlockable::Proceed);
    const QString path = findFileNoCase(dir, QString::fromLatin1(kFileName));
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        raise(file);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        raise(file);
    return cp1251::splitLines(bytes);
}

QStringList body(const QuestionTest &test)
{
    QStringList lines;
    for (int k = 1; k <= test.AskedCount; ++k) {
        lines.append(QString());
        lines.append(QStringLiteral("Вопрос №") + QString::number(k));
        lines.append(test.questionLines(k));
        lines.append(QStringLiteral("Дан ответ ") + QString::number(test.SlotAnswer[k]) +
                     QStringLiteral("       Правильный ответ ") + QString::number(test.correctAnswer(k)));
    }
    return lines;
}

} // namespace report

void appendDurably(QFile &file, const QByteArray &bytes)
{
    if (!file.isOpen() && !file.open(QIODevice::WriteOnly | QIODevice::Append))
        raise(file);
    if (file.write(bytes) != bytes.size())
        raise(file);
    syncToDisk(file);
}

ReportFile::~ReportFile() = default;

void ReportFile::open(const QString &dir)
{
    close();
    const QString path = reportPath(dir);
    const ReportLock lock(dir, path);
    QFile file(path);
    if (file.exists() && file.size() > report::kMaxSize) {
        QString archivePath = findFileNoCase(dir, QString::fromLatin1(report::kArchiveFileName));
        if (archivePath.isEmpty())
            archivePath = QDir(dir).filePath(QString::fromLatin1(report::kArchiveFileName));
        QFile archive(archivePath);
        if (!file.open(QIODevice::ReadOnly))
            raise(file);
        // Copied in pieces: a report left to grow by other means need not fit in memory.
        constexpr qint64 chunk = 1 << 16;
        while (!file.atEnd()) {
            const QByteArray piece = file.read(chunk);
            if (file.error() != QFileDevice::NoError)
                raise(file);
            if (piece.isEmpty())
                break;
            if (!archive.isOpen() && !archive.open(QIODevice::WriteOnly | QIODevice::Append))
                raise(archive);
            if (archive.write(piece) != piece.size())
                raise(archive);
        }
        file.close();
        appendDurably(archive, QByteArray());
        archive.close();
        if (!file.resize(0))
            raise(file);
    }
    // Created now when absent, and any trouble with it shows at the opening.
    appendDurably(file, QByteArray());
    m_dir = dir;
    m_path = path;
    m_open = true;
}

void ReportFile::writeOpening(const QStringList &lines)
{
    m_opening = lines;
    append(lines, false);
}

void ReportFile::writeResult(const QStringList &lines)
{
    append(lines, true);
}

void ReportFile::writeLines(const QStringList &lines)
{
    append(lines, false);
}

void ReportFile::append(const QStringList &lines, bool underOwnOpening)
{
    if (!m_open) {
        throw FileFault{m_path.isEmpty() ? QString::fromLatin1(report::kFileName) : m_path,
                        QStringLiteral("файл не открыт")};
    }
    const ReportLock lock(m_dir, m_path);
    QFile file(m_path);
    QByteArray bytes = cp1251::joinLines(lines);
    if (underOwnOpening && !m_opening.isEmpty()) {
        bool followsOwnWrite = file.size() == m_endAfterLastWrite && !m_lastWrite.isEmpty();
        if (followsOwnWrite) {
            if (!file.open(QIODevice::ReadOnly) || !file.seek(m_endAfterLastWrite - m_lastWrite.size()))
                raise(file);
            followsOwnWrite = file.read(m_lastWrite.size()) == m_lastWrite;
            if (file.error() != QFileDevice::NoError)
                raise(file);
            file.close();
        }
        if (!followsOwnWrite)
            bytes.prepend(cp1251::joinLines(m_opening));
    }
    appendDurably(file, bytes);
    m_endAfterLastWrite = file.size();
    m_lastWrite = bytes;
}

void ReportFile::close()
{
    // Every write was synced and let go of the file at once; closing only ends the appending.
    m_open = false;
}
