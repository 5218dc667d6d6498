#include "testregistry.h"
#include "testwindowfixture.h"

#include <QLockFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

class ResultsWindowTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestWindowFixture> f;

private slots:
    void init() { f = std::make_unique<TestWindowFixture>(); }
    void cleanup() { f.reset(); }

    void doubleClickShowsTheWholeReport()
    {
        windows::mainMenu()->Button5Click();
        QVERIFY(windows::resultsWindow()->isVisible());
        windows::resultsWindow()->Memo1->setPlainText(QStringLiteral("last test"));
        // A double click on the button is not one on the window's face.
        QTest::mouseDClick(windows::resultsWindow()->Button1, Qt::LeftButton);
        QCOMPARE(windows::resultsWindow()->Memo1->toPlainText(), QStringLiteral("last test"));

        QSignalSpy shown(windows::resultsWindow(), &ResultsWindow::wholeReportShown);
        QTest::mouseDClick(windows::resultsWindow(), Qt::LeftButton, {}, QPoint(20, 390));
        QTRY_COMPARE(shown.count(), 1);
        QCOMPARE(windows::resultsWindow()->Memo1->toPlainText(),
                 QStringLiteral("Общий отчет по прохождению теста студентами удален!"));
        QVERIFY(f->boxes().isEmpty());

        f->writeFile(QStringLiteral("Test.IKM"),
                     TestWindowFixture::cp1251("Учебная группа: 1\r\n\r\nend\r\n"));
        QTest::mouseDClick(windows::resultsWindow(), Qt::LeftButton, {}, QPoint(20, 390));
        QTRY_COMPARE(shown.count(), 2);
        QCOMPARE(windows::resultsWindow()->Memo1->toPlainText(), QStringLiteral("Учебная группа: 1\n\nend"));
    }

    // A copy writing the report holds it: the window keeps handling events while it waits, and
    // the reader may stop waiting, the text shown kept and no box; once the report is free, a
    // double click reads it.
    void waitsForTheReportWithoutFreezing()
    {
        windows::mainMenu()->Button5Click();
        windows::resultsWindow()->Memo1->setPlainText(QStringLiteral("last test"));
        f->writeFile(QStringLiteral("test.ikm"), TestWindowFixture::cp1251("Учебная группа: 1\r\n"));
        QLockFile other(f->path(QStringLiteral("test.ikm.lock")));
        QVERIFY(other.tryLock(0));
        bool waitShown = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *panel = windows::resultsWindow()->findChild<QWidget *>(QStringLiteral("PanelReportWait"));
            if (!panel || !panel->isVisible())
                return;
            watch.stop();
            waitShown = windows::resultsWindow()->cursor().shape() == Qt::WaitCursor &&
                        !windows::resultsWindow()->Button1->isEnabled();
            QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("ButtonReportWait")),
                              Qt::LeftButton);
        });
        watch.start(10);
        QSignalSpy shown(windows::resultsWindow(), &ResultsWindow::wholeReportShown);
        QTest::mouseDClick(windows::resultsWindow(), Qt::LeftButton, {}, QPoint(20, 390));
        QTRY_COMPARE(shown.count(), 1);
        QVERIFY(waitShown);
        QCOMPARE(windows::resultsWindow()->Memo1->toPlainText(), QStringLiteral("last test"));
        QVERIFY(f->boxes().isEmpty());
        QVERIFY(windows::resultsWindow()->Button1->isEnabled());

        other.unlock();
        QTest::mouseDClick(windows::resultsWindow(), Qt::LeftButton, {}, QPoint(20, 390));
        QTRY_COMPARE(shown.count(), 2);
        QCOMPARE(windows::resultsWindow()->Memo1->toPlainText(), QStringLiteral("Учебная группа: 1"));
    }

    void unreadableReportKeepsTheText()
    {
        // A report whose reading fails part-way: a link to memory that cannot be read at 0.
        if (!QFile::link(QStringLiteral("/proc/self/mem"), f->path(QStringLiteral("test.ikm"))))
            QSKIP("no such link on this system");
        windows::resultsWindow()->Memo1->setPlainText(QStringLiteral("kept"));
        QSignalSpy shown(windows::resultsWindow(), &ResultsWindow::wholeReportShown);
        windows::resultsWindow()->readWholeReport();
        QTRY_COMPARE(shown.count(), 1);
        QCOMPARE(f->boxTitles(), QStringList{QStringLiteral("Error")});
        QVERIFY(f->boxes().first().contains(QStringLiteral("test.ikm")));
        QCOMPARE(windows::resultsWindow()->Memo1->toPlainText(), QStringLiteral("kept"));
    }

    void exitReturnsToTheMenu()
    {
        windows::mainMenu()->Button5Click();
        windows::resultsWindow()->move(60, 70);
        QTest::mouseClick(windows::resultsWindow()->Button1, Qt::LeftButton);
        QVERIFY(windows::resultsWindow()->isHidden());
        QVERIFY(windows::mainMenu()->isVisible());
        QCOMPARE(windows::mainMenu()->pos(), QPoint(60, 70));
    }
};

IKM_TEST(ResultsWindowTest)
#include "tst_resultswindow.moc"
