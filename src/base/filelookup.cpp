/*
 * Tries the name as spelled, then scans the folder listing for a case-insensitive match.
 */
#include "base/filelookup.h"

#include <QDir>
#include <QFileInfo>

QString findFileNoCase(const QString &dir, const QString &name)
{
    // QDir takes an empty dir as the current directory, so the lookup still runs.
    const QDir directory(dir);
    const QFileInfo exact(directory.filePath(name));
    if (exact.isFile())
        return exact.filePath();
    QStringList candidates = directory.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &candidate : candidates) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return directory.filePath(candidate);
    }
    return {};
}
