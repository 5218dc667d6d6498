#pragma once

#include <QString>

// Who made the program, for the box about the authors.
namespace about {

inline const QString kDeveloper = QStringLiteral("Соколов А.В.");
inline const QString kDepartment = QStringLiteral("МЭС");
inline const QString kInstitution = QStringLiteral("ПГУТИ");
inline const QString kSupervisor = QStringLiteral("Григорьев В.П.");

// The two lines of the box, separated by LF CR.
inline QString text()
{
    return QStringLiteral("Разработчик ст-т. ") + kDeveloper + QStringLiteral("\n\r") +
           QStringLiteral("Научный руководитель ст. преп. кафедры ") + kDepartment + QLatin1Char(' ') +
           kInstitution + QLatin1Char(' ') + kSupervisor;
}

} // namespace about
