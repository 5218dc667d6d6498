// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A window that waits for the class folder: the line after half a second with the seconds begun,
// the work on the report's thread, a stop that returns at once, and a folder that never answers.

#include "testregistry.h"

#include "base/ioerror.h"
#include "quiz/engine/report.h"
#include "quiz/engine/reportworker.h"
#include "quiz/reportwait.h"

#include <QLabel>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QTimer>
#include <QWidget>

class ReportWaitTest : public QObject
{
    Q_OBJECT
private slots:
    void lineAfterHalfASecond_data()
    {
        QTest::addColumn<int>("waitedMs");
        QTest::addColumn<int>("lockWaitedMs");
        QTest::addColumn<QString>("line"); // empty: not shown
        QTest::newRow("0,4 s") << 400 << 400 << QString();
        QTest::newRow("0,5 s")
            << 500 << 500
            << QStringLiteral("Отчет занят другой копией программы; ожидание его освобождения: 1 с из 20.");
        QTest::newRow("1,001 s")
            << 1001 << 1001
            << QStringLiteral("Отчет занят другой копией программы; ожидание его освобождения: 2 с из 20.");
        QTest::newRow("folder that does not answer")
            << 3000 << -1 << QStringLiteral("Папка класса не отвечает; ожидание ответа: 3 с из 20.");
    }
    void lineAfterHalfASecond()
    {
        QFETCH(int, waitedMs);
        QFETCH(int, lockWaitedMs);
        QFETCH(QString, line);
        QWidget window;
        window.resize(536, 351);
        ReportWait wait(&window);
        window.show();
        wait.showProgress(std::chrono::milliseconds(waitedMs), std::chrono::milliseconds(lockWaitedMs));
        QCOMPARE(window.findChild<QWidget *>(QStringLiteral("PanelReportWait"))->isVisible(),
                 !line.isEmpty());
        if (!line.isEmpty())
            QCOMPARE(window.findChild<QLabel *>(QStringLiteral("LabelReportWait"))->text(), line);
    }

    // The work blocks on the thread as a hung server would; the window goes on handling events,
    // its controls off, and "Не ждать" returns at once while the work stays queued.
    void stopReturnsWhileTheWorkBlocks()
    {
        QWidget window;
        window.resize(536, 351);
        auto *button = new QPushButton(&window);
        ReportWait wait(&window);
        window.show();
        ReportWorker worker;
        QSemaphore gate;
        QSemaphore ended;
        bool disabledMeanwhile = false;
        QTimer::singleShot(0, &window, [&] {
            disabledMeanwhile = !button->isEnabled();
            wait.showProgress(std::chrono::milliseconds(600), std::chrono::milliseconds(-1));
            QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("ButtonReportWait")),
                              Qt::LeftButton);
        });
        try {
            wait.run(
                worker,
                [&](LockWaiter &) {
                    gate.acquire();
                    ended.release();
                },
                QStringLiteral("test.ikm"));
            QFAIL("the wait did not stop");
        } catch (const LockWaitStopped &) {
        }
        QVERIFY(disabledMeanwhile);
        QVERIFY(button->isEnabled());
        QVERIFY(window.findChild<QWidget *>(QStringLiteral("PanelReportWait"))->isHidden());
        gate.release();
        ended.acquire();
    }

    // A folder that never answers: past the limit the wait gives up with a reason, on a clock
    // that the test moves.
    void folderThatNeverAnswers()
    {
        QWidget window;
        ReportWait wait(&window);
        qint64 now = 0;
        wait.setClock([&now] { return now += 700; });
        ReportWorker worker;
        QSemaphore gate;
        try {
            wait.run(
                worker, [&](LockWaiter &) { gate.acquire(); }, QStringLiteral("test.ikm"));
            QFAIL("the wait never gave up");
        } catch (const LockWaitStopped &) {
            QFAIL("taken for a stop");
        } catch (const IoError &error) {
            QCOMPARE(error.reason(), QStringLiteral("папка класса не отвечает дольше 20 с"));
        }
        gate.release();
    }

    void errorOfTheWorkReachesTheWindow()
    {
        QWidget window;
        ReportWait wait(&window);
        ReportWorker worker;
        QVERIFY_THROWS_EXCEPTION(IoError, wait.run(
                                              worker,
                                              [](LockWaiter &) {
                                                  throw IoError(QStringLiteral("test.ikm"),
                                                                QStringLiteral("на диске нет места"));
                                              },
                                              QStringLiteral("test.ikm")));
    }
};

IKM_TEST(ReportWaitTest)
#include "tst_reportwait.moc"
