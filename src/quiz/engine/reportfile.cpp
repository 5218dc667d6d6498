#include "reportfile.h"

#include "cp1251text.h"
#include "report.h"
#include "toolkit/ioerror.h"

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

ReportFile::~ReportFile()
{
    m_file.close();
}

void ReportFile::open(const QString &dir)
{
    close();
    QString path = findFileNoCase(dir, QString::fromLatin1(report::kFileName));
    if (path.isEmpty())
        path = QDir(dir).filePath(QString::fromLatin1(report::kFileName));
    QFile file(path);
    if (file.exists() && file.size() > report::kMaxSize)
        moveToArchive(file, dir);
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw IoError(m_file);
}

void ReportFile::writeLines(const QStringList &lines)
{
    if (!m_file.isOpen()) {
        throw IoError(m_file.fileName().isEmpty() ? QString::fromLatin1(report::kFileName)
                                                  : m_file.fileName(),
                      QStringLiteral("файл не открыт"));
    }
    appendDurably(m_file, cp1251::joinLines(lines));
}

void ReportFile::close()
{
    if (m_file.isOpen()) {
        // Everything was synced at its writing; closing only releases the file.
        m_file.close();
    }
}
