#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a department sets for its own deployment, from "ikm30.ini" in the working directory or the
// system's configuration folder (datalocations). Every text left empty was not set, and the program
// uses its own neutral text in its place.
struct LabSettings {
    struct Problem {
        int line = 0; // 1-based line of the file; 0 when the trouble is the whole file
        QString text; // in Russian, for the information box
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

    QList<Problem> problems;
};

namespace labsettings
{

inline constexpr char kFileName[] = "ikm30.ini";

// Reads the settings file of dir. Lines that cannot be read, and keys the program does not know,
// are listed in problems and left out; whatever else the file sets is taken.
LabSettings read(const QString &dir);

// The settings of this run, read at the first call from the folder datalocations::settingsDir()
// names: the working directory's file, otherwise the system's.
const LabSettings &current();

// The text of the box that tells about the problems of a settings file; empty when there are none.
QString problemsMessage(const LabSettings &settings);

} // namespace labsettings
