// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The class folder is written by every student: whatever lies in the lock's, the report's or the
// archive's place, and however slowly another copy works, no result is lost and nothing outside
// the folder is touched.

#include "dbfixture.h"
#include "testregistry.h"

#include "base/ioerror.h"
#include "quiz/engine/cp1251text.h"
#include "quiz/engine/grading.h"
#include "quiz/engine/labrecord.h"
#include "quiz/engine/report.h"
#include "quiz/engine/reportfile.h"
#include "quiz/engine/reportlock.h"
#include "quiz/engine/reportworker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSemaphore>
#include <QTest>

#include <atomic>
#include <utility>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList opening(const QString &who, const QString &when = QStringLiteral("15.12.2026 10:00:00"))
{
    return {QString(),
            QString(68, u'#'),
            QString(),
            when,
            QString(),
            QStringLiteral("Учебная группа: ИКМ-21"),
            QStringLiteral("Фамилия, инициалы /или номер бригады/: ") + who};
}

QStringList result(const QString &who)
{
    return {QStringLiteral("Тест успешно пройден с отметкой 5 баллов из 5 возможных!"), QString(),
            QStringLiteral("Вопрос №1"), QStringLiteral("вопрос для ") + who,
            QStringLiteral("Дан ответ 1       Правильный ответ 1")};
}

// A waiter on a clock of its own: every pause moves the clock on by the pause, so a wait of any
// length runs at once, and the test sees when the lock was taken.
struct SteppingWaiter : LockWaiter {
    qint64 now = 1000000;
    int pauses = 0;
    std::function<void()> onTakingOver;
    bool pause(std::chrono::milliseconds, std::chrono::milliseconds pause) override
    {
        now += pause.count();
        ++pauses;
        return true;
    }
    qint64 nowMs() const override { return now; }
    void takingOver() override
    {
        if (onTakingOver)
            onTakingOver();
    }
};

void age(const QString &path, int seconds)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(
        file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

} // namespace

class ReportSafetyTest : public QObject
{
    Q_OBJECT
private slots:
#ifndef Q_OS_WIN
    // A FIFO, a link to a device or to somebody's file in the lock's place is no lock: it is
    // removed (never followed, never opened) and the write goes on; nothing blocks.
    void strangeLockIsRemoved_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to /dev/zero") << "device";
        QTest::newRow("link to a classmate's file") << "file";
    }
    void strangeLockIsRemoved()
    {
        QFETCH(QString, kind);
        DbFixture dir;
        dir.writeFile(QStringLiteral("victim"), "echo hello\n");
        const QString lock = dir.filePath(QString::fromLatin1(report::kLockFileName));
        if (kind == QLatin1String("fifo"))
            QVERIFY(::mkfifo(QFile::encodeName(lock).constData(), 0666) == 0);
        else
            QVERIFY(QFile::link(kind == QLatin1String("device") ? QStringLiteral("/dev/zero")
                                                                : dir.filePath("victim"),
                                lock));
        ReportFile copy;
        copy.setLockWait(std::chrono::milliseconds(0));
        copy.open(dir.path());
        copy.writeOpening(opening(QStringLiteral("A")));
        QCOMPARE(readBytes(dir.filePath("test.ikm")), cp1251::joinLines(opening(QStringLiteral("A"))));
        QCOMPARE(readBytes(dir.filePath("victim")), QByteArray("echo hello\n"));
        QVERIFY(!QFileInfo::exists(lock));
    }

    // A report or an archive that is a link is never followed: the linked file stays as it was,
    // and the reason says what is wrong.
    void linkedReportIsRefused_data()
    {
        QTest::addColumn<QString>("linked");
        QTest::newRow("report") << "test.ikm";
        QTest::newRow("archive") << "test_old.ikm";
    }
    void linkedReportIsRefused()
    {
        QFETCH(QString, linked);
        DbFixture dir;
        const QByteArray victim = "export PATH=/usr/bin\n";
        dir.writeFile(QStringLiteral("victim"), victim);
        QVERIFY(QFile::link(dir.filePath("victim"), dir.filePath(linked)));
        if (linked == QLatin1String("test_old.ikm"))
            dir.writeFile(QStringLiteral("test.ikm"), QByteArray(report::kMaxSize + 1, 'x'));
        ReportFile copy;
        try {
            copy.open(dir.path());
            copy.writeOpening(opening(QStringLiteral("A")));
            QVERIFY(linked != QLatin1String("test.ikm"));
        } catch (const IoError &error) {
            QCOMPARE(error.reason(), QStringLiteral("это не обычный файл"));
        }
        QCOMPARE(readBytes(dir.filePath("victim")), victim);
    }
#endif

    // A lock that names nobody is taken over a tenth of a second after it was first seen so, not
    // before: its maker may be about to write its name.
    void namelessLockWaitsATenth()
    {
        DbFixture dir;
        dir.writeFile(QString::fromLatin1(report::kLockFileName), QByteArray());
        SteppingWaiter waiter;
        const qint64 start = waiter.now;
        ReportFile copy;
        copy.setLockWaiter(&waiter);
        copy.open(dir.path());
        QVERIFY2(waiter.now - start >= 100, qPrintable(QString::number(waiter.now - start)));
        QVERIFY2(waiter.now - start < 200, qPrintable(QString::number(waiter.now - start)));
    }

    // Between finding a lock left behind and taking it over, another copy may have taken it: the
    // lock is looked at once more under the takeover's guard, and a live holder's lock stays.
    void takeoverLooksAgainUnderItsGuard()
    {
        DbFixture dir;
        const QString lockPath = dir.filePath(QString::fromLatin1(report::kLockFileName));
        dir.writeFile(QString::fromLatin1(report::kLockFileName), QByteArray());
        SteppingWaiter waiter;
        QLockFile other(lockPath);
        bool taken = false;
        waiter.onTakingOver = [&] {
            if (std::exchange(taken, true))
                return;
            QFile::remove(lockPath);
            QVERIFY(other.tryLock(0));
        };
        ReportFile copy;
        copy.setLockWaiter(&waiter);
        copy.setLockWait(std::chrono::milliseconds(1000));
        try {
            copy.open(dir.path());
            QFAIL("the lock another copy took was taken from it");
        } catch (const IoError &error) {
            QVERIFY2(error.reason().contains(QStringLiteral("занят другой копией")),
                     qPrintable(error.reason()));
        }
        QVERIFY(other.isLocked());
        qint64 pid = 0;
        QString host, application;
        QVERIFY(other.getLockInfo(&pid, &host, &application));
        QCOMPARE(pid, QCoreApplication::applicationPid());
    }

    // A holder renews its lock while it works, so a lock held longer than the stale time (a slow
    // archiving, a slow server) is not taken by another copy.
    void heldLockIsRenewed()
    {
        DbFixture dir;
        const QString lockPath = dir.filePath(QString::fromLatin1(report::kLockFileName));
        ReportLock held(dir.path(), dir.filePath("test.ikm"));
        // As the lock looks to another computer after 16 s of work without renewal...
        age(lockPath, 16);
        // ...and once the holder renewed it.
        ReportLock::renewHeldLocks();
        QVERIFY_THROWS_EXCEPTION(IoError, ReportLock(dir.path(), dir.filePath("test.ikm"),
                                                     ReportLock::Unlockable::Fail, nullptr,
                                                     std::chrono::milliseconds(0)));
        QVERIFY(QFileInfo(lockPath).lastModified().secsTo(QDateTime::currentDateTime()) < 15);
    }

    // The archive never empties a report: the report is renamed aside, so a copy that appends
    // to it late (its lock did not meet this one's) appends to a file whose bytes still reach the
    // archive at the next archiving.
    void lateAppendReachesTheArchive()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows renames no file that another program holds open: the report is then not archived");
#endif
        DbFixture dir;
        const QByteArray early = cp1251::joinLines(QStringList(700, QStringLiteral("earlier attempts")));
        dir.writeFile(QStringLiteral("test.ikm"), early);
        QFile late(dir.filePath("test.ikm"));
        QVERIFY(late.open(QIODevice::WriteOnly | QIODevice::Append));
        ReportFile a;
        a.open(dir.path());
        QCOMPARE(readBytes(dir.filePath("test_old.ikm")), early);
        QCOMPARE(readBytes(dir.filePath("test.ikm")), QByteArray());
        // The late copy's result, into the file it had open.
        const QByteArray lateBytes =
            cp1251::joinLines(opening(QStringLiteral("late")) + result(QStringLiteral("late")));
        late.write(lateBytes);
        late.close();
        // The report fills up again and is archived again.
        const QByteArray next = cp1251::joinLines(QStringList(900, QStringLiteral("next attempts")));
        dir.writeFile(QStringLiteral("test.ikm"), next);
        ReportFile b;
        b.open(dir.path());
        QCOMPARE(readBytes(dir.filePath("test_old.ikm")), early + lateBytes + next);
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("test.ikm.archived-*")}, QDir::Files).size(), 1);
    }

    // An archiving cut short after its copy is not copied twice, and one cut short before it is
    // not lost.
    void interruptedArchivingIsFinished_data()
    {
        QTest::addColumn<bool>("copied");
        QTest::newRow("cut short before the copy") << false;
        QTest::newRow("cut short after the copy") << true;
    }
    void interruptedArchivingIsFinished()
    {
        QFETCH(bool, copied);
        DbFixture dir;
        const QByteArray moved = "moved attempts\r\n";
        dir.writeFile(QStringLiteral("test.ikm.archiving"), moved);
        dir.writeFile(QStringLiteral("test_old.ikm"), copied ? "old\r\n" + moved : QByteArray("old\r\n"));
        dir.writeFile(QStringLiteral("test.ikm"), QByteArray(report::kMaxSize + 1, 'x'));
        ReportFile copy;
        copy.open(dir.path());
        QCOMPARE(readBytes(dir.filePath("test_old.ikm")),
                 "old\r\n" + moved + QByteArray(report::kMaxSize + 1, 'x'));
        QVERIFY(!QFileInfo::exists(dir.filePath("test.ikm.archiving")));
    }

    // Another copy moved the report away and a second student's opening of the same length, in
    // the same second, stands where this copy's ended: the result still goes under its own
    // student's opening.
    void sameLengthOpeningIsNotTakenForOwn()
    {
        DbFixture dir;
        ReportFile a;
        ReportFile b;
        a.open(dir.path());
        a.writeOpening(opening(QStringLiteral("Петров")));
        dir.writeFile(QStringLiteral("test.ikm"), QByteArray());
        b.open(dir.path());
        b.writeOpening(opening(QStringLiteral("Иванов")));
        a.writeResult(result(QStringLiteral("Петров")));
        QCOMPARE(readBytes(dir.filePath("test.ikm")),
                 cp1251::joinLines(opening(QStringLiteral("Иванов")) + opening(QStringLiteral("Петров")) +
                                   result(QStringLiteral("Петров"))));
    }

#ifndef Q_OS_WIN
    // A report that students may append to but not read (the teacher's, mode 0622): the test is
    // written whole, the opening stands again above the result since the copy cannot look, and
    // the report is never archived or emptied.
    void appendOnlyReport()
    {
        if (::geteuid() == 0)
            QSKIP("run as the superuser, who reads every file: the permission cannot be tried");
        DbFixture dir;
        const QByteArray earlier(report::kMaxSize + 1, 'x');
        dir.writeFile(QStringLiteral("test.ikm"), earlier);
        QVERIFY(::chmod(QFile::encodeName(dir.filePath("test.ikm")).constData(), 0222) == 0);
        ReportFile copy;
        copy.open(dir.path());
        copy.writeOpening(opening(QStringLiteral("A")));
        copy.writeResult(result(QStringLiteral("A")));
        QVERIFY(::chmod(QFile::encodeName(dir.filePath("test.ikm")).constData(), 0644) == 0);
        QCOMPARE(readBytes(dir.filePath("test.ikm")),
                 earlier + cp1251::joinLines(opening(QStringLiteral("A")) + opening(QStringLiteral("A")) +
                                             result(QStringLiteral("A"))));
        QVERIFY(!QFileInfo::exists(dir.filePath("test_old.ikm")));
    }
#endif

    // The teacher archives a report of any size; a missing report is nothing to archive.
    void teacherArchives()
    {
        DbFixture dir;
        QVERIFY(!report::archiveNow(dir.path()));
        dir.writeFile(QStringLiteral("test_old.ikm"), "old\r\n");
        dir.writeFile(QStringLiteral("test.ikm"), "short report\r\n");
        const QFileDevice::Permissions appendOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::WriteGroup | QFileDevice::WriteOther;
        QVERIFY(QFile::setPermissions(dir.filePath("test.ikm"), appendOnly));
        QVERIFY(report::archiveNow(dir.path()));
        QCOMPARE(readBytes(dir.filePath("test_old.ikm")), QByteArray("old\r\nshort report\r\n"));
        // A new, empty report stands in its place, which students may still only append to.
        QCOMPARE(readBytes(dir.filePath("test.ikm")), QByteArray());
#ifndef Q_OS_WIN
        QCOMPARE(QFileInfo(dir.filePath("test.ikm")).permissions() &
                     ~QFileDevice::Permissions(QFileDevice::ReadUser | QFileDevice::WriteUser |
                                               QFileDevice::ExeUser),
                 appendOnly);
#endif
        QVERIFY(!QFileInfo::exists(dir.filePath(QString::fromLatin1(report::kLockFileName))));
    }

    // Results kept aside come back into the report whole, and leave this computer only then.
    void keptEntryMovesIn()
    {
        DbFixture dir;
        const QDateTime when(QDate(2026, 12, 15), QTime(10, 20, 30));
        const QString kept = ReportFile::keepEntry(
            dir.filePath("user"), opening(QStringLiteral("A")) + result(QStringLiteral("A")), when);
        QCOMPARE(ReportFile::keptAside(dir.filePath("user")),
                 QStringList{dir.filePath("user/test-20261215-102030.ikm")});
        ReportFile copy;
        copy.open(dir.path());
        copy.moveIn(ReportFile::keptAside(dir.filePath("user")).first());
        QCOMPARE(readBytes(dir.filePath("test.ikm")),
                 cp1251::joinLines(opening(QStringLiteral("A")) + result(QStringLiteral("A"))));
        QVERIFY(!QFileInfo::exists(kept));
        QVERIFY(ReportFile::keptAside(dir.filePath("user")).isEmpty());
    }

    // The offer of what this computer kept names what it is: tests' results, lab work, or both.
    void keptFilesOfferedByKind()
    {
        DbFixture dir;
        const QString user = dir.filePath("user");
        const QDateTime when(QDate(2026, 12, 15), QTime(10, 20, 30));
        const QString test =
            ReportFile::keepEntry(user, opening(QStringLiteral("A")) + result(QStringLiteral("A")), when);
        coder::LabWork work;
        work.name = QStringLiteral("Петров П.П.");
        work.group = QStringLiteral("ИКМ-21");
        work.variant = 7;
        work.level = 171;
        const QString lab = ReportFile::keepEntry(user, labrecord::lines(work, when), when);
        QVERIFY(!labrecord::isKeptRecord(test));
        QVERIFY(labrecord::isKeptRecord(lab));
        QVERIFY(!labrecord::isKeptRecord(dir.filePath("user/none.ikm")));

        const auto offered = [](const QStringList &files) {
            return leftResultsMessage(files, labrecord::keptRecordCount(files)).section(u':', 0, 0);
        };
        QCOMPARE(offered({test}),
                 QStringLiteral("На этом компьютере остались результаты тестов, не попавшие в "
                                "общий отчет"));
        QCOMPARE(offered({lab}), QStringLiteral("На этом компьютере остались записи о сданных лабораторных "
                                                "работах, не попавшие в общий отчет"));
        QCOMPARE(
            offered({test, lab}),
            QStringLiteral("На этом компьютере остались результаты тестов и записи о сданных лабораторных "
                           "работах, не попавшие в общий отчет"));
    }
};

// The report's thread runs the work in the order posted, answers each call, and carries what a
// job threw back to whoever waits.
class ReportWorkerTest : public QObject
{
    Q_OBJECT
private slots:
    void runsInOrderAndCarriesErrors()
    {
        ReportWorker worker;
        QSemaphore gate;
        QSemaphore ended;
        QStringList order;
        const auto first = worker.post([&](LockWaiter &) {
            gate.acquire();
            order << QStringLiteral("first");
        });
        const auto second = worker.post(
            [&](LockWaiter &) {
                order << QStringLiteral("second");
                throw IoError(QStringLiteral("test.ikm"), QStringLiteral("на диске нет места"));
            },
            [&] { ended.release(); });
        // The first job blocks, as a hung file server would; the poster is not held up by it.
        QVERIFY(!first->done);
        QVERIFY(!second->done);
        gate.release();
        ended.acquire();
        QVERIFY(first->done);
        QVERIFY(second->done);
        QCOMPARE(order, (QStringList{"first", "second"}));
        QVERIFY(!first->error);
        try {
            std::rethrow_exception(second->error);
        } catch (const IoError &error) {
            QCOMPARE(error.reason(), QStringLiteral("на диске нет места"));
        }
    }

    // A stop asked for by the window ends a job's wait for another copy's lock.
    void stopEndsALockWait()
    {
        DbFixture dir;
        QLockFile other(dir.filePath(QString::fromLatin1(report::kLockFileName)));
        QVERIFY(other.tryLock(0));
        ReportWorker worker;
        QSemaphore ended;
        const QString path = dir.path();
        const auto call = worker.post(
            [path](LockWaiter &waiter) {
                ReportLock lock(path, path + "/test.ikm", ReportLock::Unlockable::Fail, &waiter);
            },
            [&] { ended.release(); });
        call->stopRequested = true;
        ended.acquire();
        QVERIFY(call->error);
        QVERIFY_THROWS_EXCEPTION(LockWaitStopped, std::rethrow_exception(call->error));
    }
};

IKM_TEST(ReportSafetyTest)
IKM_TEST(ReportWorkerTest)
#include "tst_reportsafety.moc"
