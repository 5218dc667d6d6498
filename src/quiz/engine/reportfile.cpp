// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reportfile.h"

#include "base/filelookup.h"
#include "base/ioerror.h"
#include "base/safefile.h"
#include "cp1251text.h"
#include "report.h"
#include "reportlock.h"

#include <QDir>
#include <QFileInfo>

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

// An archiving moves the report aside by renaming it, so that a copy that still appends to it
// (on another computer whose lock this one's did not meet) appends to the moved file, never to
// nothing; the moved file's bytes then go to the end of the archive, and the file stays, named by
// how much of it was copied, until the next archiving copies whatever came late and removes it.
constexpr char kMovingSuffix[] = ".archiving";
constexpr char kMovedSuffix[] = ".archived-";
constexpr qint64 kChunk = 1 << 16;

QString archivePath(const QString &dir)
{
    const QString found = findFileNoCase(dir, QString::fromLatin1(report::kArchiveFileName));
    return found.isEmpty() ? QDir(dir).filePath(QString::fromLatin1(report::kArchiveFileName)) : found;
}

// The names in `folder` that begin with `prefix`, in order. Not by a name filter: that is a regular
// expression, whose thread-local stack MinGW's runtime fails to free when a thread of the report's
// own ends.
QStringList namesStartingWith(const QDir &folder, const QString &prefix)
{
    QStringList names;
    for (const QString &name : folder.entryList(QDir::Files | QDir::System, QDir::Name))
        if (name.startsWith(prefix))
            names << name;
    return names;
}

// Appends `from`'s bytes from `offset` on to `archive`; returns how far `from` was copied.
qint64 copyTail(const QString &from, qint64 offset, safefile::File &archive)
{
    safefile::File file;
    safefile::open(file, from, safefile::Mode::Read);
    if (!file.seek(offset))
        throw IoError(file);
    // In pieces: a report left to grow by other means need not fit in memory.
    while (!file.atEnd()) {
        const QByteArray piece = file.read(kChunk);
        if (file.error() != QFileDevice::NoError)
            throw IoError(file);
        if (piece.isEmpty())
            break;
        if (archive.write(piece) != piece.size())
            throw IoError(archive);
        offset += piece.size();
    }
    return offset;
}

// Whether the archive already ends with the whole of `moved` (an archiving cut short after its
// copy and before its renaming).
bool archiveEndsWith(const QString &archive, const QString &moved)
{
    try {
        safefile::File a;
        safefile::File m;
        safefile::open(a, archive, safefile::Mode::Read);
        safefile::open(m, moved, safefile::Mode::Read);
        const qint64 size = m.size();
        if (size == 0 || a.size() < size || size > 64 * kChunk || !a.seek(a.size() - size))
            return size == 0;
        return a.read(size) == m.read(size);
    } catch (const IoError &) {
        return false;
    }
}

// What earlier archivings left beside the report: the tails that came late, and a moving that was
// cut short.
void finishEarlierArchivings(const QString &dir, safefile::File &archive)
{
    const QDir folder(dir);
    const QString report = QString::fromLatin1(report::kFileName);
    const QString movedPrefix = report + QLatin1String(kMovedSuffix);
    for (const QString &name : namesStartingWith(folder, movedPrefix)) {
        bool ok = false;
        const qint64 copied = name.mid(report.size() + int(qstrlen(kMovedSuffix))).toLongLong(&ok);
        if (!ok || copied < 0)
            continue;
        copyTail(folder.filePath(name), copied, archive);
        QFile::remove(folder.filePath(name));
    }
    const QString moving = folder.filePath(report + QLatin1String(kMovingSuffix));
    if (safefile::isRegularFile(moving)) {
        if (!archiveEndsWith(archive.fileName(), moving))
            copyTail(moving, 0, archive);
        QFile::remove(moving);
    }
}

} // namespace

namespace report
{

bool archive(const QString &dir, const QString &reportPath)
{
    // Only where the report can be read and renamed: in a folder where students may only append
    // to it, the teacher archives it.
    safefile::File readable;
    try {
        safefile::open(readable, reportPath, safefile::Mode::Read);
    } catch (const IoError &) {
        return false;
    }
    // The new report gets the moved one's permissions, so a report that students may only append
    // to stays so: it is made here, under the lock, before any copy could make it with its own.
    const QFileDevice::Permissions permissions = readable.permissions();
    readable.close();
    safefile::File archiveFile;
    safefile::open(archiveFile, archivePath(dir), safefile::Mode::Append);
    finishEarlierArchivings(dir, archiveFile);
    appendDurably(archiveFile, QByteArray());
    const QString moving =
        QDir(dir).filePath(QString::fromLatin1(report::kFileName) + QLatin1String(kMovingSuffix));
    if (!safefile::rename(reportPath, moving))
        return false;
    safefile::File fresh;
    if (safefile::createNew(fresh, reportPath))
        fresh.setPermissions(permissions);
    const qint64 copied = copyTail(moving, 0, archiveFile);
    appendDurably(archiveFile, QByteArray());
    safefile::rename(moving, QDir(dir).filePath(QString::fromLatin1(report::kFileName) +
                                                QLatin1String(kMovedSuffix) + QString::number(copied)));
    return true;
}

} // namespace report

void appendDurably(QFile &file, const QByteArray &bytes)
{
    if (file.write(bytes) != bytes.size())
        throw IoError(file);
    syncToDisk(file);
}

ReportFile::~ReportFile() = default;

void ReportFile::open(const QString &dir)
{
    close();
    const QString path = report::path(dir);
    const ReportLock lock(dir, path, ReportLock::Unlockable::Fail, m_waiter, m_lockWait);
    // Whether it may be archived here is archive()'s to tell: it opens the report as any file there.
    if (QFileInfo(path).size() > report::kMaxSize)
        report::archive(dir, path);
    // Created now when absent, and any trouble with it shows at the opening.
    safefile::File file;
    safefile::open(file, path, safefile::Mode::Append);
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

void ReportFile::append(const QStringList &lines, bool underOwnOpening)
{
    if (!m_open) {
        throw IoError(m_path.isEmpty() ? QString::fromLatin1(report::kFileName) : m_path,
                      QStringLiteral("файл не открыт"));
    }
    const ReportLock lock(m_dir, m_path, ReportLock::Unlockable::Fail, m_waiter, m_lockWait);
    safefile::File file;
    safefile::open(file, m_path, safefile::Mode::Append);
    QByteArray bytes = cp1251::joinLines(lines);
    if (underOwnOpening && !m_opening.isEmpty() && !followsOwnWrite(file.size()))
        bytes.prepend(cp1251::joinLines(m_opening));
    appendDurably(file, bytes);
    m_endAfterLastWrite = file.size();
    m_lastWrite = bytes;
}

// Whether the report still ends with this copy's last write. A report that this copy may only
// append to (the teacher's, in a folder students write but do not read) cannot tell: the opening
// then goes above the result again, which the teacher's summary joins into one attempt.
bool ReportFile::followsOwnWrite(qint64 size) const
{
    if (size != m_endAfterLastWrite || m_lastWrite.isEmpty())
        return false;
    try {
        safefile::File file;
        safefile::open(file, m_path, safefile::Mode::Read);
        if (!file.seek(m_endAfterLastWrite - m_lastWrite.size()))
            return false;
        return file.read(m_lastWrite.size()) == m_lastWrite;
    } catch (const IoError &) {
        return false;
    }
}

QString ReportFile::writeAside(const QString &folder, const QStringList &lines, const QDateTime &when) const
{
    return keepEntry(folder, m_opening + lines, when);
}

QStringList ReportFile::keptAside(const QString &folder)
{
    const QDir dir(folder);
    QStringList files;
    for (const QString &name : namesStartingWith(dir, QString::fromLatin1(report::kAsideFilePrefix)))
        if (name.endsWith(QLatin1String(".ikm")) && safefile::isRegularFile(dir.filePath(name)))
            files << dir.filePath(name);
    return files;
}

void ReportFile::moveIn(const QString &keptFile)
{
    if (!m_open)
        throw IoError(QDir::toNativeSeparators(m_path), QStringLiteral("файл не открыт"));
    // An entry is a few kilobytes; a file much larger was not written by this program.
    const QByteArray entry = safefile::readAll(keptFile, 1 << 20, QStringLiteral("это не результат теста"));
    {
        const ReportLock lock(m_dir, m_path, ReportLock::Unlockable::Fail, m_waiter, m_lockWait);
        safefile::File file;
        safefile::open(file, m_path, safefile::Mode::Append);
        appendDurably(file, entry);
        m_lastWrite.clear();
    }
    QFile::remove(keptFile);
}

QString ReportFile::keepEntry(const QString &folder, const QStringList &entry, const QDateTime &when)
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
        safefile::File file;
        const QString path = QDir(folder).filePath(name);
        if (!safefile::createNew(file, path)) {
            if (n < 1000)
                continue;
            throw IoError(QDir::toNativeSeparators(path), QStringLiteral("файл уже есть"));
        }
        appendDurably(file, cp1251::joinLines(entry));
        return QDir::toNativeSeparators(file.fileName());
    }
}

void ReportFile::close()
{
    // Every write was synced and let go of the file at once; closing only ends the appending.
    m_open = false;
}
