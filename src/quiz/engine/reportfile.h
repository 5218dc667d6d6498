// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "report.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

class LockWaiter;

// The report of one copy of the program. Every write takes the lock, appends whole lines, puts
// them on the disk and lets the lock go, so a crash or a killed program keeps all that was
// written and holds up nobody. All failures throw IoError.
class ReportFile
{
public:
    ReportFile() = default;
    ReportFile(const ReportFile &) = delete;
    ReportFile &operator=(const ReportFile &) = delete;
    ~ReportFile();

    // Opens the report in dir for appending, creating it when absent; a report past
    // report::kMaxSize is first moved to the archive (report::archive).
    void open(const QString &dir);
    // Lines 1..7 of an entry; kept to stand again above this entry's result (writeResult).
    void writeOpening(const QStringList &lines);
    // The result line and the body of a grading, in one append. When anything else reached the
    // report since this entry's last write (another student's lines, an emptying past the size
    // limit), the entry's opening lines are written again first, so that every result stands
    // under its own student's lines.
    void writeResult(const QStringList &lines);
    // Keeps what writeResult() could not write: this entry's opening lines and `lines`, as a
    // report of one entry in a new file in `folder` (created when absent), which `ikmdb report`
    // reads like the shared report. Returns the file's path; throws IoError.
    QString writeAside(const QString &folder, const QStringList &lines, const QDateTime &when) const;
    // The same for a whole entry, opening lines included.
    static QString keepEntry(const QString &folder, const QStringList &entry, const QDateTime &when);
    // The entries kept so in `folder`, oldest first.
    static QStringList keptAside(const QString &folder);
    // Appends an entry kept aside to the report, whole, and removes it once the report holds it.
    void moveIn(const QString &keptFile);
    // Who waits for the lock when another copy holds it; nullptr sleeps. Not owned.
    void setLockWaiter(LockWaiter *waiter) { m_waiter = waiter; }
    // How long a write waits for another copy's lock before it gives up.
    void setLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }
    void close();
    bool isOpen() const { return m_open; }
    // The opening lines of the entry in progress.
    const QStringList &opening() const { return m_opening; }
    QString fileName() const { return m_path; }

private:
    void append(const QStringList &lines, bool underOwnOpening);
    bool followsOwnWrite(qint64 size) const;

    QString m_dir;
    QString m_path;
    LockWaiter *m_waiter = nullptr;
    std::chrono::milliseconds m_lockWait = report::kLockWait;
    bool m_open = false;
    QStringList m_opening;
    // What this copy appended last and the report's size right after it: if the report still
    // ends so, nobody wrote in between.
    QByteArray m_lastWrite;
    qint64 m_endAfterLastWrite = -1;
};

// Appends bytes to a file and makes them durable, creating the file when absent.
void appendDurably(QFile &file, const QByteArray &bytes);
