// A student starts the installed program from the desktop menu: the working directory (the
// home folder) holds no bank, and the test must be there at once, with the report written in
// the user's data folder and shown by the results window.

#include "testregistry.h"

#include "app/mainmenu.h"
#include "app/windows.h"
#include "base/datalocations.h"
#include "modalscript.h"
#include "quiz/resultswindow.h"
#include "quiz/testwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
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
        QTest::mouseClick(windows::mainMenu()->Button3, Qt::LeftButton);
        // The window looks for the bank when it is activated, right after it is shown.
        QTRY_COMPARE(windows::testWindow()->workDir(), datalocations::installedBankDir());
        QTest::keyClicks(windows::testWindow()->Edit1, QStringLiteral("IKM-21"));
        QTest::keyClicks(windows::testWindow()->Edit2, QStringLiteral("Petrov P.P."));
        QTest::mouseClick(windows::testWindow()->Button2, Qt::LeftButton);
        // The questions appear a second or so after the start, once they were read.
        QTRY_VERIFY_WITH_TIMEOUT(windows::testWindow()->ScrollBox1->isVisible() || !boxes.texts().isEmpty(),
                                 10000);
        QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('\n'))));
        QVERIFY(windows::testWindow()->ScrollBox1->isVisible());

        QFile report(QDir(datalocations::userDataDir()).filePath(QStringLiteral("test.ikm")));
        QVERIFY2(report.open(QIODevice::ReadOnly), qPrintable(report.fileName()));
        QVERIFY(report.readAll().contains("Petrov P.P."));
        // The results window shows the whole report at a double click on its face.
        windows::mainMenu()->Button5Click();
        QTest::mouseDClick(windows::resultsWindow(), Qt::LeftButton, {}, QPoint(20, 390));
        QVERIFY2(windows::resultsWindow()->Memo1->toPlainText().contains(QStringLiteral("Petrov P.P.")),
                 qPrintable(windows::resultsWindow()->Memo1->toPlainText()));
        QVERIFY(QDir::current().isEmpty());
        destroyWindows();
    }
};

IKM_TEST(PackageTest)
#include "tst_package.moc"
