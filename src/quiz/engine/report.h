#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

class QuestionTest;

// A file that could not be opened, read or written, with the system's reason.
struct FileFault {
    QString fileName;
    QString reason;
};

// The test report: one entry per started test, appended to "test.ikm" in the working directory.
namespace report
{

inline constexpr char kFileName[] = "test.ikm";
inline constexpr char kArchiveFileName[] = "test_old.ikm";
// Past this size the report is emptied when the test window opens it; its content moves to the
// archive first so that no earlier record is lost.
inline constexpr qint64 kMaxSize = 10240;
// Every copy of the program that shares the folder writes the report and its archive only while
// it holds this lock file beside them, so that entries of students who finish together neither
// interleave nor vanish in another copy's emptying of the report.
inline constexpr char kLockFileName[] = "test.ikm.lock";
// A lock older than this is the remains of a copy that died holding it (on another computer,
// where its process cannot be looked up); a write holds it for milliseconds.
inline constexpr std::chrono::milliseconds kStaleLockAge{15000};

// How long a write waits for the lock before it gives up with a FileFault; longer than
// kStaleLockAge, so that a stale lock is taken over within the wait.
std::chrono::milliseconds lockWait();
void setLockWait(std::chrono::milliseconds wait);

// Lines 1..7 of an entry: separator, date and time of the start, group and name.
QStringList openingLines(const QDateTime &when, const QString &group, const QString &name);

// The date and time of line 4, in the Russian short date and long time formats.
QString dateTimeText(const QDateTime &when);

// The whole report in dir as lines, or nothing when there is no report; read under the lock, so
// never half an entry. Throws FileFault.
std::optional<QStringList> readWhole(const QString &dir);

// The body of a grading: for every question its number, its lines as shown, the answer given
// and the correct one.
QStringList body(const QuestionTest &test);

} // namespace report

// The report of one copy of the program. Every write takes the lock, appends whole lines, puts
// them on the disk and lets the lock go, so a crash or a killed program keeps all that was
// written and holds up nobody. All failures throw FileFault.
class ReportFile
{
public:
    ReportFile() = default;
    ReportFile(const ReportFile &) = delete;
    ReportFile &operator=(const ReportFile &) = delete;
    ~ReportFile();

    // Opens the report in dir for appending, creating it when absent; a report past
    // report::kMaxSize is first appended to the archive and then emptied.
    void open(const QString &dir);
    // Lines 1..7 of an entry; kept to stand again above this entry's result (writeResult).
    void writeOpening(const QStringList &lines);
    // The result line and the body of a grading, in one append. When anything else reached the
    // report since this entry's last write (another student's lines, an emptying past the size
    // limit), the entry's opening lines are written again first, so that every result stands
    // under its own student's lines.
    void writeResult(const QStringList &lines);
    void writeLines(const QStringList &lines);
    void close();
    bool isOpen() const { return m_open; }
    QString fileName() const { return m_path; }

private:
    void append(const QStringList &lines, bool underOwnOpening);

    QString m_dir;
    QString m_path;
    bool m_open = false;
    QStringList m_opening;
    // What this copy appended last and the report's size right after it: if the report still
    // ends so, nobody wrote in between.
    QByteArray m_lastWrite;
    qint64 m_endAfterLastWrite = -1;
};

// Appends bytes to a file and makes them durable, creating the file when absent.
void appendDurably(QFile &file, const QByteArray &bytes);
