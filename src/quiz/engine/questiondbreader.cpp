// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questiondbreader.h"

#include "base/filelookup.h"
#include "base/safefile.h"

#include <QFileInfo>

namespace questiondb
{

// Finds the database's files by name in any letter case and reads each within the size limit,
// leaving a missing one marked not present.
void readFiles(const QString &dir, bank::RawDatabase &db)
{
    db = bank::RawDatabase();
    const QString tooLong =
        QStringLiteral("файл больше %1 МБ, это не файл базы вопросов").arg(kMaxFileBytes / (1024 * 1024));
    for (auto [name, file] : {std::pair{kIndexFileName, &db.index}, std::pair{kTextFileName, &db.texts},
                              std::pair{kLengthFileName, &db.length}}) {
        // Set before the search, so that a missing file still has a name for reports.
        file->name = QString::fromLatin1(name);
        const QString path = findFileNoCase(dir, file->name);
        if (path.isEmpty())
            continue;
        file->name = QFileInfo(path).fileName();
        file->bytes = safefile::readAll(path, kMaxFileBytes, tooLong);
        // Set last, so it stays false if readAll() throws.
        file->present = true;
    }
}

} // namespace questiondb
