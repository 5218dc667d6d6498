#include "report.h"

#include "cp1251text.h"
#include "questiontest.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace
{

[[noreturn]] void raise(const QFile &file)
{
    throw FileFault{file.fileName(), file.errorString()};
}

// flush() hands the bytes to the system; syncing asks it to put them on the disk.
void syncToDisk(QFile &file)
{
    if (!file.flush())
        raise(file);
    const int handle = file.handle();
    if (handle < 0)
        return;
#ifdef Q_OS_WIN
    _commit(handle);
#else
    ::fsync(handle);
#endif
}

} // namespace

namespace report
{

QString dateTimeText(const QDateTime &when)
{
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

std::optional<QStringList> readWhole(const QString &dir)
{
    const QString path = findFileNoCase(dir, QString::fromLatin1(kFileName));
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        raise(file);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        raise(file);
    return cp1251::splitLines(bytes);
}

QStringList body(const QuestionTest &test)
{
    QStringList lines;
    for (int k = 1; k <= test.AskedCount; ++k) {
        lines.append(QString());
        lines.append(QStringLiteral("Вопрос №") + QString::number(k));
        lines.append(test.questionLines(k));
        lines.append(QStringLiteral("Дан ответ ") + QString::number(test.SlotAnswer[k]) +
                     QStringLiteral("       Правильный ответ ") + QString::number(test.correctAnswer(k)));
    }
    return lines;
}

} // namespace report

void appendDurably(QFile &file, const QByteArray &bytes)
{
    if (!file.isOpen() && !file.open(QIODevice::WriteOnly | QIODevice::Append))
        raise(file);
    if (file.write(bytes) != bytes.size())
        raise(file);
    syncToDisk(file);
}

ReportFile::~ReportFile()
{
    m_file.close();
}

void ReportFile::open(const QString &dir)
{
    close();
    QString path = findFileNoCase(dir, QString::fromLatin1(report::kFileName));
    if (path.isEmpty())
        path = QDir(dir).filePath(QString::fromLatin1(report::kFileName));
    QFile file(path);
    if (file.exists() && file.size() > report::kMaxSize) {
        QString archivePath = findFileNoCase(dir, QString::fromLatin1(report::kArchiveFileName));
        if (archivePath.isEmpty())
            archivePath = QDir(dir).filePath(QString::fromLatin1(report::kArchiveFileName));
        QFile archive(archivePath);
        if (!file.open(QIODevice::ReadOnly))
            raise(file);
        // Copied in pieces: a report left to grow by other means need not fit in memory.
        constexpr qint64 chunk = 1 << 16;
        while (!file.atEnd()) {
            const QByteArray piece = file.read(chunk);
            if (file.error() != QFileDevice::NoError)
                raise(file);
            if (piece.isEmpty())
                break;
            if (!archive.isOpen() && !archive.open(QIODevice::WriteOnly | QIODevice::Append))
                raise(archive);
            if (archive.write(piece) != piece.size())
                raise(archive);
        }
        file.close();
        appendDurably(archive, QByteArray());
        archive.close();
        if (!file.resize(0))
            raise(file);
    }
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        raise(m_file);
}

void ReportFile::writeLines(const QStringList &lines)
{
    if (!m_file.isOpen()) {
        throw FileFault{m_file.fileName().isEmpty() ? QString::fromLatin1(report::kFileName)
                                                    : m_file.fileName(),
                        QStringLiteral("файл не открыт")};
    }
    appendDurably(m_file, cp1251::joinLines(lines));
}

void ReportFile::close()
{
    if (m_file.isOpen()) {
        // Everything was synced at its writing; closing only releases the file.
        m_file.close();
    }
}
