// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where the program's data is: the question bank, the department's settings file and the test
// report. A lab's shared folder (and run/ of a checkout) keeps all three in the working
// directory, as it always has; a program installed from a package and started from the desktop
// menu, in the user's home, finds the bank installed with it, the settings its administrator put
// in the system's configuration folder, and writes its report in the user's own data folder.
namespace datalocations
{

// The question bank's index file: a folder that holds it holds a bank.
inline constexpr char kBankIndexFileName[] = "Fat.IKM";

struct Folders {
    QString bank;
    QString settings;
    QString report;
};

// The folders chosen from the candidates: the working directory's bank when it has one, and then
// the report beside it; otherwise the installed bank, when there is one, with the report in the
// user's data folder. The settings file is taken from the working directory when it holds one,
// otherwise from the system's folder. Without any bank everything stays in the working
// directory, so the test names that folder when it finds no questions.
Folders choose(const QString &workDir, const QString &installedBank, const QString &systemSettings,
               const QString &userData);

// The folders of this run, from the working directory, the program's own place and the system.
Folders current();

QString bankDir();
QString settingsDir();
// The report's folder, created when it is the user's data folder and not there yet.
QString reportDir();

// share/ikm30 beside the executable's bin/, so an installed or unpacked package finds its bank
// wherever it was put.
QString installedBankDir();
// One file for every computer of a lab: /etc/ikm30 on Linux, the all-users configuration folder
// (C:\ProgramData\ikm30) on Windows.
QString systemSettingsDir();
// Points systemSettingsDir() at a folder of the caller's, for the rest of the run: the tests'
// main does so, so that no test reads the machine's settings. Only code can call it; an
// environment variable would let a student leave the administrator's teacher's key behind by
// naming a folder of his own.
void setSystemSettingsDirForTests(const QString &dir);
// The program's folder in the user's data (QStandardPaths::AppDataLocation of ikm30), the same
// for the program and for the tools that read its report.
QString userDataDir();

} // namespace datalocations
