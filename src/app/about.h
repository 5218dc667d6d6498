// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/labsettings.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The box about the authors. The names are the deploying department's settings; until it sets
// them the box credits the project's contributors and names nobody else.
namespace about
{

// A name as the box shows it. The box wraps its lines between words, and where one word is wider
// than it can ever be, anywhere, even inside initials; so a word longer than this many characters
// is broken here, into lines of that length, and the box never has to. Initials written with a
// blank ("Н. Н.") are held together by a no-break space.
inline QString wrappable(const QString &name)
{
    constexpr qsizetype kLongestWord = 40;
    static const QRegularExpression spacedInitials(QStringLiteral("(?<=\\b\\w\\.) (?=\\w\\.)"),
                                                   QRegularExpression::UseUnicodePropertiesOption);
    QStringList words = name.split(QLatin1Char(' '));
    for (QString &word : words) {
        for (qsizetype at = kLongestWord; at < word.size(); at += kLongestWord + 2) {
            if (word.at(at).isLowSurrogate())
                --at;
            word.insert(at, QStringLiteral("\n\r"));
        }
    }
    return words.join(QLatin1Char(' ')).replace(spacedInitials, QStringLiteral("\u00a0"));
}

// Two lines separated by LF CR. Each key left out takes its words with it: without a department
// there is no "кафедры", without a supervisor no title waiting for a name.
inline QString text(const LabSettings &settings)
{
    const QString first = settings.developer.isEmpty()
                              ? QStringLiteral("Разработчики: участники проекта программы")
                              : QStringLiteral("Разработчик ст-т. ") + wrappable(settings.developer);
    const QString department = settings.department.isEmpty()
                                   ? QString()
                                   : QStringLiteral("кафедры ") + wrappable(settings.department);
    const QString institution = wrappable(settings.institution);
    QString second;
    if (!settings.supervisor.isEmpty()) {
        QStringList words{QStringLiteral("Научный руководитель ст. преп.")};
        for (const QString &part : {department, institution, wrappable(settings.supervisor)})
            if (!part.isEmpty())
                words << part;
        second = words.join(QLatin1Char(' '));
    } else if (!department.isEmpty()) {
        // No person to name: the department and the institution say where the program comes from.
        second = QStringLiteral("Программа ") + department +
                 (institution.isEmpty() ? QString() : QLatin1Char(' ') + institution);
    } else if (!institution.isEmpty()) {
        second = institution;
    } else {
        second = QStringLiteral("Кафедру и научного руководителя указывают в файле настроек ikm30.ini");
    }
    return first + QStringLiteral("\n\r") + second;
}

inline QString text()
{
    return text(labsettings::current());
}

} // namespace about
