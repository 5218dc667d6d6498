#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// The open report. Every write reaches the disk before it returns, so a crash or a killed
// program keeps all that was written. All failures throw IoError.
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
