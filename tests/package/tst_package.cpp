// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A student starts the installed program from the desktop menu: the working directory (the
// home folder) holds no bank, and the test must be there at once, with the report written in
// the user's data folder, shown by the results window after the teacher's password that the
// system's settings hold, and read by the installed ikmdb.

#include "testregistry.h"

#include "app/mainmenu.h"
#include "base/datalocations.h"
#include "modalscript.h"
#include "quiz/resultswindow.h"
#include "quiz/testwindow.h"
#include "testwindows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>

class PackageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QDir::current().isEmpty(), "run in an empty working directory");
        QVERIFY2(QFileInfo::exists(datalocations::installedBankDir() + QStringLiteral("/Fat.IKM")),
                 qPrintable(datalocations::installedBankDir()));
        // The administrator's settings, in the folder the tests' main gave the system's: the key of
        // "Пароль-7" with the salt 01 02 .. 10 and 100 iterations, by Python's hashlib.pbkdf2_hmac.
        QFile ini(QDir(datalocations::systemSettingsDir()).filePath(QStringLiteral("ikm30.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[teacher]\nkey=pbkdf2-sha256$100$AQIDBAUGBwgJCgsMDQ4PEA==$"
                  "qeV3vfe/Lb4kDcTj7wlKvV6pAPByhH/De/bYDo7cEW0=\n");
    }

    void foldersOfAProgramStartedOutsideALab()
    {
        const datalocations::Folders folders = datalocations::current();
        QCOMPARE(folders.bank, datalocations::installedBankDir());
        QCOMPARE(folders.report, datalocations::userDataDir());
    }

    void testTakenFromTheMenu()
    {
        ModalScript boxes;
        createWindows();
        QVERIFY(windows::mainMenu()->isVisible());
        QTest::mouseClick(windows::menuButton("Button3"), Qt::LeftButton);
        // The window looks for the bank when it is activated, right after it is shown.
        QTRY_COMPARE(windows::testWindow()->bankDir(), datalocations::installedBankDir());
        QTest::keyClicks(windows::testWindow()->findChild<QLineEdit *>(QStringLiteral("Edit1")),
                         QStringLiteral("IKM-21"));
        QTest::keyClicks(windows::testWindow()->findChild<QLineEdit *>(QStringLiteral("Edit2")),
                         QStringLiteral("Petrov P.P."));
        QTest::mouseClick(windows::testWindow()->findChild<QPushButton *>(QStringLiteral("Button2")),
                          Qt::LeftButton);
        // The questions appear a second or so after the start, once they were read.
        QTRY_VERIFY_WITH_TIMEOUT(
            windows::testWindow()->findChild<QScrollArea *>(QStringLiteral("ScrollBox1"))->isVisible() ||
                !boxes.texts().isEmpty(),
            10000);
        QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('\n'))));
        QVERIFY(windows::testWindow()->findChild<QScrollArea *>(QStringLiteral("ScrollBox1"))->isVisible());

        QFile report(QDir(datalocations::userDataDir()).filePath(QStringLiteral("test.ikm")));
        QVERIFY2(report.open(QIODevice::ReadOnly), qPrintable(report.fileName()));
        QVERIFY(report.readAll().contains("Petrov P.P."));
        // The results window shows the whole report at a double click on its face, once the
        // teacher's password is given.
        windows::menuButton("Button5")->click();
        boxes.type(QStringLiteral("Пароль-7"));
        QTest::mouseDClick(windows::resultsWindow(), Qt::LeftButton, {}, QPoint(20, 390));
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Введите пароль преподавателя:")});
        QCOMPARE(boxes.unexpected(), 0);
        QVERIFY2(windows::resultsWindow()
                     ->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))
                     ->toPlainText()
                     .contains(QStringLiteral("Petrov P.P.")),
                 qPrintable(windows::resultsWindow()
                                ->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))
                                ->toPlainText()));
        QVERIFY(QDir::current().isEmpty());
        destroyWindows();
    }

    // The teacher's summary without a path, in the same empty working directory, reads the report
    // that the program started there writes: in the user's data folder of a home given to it.
    void reportReadByTheInstalledIkmdb()
    {
        QTemporaryDir home;
        const QString data = home.filePath(QStringLiteral(".local/share/ikm30"));
        QVERIFY(QDir().mkpath(data));
        QVERIFY(QFile::copy(QDir(datalocations::userDataDir()).filePath(QStringLiteral("test.ikm")),
                            QDir(data).filePath(QStringLiteral("test.ikm"))));
        QProcess ikmdb;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        for (const char *variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            env.remove(QLatin1String(variable));
        ikmdb.setProcessEnvironment(env);
        ikmdb.start(QCoreApplication::applicationDirPath() + QStringLiteral("/ikmdb"),
                    {QStringLiteral("report")});
        QVERIFY(ikmdb.waitForFinished(30000));
        const QString out = QString::fromUtf8(ikmdb.readAllStandardOutput());
        QVERIFY2(ikmdb.exitCode() == 0, qPrintable(QString::fromUtf8(ikmdb.readAllStandardError())));
        QVERIFY2(out.contains(QStringLiteral("Petrov P.P.")), qPrintable(out));
        QVERIFY(QDir::current().isEmpty());
    }
};

IKM_TEST(PackageTest)
#include "tst_package.moc"
