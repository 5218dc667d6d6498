// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/teacherkey.h"
#include "coder/variants.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What a department sets for its own deployment, from "ikm30.ini" in the working directory or the
// system's configuration folder (datalocations). Every text left empty was not set, and the program
// uses its own neutral text in its place.
struct LabSettings {
    struct Problem {
        int line = 0; // 1-based line of the file; 0 when the trouble is the whole file
        QString text; // in Russian, for the information box: what is wrong and what was done
    };

    QString filePath; // where the file was, or would be
    bool found = false;

    // The box about the authors.
    QString developer;
    QString department;
    QString institution;
    QString supervisor;
    // The header of the title page.
    QString titleInstitution;
    QString titleDepartment;
    // A reading list of the department's own, shown instead of the program's, entry by entry.
    QStringList literature;
    // The teacher's key ([teacher] key=), asked for before the lab work is opened by hand and the
    // whole class's report is shown.
    teacherkey::Setting teacher;
    // The department's variants ([variants], "N=level"), by number; empty when it lists none, and
    // then the built-in ones are handed out (variants::inUse).
    QList<variants::Variant> variants;

    QList<Problem> problems; // in the order of their lines
};

namespace labsettings
{

inline constexpr char kFileName[] = "ikm30.ini";
// The longest value taken, in characters: longer than any reading-list entry and than any screen
// shows of a name. A longer one is cut there.
inline constexpr int kMaxValueLength = 500;
// A settings file is a page of text; anything larger is not read at all.
inline constexpr qint64 kMaxFileBytes = 1024 * 1024;

// The settings that the text of a settings file sets, and its problems; filePath and found are
// left to the caller. This one reading decides both what is used and what the box says.
LabSettings parse(const QByteArray &bytes);

// Reads the settings file at path. A missing file sets nothing and is no problem; a file that
// cannot be read is one problem of the whole file.
LabSettings readFile(const QString &path);

// Reads the settings file of dir, named ikm30.ini in any letter case.
LabSettings read(const QString &dir);

// The settings of this run, read at the first call from the folder datalocations::settingsDir()
// names: the working directory's file, otherwise the system's.
const LabSettings &current();

// The text of the box that tells about the problems of a settings file; empty when there are none.
QString problemsMessage(const LabSettings &settings);

} // namespace labsettings
