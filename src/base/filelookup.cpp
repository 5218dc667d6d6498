// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/filelookup.h"

#include <QDir>
#include <QFileInfo>

namespace
{

// Whatever stands under a name and is no folder: a file, and also a link (whatever it points at, or
// nothing), a FIFO or a device. The caller's opening refuses all but a regular file with its reason;
// a lookup that passed over them would report the file missing, or take another name for it.
bool isCandidate(const QFileInfo &info)
{
    return info.isSymLink() || info.isJunction() || (info.exists() && !info.isDir());
}

} // namespace

QString findFileNoCase(const QString &dir, const QString &name)
{
    const QDir directory(dir);
    const QFileInfo exact(directory.filePath(name));
    if (isCandidate(exact))
        return exact.filePath();
    const QFileInfoList candidates = directory.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &candidate : candidates) {
        if (candidate.fileName().compare(name, Qt::CaseInsensitive) == 0 && isCandidate(candidate))
            return directory.filePath(candidate.fileName());
    }
    return {};
}
