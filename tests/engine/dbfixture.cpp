// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dbfixture.h"

#include "base/codepage.h"

QByteArray DbFixture::encode(const QString &text)
{
    return codepage::toWindows1251(text);
}

QList<DbQuestion> DbFixture::simpleQuestions(int n, int answers)
{
    QList<DbQuestion> questions;
    for (int q = 1; q <= n; ++q) {
        DbQuestion question;
        question.text << QStringLiteral("Вопрос %1").arg(q);
        for (int j = 1; j <= answers; ++j)
            question.answers << QStringList{QStringLiteral("%1.%2").arg(q).arg(j)};
        questions << question;
    }
    return questions;
}
