// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/datalocations.h"

#include "base/filelookup.h"
#include "base/labsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace datalocations
{

namespace
{

constexpr char kProgramName[] = "ikm30";

QString &systemSettingsForTests()
{
    static QString dir;
    return dir;
}

bool holdsBank(const QString &dir)
{
    return !dir.isEmpty() && !findFileNoCase(dir, QString::fromLatin1(kBankIndexFileName)).isEmpty();
}

} // namespace

Folders choose(const QString &workDir, const QString &installedBank, const QString &systemSettings,
               const QString &userData)
{
    Folders folders{workDir, workDir, workDir};
    if (!holdsBank(workDir) && holdsBank(installedBank)) {
        folders.bank = installedBank;
        folders.report = userData;
    }
    if (findFileNoCase(workDir, QString::fromLatin1(labsettings::kFileName)).isEmpty() &&
        !findFileNoCase(systemSettings, QString::fromLatin1(labsettings::kFileName)).isEmpty())
        folders.settings = systemSettings;
    return folders;
}

Folders current()
{
    return choose(QDir::currentPath(), installedBankDir(), systemSettingsDir(), userDataDir());
}

QString bankDir()
{
    return current().bank;
}

QString settingsDir()
{
    return current().settings;
}

QString reportDir()
{
    const QString dir = current().report;
    // The report's lock file is made beside it, so its folder must be there first; should it
    // fail, opening the report names the folder and the reason.
    QDir().mkpath(dir);
    return dir;
}

QString installedBankDir()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") +
                           QLatin1String(kProgramName));
}

void setSystemSettingsDirForTests(const QString &dir)
{
    systemSettingsForTests() = dir;
}

QString systemSettingsDir()
{
    if (!systemSettingsForTests().isEmpty())
        return systemSettingsForTests();
#ifdef Q_OS_WIN
    // The last of the configuration folders on Windows is the one of all users (ProgramData);
    // the first ones are the user's own.
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    return folders.isEmpty() ? QString() : QDir(folders.last()).filePath(QLatin1String(kProgramName));
#else
    return QStringLiteral("/etc/") + QLatin1String(kProgramName);
#endif
}

QString userDataDir()
{
    // AppDataLocation is named after the asking executable; ikmdb reads the program's report,
    // so the location is taken under the program's name whoever asks.
    const QString own = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QLatin1String(kProgramName));
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setApplicationName(own);
    return dir;
}

} // namespace datalocations
