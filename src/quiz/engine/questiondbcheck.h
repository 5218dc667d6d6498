#pragma once

// Reading a question database as it lies on disk, byte for byte, to check it
// against everything the test relies on and to turn it back into a source.

#include "questionbank.h"

#include <QByteArray>
#include <QList>
#include <QString>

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

// Looks the three files up in `dir` whatever their letter case. A missing
// file is not an error here; an existing one that cannot be read is, and the
// reason is returned (empty on success).
QString readDatabase(const QString &dir, RawDatabase &db);

// Every problem the program would meet with this database, as errors, and
// harmless oddities, as notes. `line` is a line of "VT1.IKM" where one applies.
QList<Problem> checkDatabase(const RawDatabase &db);

// The bank as the program would read it (missing lines read as empty lines).
// `notes` tells what a rebuild from the dumped source lays out differently.
QuestionBank decodeDatabase(const RawDatabase &db, QList<Problem> *notes);

} // namespace bank
