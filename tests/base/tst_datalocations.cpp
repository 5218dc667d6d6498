// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program finds its bank and settings and writes its report: a lab's shared folder
// keeps all three in the working directory; an installed program started elsewhere takes the
// bank installed with it, the system's settings and the user's data folder.

#include "testregistry.h"

#include "base/datalocations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class DataLocationsTest : public QObject
{
    Q_OBJECT

private slots:
    void choose_data()
    {
        // The files present in the working directory ("work"), the installed bank folder
        // ("installed") and the system's settings folder ("system"); where each thing is taken.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("report");
        QTest::newRow("a lab's folder keeps all three")
            << QStringList{"work/Fat.IKM", "work/ikm30.ini", "installed/Fat.IKM", "system/ikm30.ini"}
            << "work"
            << "work"
            << "work";
        QTest::newRow("a bank named in other letter case")
            << QStringList{"work/fat.ikm", "installed/Fat.IKM"} << "work"
            << "work"
            << "work";
        QTest::newRow("started from the desktop menu")
            << QStringList{"installed/Fat.IKM", "system/ikm30.ini"} << "installed"
            << "system"
            << "user";
        QTest::newRow("a settings file of the working directory wins")
            << QStringList{"work/ikm30.ini", "installed/Fat.IKM", "system/ikm30.ini"} << "installed"
            << "work"
            << "user";
        QTest::newRow("a lab's folder without settings takes the system's")
            << QStringList{"work/Fat.IKM", "system/ikm30.ini"} << "work"
            << "system"
            << "work";
        QTest::newRow("no settings anywhere: named in the working directory")
            << QStringList{"installed/Fat.IKM"} << "installed"
            << "work"
            << "user";
        QTest::newRow("no bank anywhere: the test names the working directory")
            << QStringList{"installed/VT1.IKM"} << "work"
            << "work"
            << "work";
    }
    void choose()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, bank);
        QFETCH(QString, settings);
        QFETCH(QString, report);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        for (const char *folder : {"work", "installed", "system", "user"})
            QVERIFY(QDir(root.path()).mkdir(QLatin1String(folder)));
        for (const QString &file : files)
            touch(root.filePath(file));
        const datalocations::Folders folders =
            datalocations::choose(root.filePath("work"), root.filePath("installed"), root.filePath("system"),
                                  root.filePath("user"));
        QCOMPARE(folders.bank, root.filePath(bank));
        QCOMPARE(folders.settings, root.filePath(settings));
        QCOMPARE(folders.report, root.filePath(report));
    }

    // ikmdb and the program read and write the same report whoever asks.
    void userDataUnderTheProgramsName()
    {
        const QString own = QCoreApplication::applicationName();
        QVERIFY(datalocations::userDataDir().endsWith(QStringLiteral("/ikm30")));
        QCOMPARE(QCoreApplication::applicationName(), own);
    }
};

IKM_TEST(DataLocationsTest)
#include "tst_datalocations.moc"
