// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Opening files in folders that every student can write. A name there may be a symbolic link to
// somebody else's file, a FIFO that blocks whoever opens it, or a device that never ends; the
// program must neither follow the first nor wait on the others. Every function here opens the last
// component of the path without following a link and without blocking, then takes only a regular
// file; anything else is refused with the reason ioerror::Reason::NotRegular. All failures throw
// IoError, whose file name is `path` in the system's separators.
namespace safefile
{

enum class Mode {
    Read,       // an existing file, for reading
    Append,     // an existing file, or one made now, for appending
    AppendOnly, // as Append, but never made: a file that must already be there
    CreateNew,  // a file made now, failing when the name is taken
    ReadAppend, // an existing file, or one made now, for reading and appending
};

// A file opened here: Qt forgets the name of a file opened by its handle, and every IoError and
// message needs it.
class File : public QFile
{
public:
    File() = default;
    QString fileName() const override { return m_path; }

private:
    friend void open(File &file, const QString &path, Mode mode);
    friend bool createNew(File &file, const QString &path);
    QString m_path;
};

// Opens `path` into `file`.
void open(File &file, const QString &path, Mode mode);

// Makes `path` as a new file into `file`; false, and nothing opened, when the name is taken by
// anything (a link included). Other failures throw IoError.
bool createNew(File &file, const QString &path);

// Renames `from` to `to`, which must not exist; never copies. False when it cannot be done.
bool rename(const QString &from, const QString &to);

// Whether `path` names a regular file (not followed through a link); false for anything else or
// nothing. Never blocks.
bool isRegularFile(const QString &path);

// Whether `path` names anything at all, a dangling link included. Never blocks.
bool exists(const QString &path);

// The whole of a regular file, up to `limit` bytes; a longer file throws IoError with `tooLong`.
QByteArray readAll(const QString &path, qint64 limit, const QString &tooLong);

} // namespace safefile
