// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading a question database as it lies on disk, byte for byte, to check it
// against everything the test relies on and to turn it back into a source.

#include "questionbank.h"
#include "questiondb.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace bank
{

struct DatabaseFile {
    QString name; // as found in the directory (letter case may differ)
    bool present = false;
    QByteArray bytes;
};

struct RawDatabase {
    DatabaseFile index;
    DatabaseFile texts;
    DatabaseFile length;
};

// Looks the three files up in `dir` whatever their letter case and reads them as
// questiondb::readFiles does for a test. A missing file is not an error here; an
// existing one that cannot be read is, and "FILE: REASON" is returned (empty on
// success), the reason in Russian as the program gives it.
QString readDatabase(const QString &dir, RawDatabase &db);

// Every problem the program would meet with this database, as errors, and
// harmless oddities, as notes. `line` is a line of "VT1.IKM" where one applies.
QList<Problem> checkDatabase(const RawDatabase &db);

// Why the test refuses the database: the file and the Russian reason of the first
// error among `problems` (those of checkDatabase). None when there are only notes:
// the test and "ikmdb check" accept and refuse the same databases.
std::optional<questiondb::Problem> refusal(const RawDatabase &db, const QList<Problem> &problems);

// The bank as the program would read it (missing lines read as empty lines).
// `notes` tells what a rebuild from the dumped source lays out differently.
QuestionBank decodeDatabase(const RawDatabase &db, QList<Problem> *notes);

} // namespace bank
