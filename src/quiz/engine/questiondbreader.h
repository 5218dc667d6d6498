#pragma once

#include "questiondb.h"

#include <QString>
#include <QStringList>

// Reading the question database for a test. Every failure to read a file as far as the test
// needs throws IoError naming the file.
namespace questiondb
{

// Paths of the three files in a directory, found whatever their letter case; empty when absent.
struct Files {
    QString index;
    QString texts;
    QString length;
};
Files findFiles(const QString &dir);

// The first byte of the test-length file.
quint8 readAskedCount(const QString &path);

// The index. One too big for the test is not read: its entries are left empty, their number
// kept for the refusal.
Index readIndex(const QString &path);

// The text file as lines.
QStringList readTexts(const QString &path);

// The reason given when a file ends before what the test needs of it.
QString readPastEndReason();

} // namespace questiondb
