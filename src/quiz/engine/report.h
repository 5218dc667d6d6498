// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <chrono>

class LockWaiter;
class QuestionTest;

// The test report: one entry per started test, appended to "test.ikm" in the working directory.
namespace report
{

inline constexpr char kFileName[] = "test.ikm";
inline constexpr char kArchiveFileName[] = "test_old.ikm";
// A result that could not reach the shared report is kept in a file of its own in the student's
// data folder, named this, the date and time and ".ikm"; it holds one entry as the report would.
inline constexpr char kAsideFilePrefix[] = "test-";
// Past this size the report moves to the archive when the test window opens it.
inline constexpr qint64 kMaxSize = 10240;
// Every copy of the program that shares the folder writes the report and its archive only while
// it holds this lock file beside them, so that entries of students who finish together neither
// interleave nor vanish in another copy's emptying of the report.
inline constexpr char kLockFileName[] = "test.ikm.lock";
// A lock older than this is the remains of a copy that died holding it (on another computer,
// where its process cannot be looked up); a write holds it for milliseconds.
inline constexpr std::chrono::milliseconds kStaleLockAge{15000};

// How long a write waits for the lock before it gives up with an IoError; longer than
// kStaleLockAge, so that a stale lock is taken over within the wait.
inline constexpr std::chrono::milliseconds kLockWait{20000};

// Lines 1..7 of an entry: separator, date and time of the start, group and name.
QStringList openingLines(const QDateTime &when, const QString &group, const QString &name);

// The date and time of line 4, in the Russian short date and long time formats.
QString dateTimeText(const QDateTime &when);

// The report's path in dir, whether or not it exists yet.
QString path(const QString &dir);

// Moves the report at reportPath in dir to the end of the archive, under the lock the caller
// holds: the report is renamed aside, never emptied, and a new one begins with the next write.
// Done only where the report can be read and renamed; returns whether it was. Throws IoError.
bool archive(const QString &dir, const QString &reportPath);

// The teacher's archiving: the report in dir moved to the archive under its lock, whatever its
// size, and a new empty one with its permissions in its place; `waiter` spends the pauses (nullptr
// sleeps). False when there is no report or an empty one, or it cannot be read and renamed here.
// Throws IoError.
bool archiveNow(const QString &dir, LockWaiter *waiter = nullptr);

// The body of a grading: for every question its number, its lines as shown, the answer given
// and the correct one.
QStringList body(const QuestionTest &test);

} // namespace report
