#include "report.h"

#include "cp1251text.h"
#include "questiontest.h"
#include "toolkit/ioerror.h"

#include <QFile>
#include <QFileInfo>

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
        throw IoError(file);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw IoError(file);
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
