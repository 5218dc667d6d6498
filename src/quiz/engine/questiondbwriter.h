// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Writing the question database: the index "Fat.IKM", the texts "VT1.IKM" and
// the test length "N_Vopr.IKM", laid out the simplest way the reader accepts:
// questions in order, each question's run of lines right after the previous one.

#include "questionbank.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace bank
{

inline const QString kIndexFileName = QString::fromLatin1(questiondb::kIndexFileName);
inline const QString kTextFileName = QString::fromLatin1(questiondb::kTextFileName);
inline const QString kLengthFileName = QString::fromLatin1(questiondb::kLengthFileName);

struct DatabaseBytes {
    QByteArray index;                 // 12 bytes per question
    QByteArray texts;                 // Windows-1251, CR LF after every line
    std::optional<QByteArray> length; // one byte, or no file at all
};

// The bank must have passed validateBank(): characters outside Windows-1251
// would be written as "?".
DatabaseBytes encodeDatabase(const QuestionBank &bank);

// Replaces the database in `dir` as a whole: the new files are written beside
// the old ones and only then put in their place, so an interrupted build never
// leaves a mix of old and new. Spellings of the names in another letter case
// are removed, since the program finds the files whatever their case.
// Returns an empty string on success, else the reason.
QString writeDatabase(const DatabaseBytes &db, const QString &dir);

} // namespace bank
