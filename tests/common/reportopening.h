// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The seven opening lines of a test in the report, as the test window writes them, written out
// here so that the readers are checked against the format and not against the writer.
inline QStringList reportOpening(const char *when, const char *group, const char *name)
{
    return {QString(),
            QString(68, u'#'),
            QString(),
            QString::fromUtf8(when),
            QString(),
            QStringLiteral("Учебная группа: ") + QString::fromUtf8(group),
            QStringLiteral("Фамилия, инициалы /или номер бригады/: ") + QString::fromUtf8(name)};
}
