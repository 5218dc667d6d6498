// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's summary of test reports, over a file that any student's copy, or anybody with
// write access to the class folder, may have written. Any bytes must read to attempts and
// problems that point into the file, and every attempt and lab record must make a row of the CSV.
#include "quiz/engine/cp1251text.h"
#include "quiz/engine/reportsummary.h"
#include "quiz/engine/summarytable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 1 << 16)
        return 0;
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString path = QDir(dir.path()).filePath(QStringLiteral("test.ikm"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            std::abort();
    }
    const qsizetype lineCount = cp1251::splitLines(bytes).size();

    reportsummary::Summary summary;
    reportsummary::addPath(summary, path);
    const qsizetype read = summary.attempts.size();
    for (const reportsummary::Problem &p : std::as_const(summary.problems))
        if (p.line < 0 || p.line > lineCount || p.file != path)
            std::abort();
    reportsummary::finish(summary);
    if (summary.attempts.size() > read)
        std::abort();
    bool dated = true;
    for (const reportsummary::Attempt &a : std::as_const(summary.attempts)) {
        if (a.line < 1 || a.line > lineCount || a.file != path)
            std::abort();
        if (a.outcome == reportsummary::Outcome::Unfinished && (a.score != 0 || a.asked != 0))
            std::abort();
        // The dated attempts first, the undated after them.
        if (!dated && a.dateTime.isValid())
            std::abort();
        dated = a.dateTime.isValid();
    }
    // The header and a row per attempt, each ending in CR LF (a quoted cell may hold more).
    if (reportsummary::csv(summary.attempts).count("\r\n") < summary.attempts.size() + 1)
        std::abort();
    // Each student's last hand-in once, pointing into the file, its counts as a record can hold them.
    QStringList students;
    for (const reportsummary::LabRecord &l : std::as_const(summary.labs)) {
        if (l.line < 1 || l.line > lineCount || l.file != path || l.right < 0 || l.right > l.fields ||
            l.variant < 0 || l.submissions < 1)
            std::abort();
        const QString student = l.group + u'\n' + l.name;
        if (students.contains(student))
            std::abort();
        students << student;
    }
    // After the attempts an empty row, the header and a row per record; nothing without any.
    const qsizetype labRows = reportsummary::labsCsv(summary.labs).count("\r\n");
    if (summary.labs.isEmpty() ? labRows != 0 : labRows < summary.labs.size() + 2)
        std::abort();
    return 0;
}
