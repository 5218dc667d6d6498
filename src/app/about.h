#pragma once

#include "base/labsettings.h"

#include <QString>
#include <QStringList>

// The box about the authors. The names are the deploying department's settings; until it sets
// them the box credits the project's contributors and names nobody else.
namespace about
{

// Two lines separated by LF CR.
inline QString text(const LabSettings &settings)
{
    const QString first = settings.developer.isEmpty()
                              ? QStringLiteral("Разработчики: участники проекта программы")
                              : QStringLiteral("Разработчик ст-т. ") + settings.developer;
    QStringList names;
    for (const QString *name : {&settings.department, &settings.institution, &settings.supervisor})
        if (!name->isEmpty())
            names << *name;
    const QString second =
        names.isEmpty()
            ? QStringLiteral("Кафедру и научного руководителя указывают в файле настроек ikm30.ini")
            : QStringLiteral("Научный руководитель ст. преп. кафедры ") + names.join(QLatin1Char(' '));
    return first + QStringLiteral("\n\r") + second;
}

inline QString text()
{
    return text(labsettings::current());
}

} // namespace about
