#include "testregistry.h"

#include "base/datalocations.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#ifdef IKM_TEST_GUILESS
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#else
#include <QApplication>
using TestApplication = QApplication;
#endif

// Runs every registered class; "-class Name" picks one, the other arguments go to QTest.
int main(int argc, char **argv)
{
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
    int failures = 0;
    for (auto &[name, factory] : ikmtest::registry()) {
        if (!only.isEmpty() && only != QLatin1String(name))
            continue;
        auto object = factory();
        failures += QTest::qExec(object.get(), args);
    }
    return failures == 0 ? 0 : 1;
}
