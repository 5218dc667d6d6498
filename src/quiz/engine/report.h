#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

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

// Lines 1..7 of an entry: separator, date and time of the start, group and name.
QStringList openingLines(const QDateTime &when, const QString &group, const QString &name);

// The date and time of line 4, in the Russian short date and long time formats.
QString dateTimeText(const QDateTime &when);

// The whole report in dir as lines, or nothing when there is no report. Throws FileFault.
std::optional<QStringList> readWhole(const QString &dir);

// The body of a grading: for every question its number, its lines as shown, the answer given
// and the correct one.
QStringList body(const QuestionTest &test);

} // namespace report

// The open report. Every write reaches the disk before it returns, so a crash or a killed
// program keeps all that was written. All failures throw FileFault.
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
    void writeLines(const QStringList &lines);
    void close();
    bool isOpen() const { return m_file.isOpen(); }
    QString fileName() const { return m_file.fileName(); }

private:
    QFile m_file;
};

// Appends bytes to a file and makes them durable, creating the file when absent.
void appendDurably(QFile &file, const QByteArray &bytes);
