#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The teacher's view of test reports: one row per started test, read back from the lines the
// test window wrote. Damage (a record cut short, lines that belong to no record, a file that is
// no report) is listed with its file and line; whatever can be read is still read.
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

struct Problem {
    enum class Kind {
        Missing,         // no such file or folder
        Unreadable,      // the system's reason in detail
        NoReport,        // a folder without test.ikm and test_old.ikm
        NotAReport,      // not one record in a file with text
        OpeningCutShort, // a record's opening lines end early or are damaged
        BodyCutShort,    // a grading's questions end before the last one; number is the first missing
        ForeignLines,    // number lines that belong to no record, from line on
        BadDateTime,     // the record's date and time cannot be read; the record is kept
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
};

// Adds the records of one report, given as its lines, to the summary.
void addReport(Summary &summary, const QString &file, const QStringList &lines);

// Reads a report file, or a folder's archive test_old.ikm and then its test.ikm, into the summary.
void addPath(Summary &summary, const QString &path);

// Orders the attempts oldest first (those without a readable date last, in the order read) and
// joins the copies of one attempt's opening lines: a copy that went above the result because other
// lines came between is the same attempt, as is an opening left in the archive.
void finish(Summary &summary);

} // namespace reportsummary
