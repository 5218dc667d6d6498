// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report.h"

#include "base/filelookup.h"
#include "base/safefile.h"
#include "questiontest.h"
#include "reportlock.h"

#include <QDir>
#include <QFileInfo>

namespace report
{

// Composes the text of a report entry and locates the report file. openingLines() and body() only
// return lines for the caller to write, while archiveNow() moves the report itself, using path()
// to find it and holding the lock throughout.
QString dateTimeText(const QDateTime &when)
{
    // A single H leaves the hour unpadded, as in 9:07:02.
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

QString path(const QString &dir)
{
    // A file already there keeps its own spelling of the name, so no second report starts beside
    // it.
    const QString existing = findFileNoCase(dir, QString::fromLatin1(kFileName));
    return existing.isEmpty() ? QDir(dir).filePath(QString::fromLatin1(kFileName)) : existing;
}

bool archiveNow(const QString &dir, LockWaiter *waiter)
{
    const QString report = path(dir);
    // Taken before the size is looked at and held until the return value is computed, so no copy
    // that honours the lock can write between the test and the move.
    const ReportLock lock(dir, report, ReportLock::Unlockable::Fail, waiter);
    // An empty report, as an archiving leaves it, holds nothing to move.
    return safefile::isRegularFile(report) && QFileInfo(report).size() > 0 && archive(dir, report);
}

QStringList body(const QuestionTest &test)
{
    QStringList lines;
    for (int k = 1; k <= test.askedCount(); ++k) {
        lines.append(QString());
        lines.append(QStringLiteral("Вопрос №") + QString::number(k));
        lines.append(test.questionLines(k));
        // Both numbers are displayed places, matching the numbering in the lines above.
        lines.append(QStringLiteral("Дан ответ ") + QString::number(test.answers().answer(k)) +
                     QStringLiteral("       Правильный ответ ") + QString::number(test.correctAnswer(k)));
    }
    return lines;
}

} // namespace report
