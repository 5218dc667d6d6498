#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

class QuestionTest;

// The test report: one entry per started test, appended to "test.ikm" in the working directory.
namespace report
{

inline constexpr char kFileName[] = "test.ikm";
inline constexpr char kArchiveFileName[] = "test_old.ikm";
// Past this size the report is emptied when the test window opens it; its content moves to the
// archive first so that no earlier record is lost.
inline constexpr qint64 kMaxSize = 10240;

// Lines 1..7 of an entry: separator, date and time of the start, group and name.
QStringList openingLines(const QDateTime &when, const QString &group, const QString &name);

// The date and time of line 4, in the Russian short date and long time formats.
QString dateTimeText(const QDateTime &when);

// The whole report in dir as lines, or nothing when there is no report. Throws IoError.
std::optional<QStringList> readWhole(const QString &dir);

// The body of a grading: for every question its number, its lines as shown, the answer given
// and the correct one.
QStringList body(const QuestionTest &test);

} // namespace report
