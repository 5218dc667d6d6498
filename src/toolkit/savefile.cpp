// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/savefile.h"

#include "base/ioerror.h"

#include <QFileInfo>
#include <QSaveFile>

void saveFile(const QString &fileName, const QByteArray &bytes)
{
    // QSaveFile tells these two in sentences of its own that name no system reason.
    const QFileInfo target(fileName);
    if (target.isDir())
        throw IoError(fileName, ioerror::text(ioerror::Reason::IsDirectory));
    if (target.exists() && !target.isWritable())
        throw IoError(fileName, ioerror::text(ioerror::Reason::AccessDenied));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw IoError(file);
}
