// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class LockWaiter;

// The teacher's view of test reports: one row per started test, read back from the lines the
// test window wrote. The files lie in a folder every student can write, so anything may stand in
// them: they are read record by record, and damage (NUL bytes or other garbage, a record cut
// short, lines that belong to no record, a file that is no report) is listed with its file and
// line, while every intact record around it is still read.
namespace reportsummary
{

enum class Outcome { Passed, Failed, Unfinished };

struct Attempt {
    QString file;
    int line = 0;       // the line of the record's row of number signs
    QString when;       // the date and time as written
    QDateTime dateTime; // invalid when that line is no date and time
    QString group;
    QString name;
    Outcome outcome = Outcome::Unfinished;
    int score = 0; // of the last grading; 0 when unfinished
    int asked = 0; // questions in the test; 0 when unfinished
};

// A lab work handed in (quiz/engine/labrecord.h); after finish(), the last one of each student.
struct LabRecord {
    QString file;
    int line = 0;       // the line of the record's row of equals signs
    QString when;       // the date and time as written
    QDateTime dateTime; // invalid when that line is no date and time
    QString group;
    QString name;
    int variant = 0;
    QString level;       // у.е., as written
    QString codeWord;    // the hand calculation's code word as typed
    int right = 0;       // fields of the hand calculation found right
    int fields = 0;      // of so many
    int submissions = 1; // after finish(): how often this student handed the work in
};

struct Problem {
    enum class Kind {
        Missing,         // no such file or folder
        Unreadable,      // the reason in detail (Russian where the program knows it)
        NoReport,        // a folder without test.ikm and test_old.ikm
        NotAReport,      // not one record in a file with text
        OpeningCutShort, // a record's opening lines (all of a lab record's) end early or are damaged
        BodyCutShort,    // a grading's questions end before the last one; number is the first missing
        ForeignLines,    // number lines that belong to no record, from line on
        BadDateTime,     // the record's date and time cannot be read; the record is kept
        DamagedLines,    // number lines from line on hold bytes no report has (NUL) or are too long
    };
    Kind kind = Kind::NotAReport;
    QString file;
    int line = 0; // 0: the file as a whole
    int number = 0;
    QString detail;
};

struct Summary {
    QList<Attempt> attempts;
    QList<Problem> problems;
    QList<LabRecord> labs;
    QStringList readFiles; // the files read so far, each read once however often it is named
};

// How far a reading has come: bytes read and bytes to read in all. Called on the reading thread.
using Progress = std::function<void(qint64 done, qint64 total)>;

// A line longer than this is no line the program wrote (a name is at most a few hundred
// characters); it is skipped as damage rather than held in memory however long it is.
inline constexpr qsizetype kLongestLine = 64 * 1024;

// Adds the records of one report, given as its bytes, to the summary.
void addReport(Summary &summary, const QString &file, const QByteArray &bytes);
// The same, given as lines (written as the program writes them).
void addReport(Summary &summary, const QString &file, const QStringList &lines);

// Reads a report file, or a folder's archive test_old.ikm and then its test.ikm, into the summary.
// A folder's two files are opened under the report's lock, which `waiter` waits for (nullptr
// sleeps), and read up to the sizes they had then: a copy that appends meanwhile neither cuts a
// record nor moves one between them. A path read before is not read again.
void addPath(Summary &summary, const QString &path, LockWaiter *waiter = nullptr,
             const Progress &progress = {});

// Orders the attempts oldest first (those without a readable date last, in the order read) and
// joins the copies of one attempt's opening lines: a copy that went above the result because other
// lines came between is the same attempt, as is an opening left in the archive. Attempts are told
// apart by their place: openings alike (namesakes of one group who start in the same second) stay
// as many attempts as there are openings, each result going to the first of them still unfinished.
// Of the lab records, the last of each student (the same group and name) stays, with the number of
// times the work was handed in, ordered as the attempts.
void finish(Summary &summary);

// The lab work as CSV rows (coder/csvwriter.h) that follow the attempts' file: an empty row, a fixed
// Russian header row and a row per record, in the given order. Empty when there is none, so a report
// without lab work gives the attempts' file alone.
QByteArray labsCsv(const QList<LabRecord> &labs);

// The report of a folder as the results window shows it whole: its end, from a line's start, when
// it is longer than `limit` bytes.
struct ReportText {
    bool exists = false;
    QString text;
    qint64 size = 0;  // of the whole report
    qint64 shown = 0; // bytes of it in text
};
// Read under the report's lock, like addPath. Throws IoError (LockWaitStopped when the waiter stops).
ReportText readReportText(const QString &dir, qint64 limit, LockWaiter *waiter = nullptr);

} // namespace reportsummary
