// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "labrecord.h"

#include "coder/sampleentry.h"
#include "report.h"

#include "base/ioerror.h"
#include "base/safefile.h"

#include <algorithm>

namespace labrecord
{

namespace
{

// A "\r\n" pair goes first so that it yields one space; replacing '\r' and '\n' singly beforehand
// would give two. "A\r\nB" comes out as "A B", while "A\n\nB" keeps two spaces.
QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

QString workPrefix()
{
    return QStringLiteral("Лабораторная работа сдана: вариант ");
}

QString levelPrefix()
{
    return QStringLiteral(", уровень ");
}

QString levelSuffix()
{
    return QStringLiteral(" у.е.");
}

QString codeWordPrefix()
{
    return QStringLiteral("Кодовая комбинация ручного расчета: ");
}

QString rightPrefix()
{
    return QStringLiteral("Верно полей ручного расчета: ");
}

QString rightSeparator()
{
    return QStringLiteral(" из ");
}

// Builds on report::openingLines(): its first two lines give way to an empty line and the row of
// "=", and the rest, with the date, group and name, is kept as it stands.
QStringList lines(const coder::LabWork &work, const QDateTime &when)
{
    // The group and name lines are a test entry's, so both read alike in the whole report.
    const QStringList opening = report::openingLines(when, oneLine(work.group), oneLine(work.name));
    QStringList record{QString(), QString(kSeparatorLength, QChar(kSeparatorChar))};
    record << opening.mid(2);
    // The level passes through sampleentry::normalisedText(), the typed code word only through
    // trimmed() and oneLine(). Trimming comes first, so a break at either end vanishes instead of
    // turning into a space; an empty code word leaves just its prefix.
    record << workPrefix() + QString::number(work.variant) + levelPrefix() +
                  sampleentry::normalisedText(work.level) + levelSuffix()
           << codeWordPrefix() + oneLine(work.typed.at(coder::LabWork::CodeWord).trimmed())
           << rightPrefix() + QString::number(work.rightCount()) + rightSeparator() +
                  QString::number(int(coder::LabWork::FieldCount));
    return record;
}

// Reads at most 1 << 20 bytes through safefile::readAll(); an IoError is swallowed here, so
// callers get false and need no handler of their own.
bool isKeptRecord(const QString &keptFile)
{
    try {
        // A kept entry is a few kilobytes; the first of its lines is enough to tell.
        const QByteArray bytes = safefile::readAll(keptFile, 1 << 20, QStringLiteral("это не запись отчета"));
        for (const QByteArray &line : bytes.split('\n')) {
            // Splitting at '\n' leaves the '\r' of a Windows line end on the line; trimming
            // removes it, without which the exact comparison below would fail.
            const QByteArray text = line.trimmed();
            // The first line with text decides and the loop never goes past it: a row of 67 or 69
            // equals signs already means false.
            if (!text.isEmpty())
                return text == QByteArray(kSeparatorLength, char(kSeparatorChar));
        }
    } catch (const IoError &) {
    }
    // Reached for an empty file, for one of blank lines only and after a failed read.
    return false;
}

int keptRecordCount(const QStringList &keptFiles)
{
    return int(std::count_if(keptFiles.cbegin(), keptFiles.cend(), isKeptRecord));
}

QString submittedMessage(const QString &file)
{
    return QStringLiteral("Работа сдана: запись о ней добавлена в отчет \"%1\".").arg(file);
}

// Both values go into one arg() call, which fills the places in a single pass: a "%2" inside a
// file name stays as it is instead of being replaced by the reason.
QString notWrittenMessage(const QString &file, const QString &reason)
{
    return QStringLiteral("Работа не записана в отчет \"%1\": %2.\n\r"
                          "Запись о ней сохранена в памяти программы. Повторить запись?\n\r"
                          "При отказе запись будет сохранена в отдельном файле для преподавателя.")
        .arg(file, reason);
}

QString keptAsideMessage(const QString &file)
{
    return QStringLiteral(
               "Запись о сданной работе не попала в общий отчет и сохранена в отдельном файле:\n\r%1\n\r"
               "Сообщите об этом преподавателю.")
        .arg(file);
}

QString notKeptMessage(const QString &file, const QString &reason, const QStringList &record)
{
    QStringList shown;
    // Empty lines and the row of "=" carry nothing worth copying by hand, so only the lines with
    // content are listed.
    for (const QString &line : record)
        if (!line.isEmpty() && line != QString(kSeparatorLength, QChar(kSeparatorChar)))
            shown << line;
    return QStringLiteral("Запись о сданной работе не удалось сохранить ни в общем отчете, ни в отдельном "
                          "файле \"%1\": %2.\n\rПерепишите ее для преподавателя:\n\r%3")
        .arg(file, reason, shown.join(QStringLiteral("\n\r")));
}

} // namespace labrecord
