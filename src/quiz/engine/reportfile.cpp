#include "reportfile.h"

#include "base/filelookup.h"
#include "base/ioerror.h"
#include "cp1251text.h"
#include "report.h"
#include "reportlock.h"

#include <QDir>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace
{

// flush() hands the bytes to the system; syncing asks it to put them on the disk.
void syncToDisk(QFile &file)
{
    if (!file.flush())
        throw IoError(file);
    const int handle = file.handle();
    if (handle < 0)
        return;
#ifdef Q_OS_WIN
    _commit(handle);
#else
    ::fsync(handle);
#endif
}

// Appends the whole report to the archive in dir, then empties the report. Should the archive
// fail, the report keeps its records.
void moveToArchive(QFile &file, const QString &dir)
{
    QString archivePath = findFileNoCase(dir, QString::fromLatin1(report::kArchiveFileName));
    if (archivePath.isEmpty())
        archivePath = QDir(dir).filePath(QString::fromLatin1(report::kArchiveFileName));
    QFile archive(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        throw IoError(file);
    // Copied in pieces: a report left to grow by other means need not fit in memory.
    constexpr qint64 chunk = 1 << 16;
    while (!file.atEnd()) {
        const QByteArray piece = file.read(chunk);
        if (file.error() != QFileDevice::NoError)
            throw IoError(file);
        if (piece.isEmpty())
            break;
        if (!archive.isOpen() && !archive.open(QIODevice::WriteOnly | QIODevice::Append))
            throw IoError(archive);
        if (archive.write(piece) != piece.size())
            throw IoError(archive);
    }
    file.close();
    appendDurably(archive, QByteArray());
    archive.close();
    if (!file.resize(0))
        throw IoError(file);
}

} // namespace

void appendDurably(QFile &file, const QByteArray &bytes)
{
    if (!file.isOpen() && !file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw IoError(file);
    if (file.write(bytes) != bytes.size())
        throw IoError(file);
    syncToDisk(file);
}

ReportFile::~ReportFile() = default;

void ReportFile::open(const QString &dir)
{
    close();
    const QString path = report::path(dir);
    const ReportLock lock(dir, path, ReportLock::Unlockable::Fail, m_waiter);
    QFile file(path);
    if (file.exists() && file.size() > report::kMaxSize)
        moveToArchive(file, dir);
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
        throw IoError(m_path.isEmpty() ? QString::fromLatin1(report::kFileName) : m_path,
                      QStringLiteral("файл не открыт"));
    }
    const ReportLock lock(m_dir, m_path, ReportLock::Unlockable::Fail, m_waiter);
    QFile file(m_path);
    QByteArray bytes = cp1251::joinLines(lines);
    if (underOwnOpening && !m_opening.isEmpty()) {
        bool followsOwnWrite = file.size() == m_endAfterLastWrite && !m_lastWrite.isEmpty();
        if (followsOwnWrite) {
            if (!file.open(QIODevice::ReadOnly) || !file.seek(m_endAfterLastWrite - m_lastWrite.size()))
                throw IoError(file);
            followsOwnWrite = file.read(m_lastWrite.size()) == m_lastWrite;
            if (file.error() != QFileDevice::NoError)
                throw IoError(file);
            file.close();
        }
        if (!followsOwnWrite)
            bytes.prepend(cp1251::joinLines(m_opening));
    }
    appendDurably(file, bytes);
    m_endAfterLastWrite = file.size();
    m_lastWrite = bytes;
}

QString ReportFile::writeAside(const QString &folder, const QStringList &lines, const QDateTime &when) const
{
    if (!QDir().mkpath(folder))
        throw IoError(QDir::toNativeSeparators(folder), QStringLiteral("папка не создается"));
    // Named by the moment, so that a teacher who gathers these files from several computers
    // sees when each was kept; a second one within the same second gets a number.
    const QString stem = QStringLiteral("%1%2").arg(QString::fromLatin1(report::kAsideFilePrefix),
                                                    when.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    for (int n = 1;; ++n) {
        const QString name =
            stem + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + QStringLiteral(".ikm");
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists() && n < 1000)
                continue;
            throw IoError(file);
        }
        appendDurably(file, cp1251::joinLines(m_opening + lines));
        return QDir::toNativeSeparators(file.fileName());
    }
}

void ReportFile::close()
{
    // Every write was synced and let go of the file at once; closing only ends the appending.
    m_open = false;
}
