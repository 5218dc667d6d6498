// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testregistry.h"

#include "base/datalocations.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#ifdef IKM_TEST_GUILESS
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#else
#include <QApplication>
using TestApplication = QApplication;
#endif

namespace
{

// An exception that no test caught ends the run at once as a failure. Left to std::abort(), it
// reaches QTest's crash handler, which waits on a debugger for a stack trace until the suite's
// timeout; the test's own output above already tells where it stopped.
[[noreturn]] void failOnUncaughtException()
{
    const char *what = "not a std::exception";
    try {
        if (const std::exception_ptr current = std::current_exception())
            std::rethrow_exception(current);
        what = "std::terminate() without an exception";
    } catch (const std::exception &e) {
        what = e.what();
    } catch (...) {
    }
    std::fprintf(stderr, "FAIL!  : uncaught exception: %s\n", what);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

// Runs every registered class; "-class Name" picks one, the other arguments go to QTest.
int main(int argc, char **argv)
{
    std::set_terminate(failOnUncaughtException);
    // A home of its own for every run: what the program keeps in the user's folders (results kept
    // aside, the rendered title page) is never the machine's, nor another test executable's
    // running beside this one.
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    qputenv("HOME", QFile::encodeName(home.path()));
    for (const char *variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);
    TestApplication app(argc, argv);
    // What the program keeps in the user's folders (the rendered title page) goes to a test folder.
    QStandardPaths::setTestModeEnabled(true);
    // Nor does any test read the machine's own settings file (/etc/ikm30): the system's folder is an
    // empty one of the run's, which a test may fill.
    QTemporaryDir systemSettings;
    if (!systemSettings.isValid())
        qFatal("no temporary folder for the system's settings");
    datalocations::setSystemSettingsDirForTests(systemSettings.path());
    QStringList args;
    QString only;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "-class") == 0 && i + 1 < argc) {
            only = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        args << QString::fromLocal8Bit(argv[i]);
    }
    // A crash, too, ends the run at once: the crash handler's wait for a debugger is what hung.
    if (!args.contains(QLatin1String("-nocrashhandler")))
        args << QStringLiteral("-nocrashhandler");
    int failures = 0;
    for (auto &[name, factory] : ikmtest::registry()) {
        if (!only.isEmpty() && only != QLatin1String(name))
            continue;
        auto object = factory();
        failures += QTest::qExec(object.get(), args);
    }
    return failures == 0 ? 0 : 1;
}
