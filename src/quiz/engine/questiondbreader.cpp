/*
 * Opens the database files and returns their contents in the form a test works on, or throws
 * IoError. The paths come from findFiles(), where an absent file gives an empty path, so callers
 * test them before reading. For the length and the index, a device failure is told apart from a
 * file that ends too early.
 */
#include "questiondbreader.h"
#include "base/filelookup.h"

#include "base/ioerror.h"
#include "cp1251text.h"

#include <QFile>

namespace questiondb
{

namespace
{

void openForReading(QFile &file)
{
    if (!file.open(QIODevice::ReadOnly))
        throw IoError(file);
}

} // namespace

QString readPastEndReason()
{
    return ioerror::text(ioerror::Reason::PastEnd);
}

Files findFiles(const QString &dir)
{
    return {findFileNoCase(dir, QString::fromLatin1(kIndexFileName)),
            findFileNoCase(dir, QString::fromLatin1(kTextFileName)),
            findFileNoCase(dir, QString::fromLatin1(kLengthFileName))};
}

quint8 readAskedCount(const QString &path)
{
    QFile file(path);
    openForReading(file);
    char first = 0;
    const qint64 got = file.read(&first, 1);
    if (got < 0)
        throw IoError(file);
    if (got == 0)
        throw IoError(path, readPastEndReason());
    return quint8(first);
}

Index readIndex(const QString &path)
{
    QFile file(path);
    openForReading(file);
    const qint64 records = file.size() / kRecordBytes;
    const int count = baseCountForRecords(records);
    // The limit is tested on the file size alone, so an oversized index is never read into memory.
    // Stray bytes after the last whole record have already dropped out of the division.
    if (count > kMaxQuestionCount) {
        Index index;
        index.records = records;
        index.entries.resize(count);
        return index;
    }
    const QByteArray bytes = file.read(records * kRecordBytes);
    if (bytes.size() != records * kRecordBytes) {
        if (bytes.isEmpty() && records > 0)
            throw IoError(file);
        throw IoError(path, readPastEndReason());
    }
    return parseIndex(bytes);
}

QStringList readTexts(const QString &path)
{
    QFile file(path);
    openForReading(file);
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw IoError(file);
    return cp1251::splitLines(text);
}

} // namespace questiondb
