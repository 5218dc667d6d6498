// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A class in one folder: many copies of the program append to one report at once.

#include "dbfixture.h"
#include "testregistry.h"

#include "base/ioerror.h"
#include "quiz/engine/cp1251text.h"
#include "quiz/engine/report.h"
#include "quiz/engine/reportfile.h"
#include "quiz/engine/reportlock.h"
#include "quiz/engine/reportsummary.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <thread>
#include <vector>

namespace
{

QStringList readLines(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? cp1251::splitLines(file.readAll()) : QStringList();
}

// The lines a student's copy writes: opening lines that name the student, a result line and
// a body of `questions` questions that names the student again in every line.
QStringList opening(const QString &who)
{
    return {QString(),
            QString(68, u'#'),
            QString(),
            QStringLiteral("15.12.2026 10:00:00"),
            QString(),
            QStringLiteral("Учебная группа: ИКМ-21"),
            QStringLiteral("Фамилия, инициалы /или номер бригады/: ") + who};
}
QStringList result(const QString &who, int questions = 1)
{
    QStringList lines{QStringLiteral("Тест успешно пройден с отметкой 5 баллов из 5 возможных!")};
    for (int k = 1; k <= questions; ++k)
        lines << QString() << QStringLiteral("Вопрос №%1").arg(k) << QStringLiteral("вопрос для ") + who
              << QStringLiteral("Дан ответ 1       Правильный ответ 1");
    return lines;
}

} // namespace

class ReportLockTest : public QObject
{
    Q_OBJECT
private slots:
    // Two copies, A and B, in one folder; each step is "<copy> open", "<copy> opening" or
    // "<copy> result", and the report must read as the expected blocks, top to bottom.
    void resultUnderItsOwnOpening_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("blocks");
        QTest::newRow("alone: no copy of the opening")
            << QStringList{"A opening", "A result"} << QStringList{"A opening", "A result"};
        QTest::newRow("another student's lines in between")
            << QStringList{"A opening", "B opening", "A result", "B result"}
            << QStringList{"A opening", "B opening", "A opening", "A result", "B opening", "B result"};
        QTest::newRow("graded again right after its own result")
            << QStringList{"A opening", "A result", "A result"}
            << QStringList{"A opening", "A result", "A result"};
        QTest::newRow("graded again after another student's result")
            << QStringList{"A opening", "A result", "B opening", "B result", "A result"}
            << QStringList{"A opening", "A result", "B opening", "B result", "A opening", "A result"};
        QTest::newRow("an unfinished attempt stays a trace")
            << QStringList{"A opening", "B opening", "B result"}
            << QStringList{"A opening", "B opening", "B result"};
    }
    void resultUnderItsOwnOpening()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, blocks);
        DbFixture dir;
        ReportFile a;
        ReportFile b;
        a.open(dir.path());
        b.open(dir.path());
        for (const QString &step : steps) {
            ReportFile &copy = step.startsWith(u'A') ? a : b;
            const QString who = step.left(1);
            if (step.endsWith(QStringLiteral("opening")))
                copy.writeOpening(opening(who));
            else
                copy.writeResult(result(who));
        }
        QStringList expected;
        for (const QString &block : blocks)
            expected << (block.endsWith(QStringLiteral("opening")) ? opening(block.left(1))
                                                                   : result(block.left(1)));
        QCOMPARE(readLines(dir.filePath("test.ikm")), expected);
    }

    // Another copy empties the report past the size limit between this one's opening lines and
    // its result: the result goes into the new report under a copy of its opening lines, and the
    // archive keeps the opening that was there.
    void resultAfterAnotherCopysEmptying()
    {
        DbFixture dir;
        ReportFile a;
        ReportFile b;
        a.open(dir.path());
        a.writeOpening(opening(QStringLiteral("A")));
        ReportFile filler;
        filler.open(dir.path());
        filler.writeOpening(QStringList(400, QStringLiteral("filler line of the earlier day")));
        b.open(dir.path());
        QCOMPARE(readLines(dir.filePath("test.ikm")), QStringList());
        a.writeResult(result(QStringLiteral("A")));
        QCOMPARE(readLines(dir.filePath("test.ikm")),
                 opening(QStringLiteral("A")) + result(QStringLiteral("A")));
        QCOMPARE(readLines(dir.filePath("test_old.ikm")).mid(0, 7), opening(QStringLiteral("A")));
    }

    // Eight students of a class, each taking the test six times in one folder at once, each from
    // its own copy; the report is emptied into the archive whenever it passes 10240 bytes.
    void classAtOnce()
    {
        DbFixture dir;
        constexpr int kStudents = 8;
        constexpr int kAttempts = 6;
        std::vector<std::thread> students;
        std::vector<QString> faults(kStudents);
        for (int s = 0; s < kStudents; ++s) {
            students.emplace_back([&dir, &faults, s] {
                try {
                    ReportFile copy;
                    for (int t = 0; t < kAttempts; ++t) {
                        const QString who = QStringLiteral("студент %1 попытка %2").arg(s).arg(t);
                        copy.open(dir.path());
                        copy.writeOpening(opening(who));
                        copy.writeResult(result(who, 3));
                        copy.close();
                    }
                } catch (const IoError &fault) {
                    faults[s] = fault.fileName() + QStringLiteral(": ") + fault.reason();
                }
            });
        }
        for (std::thread &student : students)
            student.join();
        for (const QString &fault : faults)
            QVERIFY2(fault.isEmpty(), qPrintable(fault));

        // About 21 KB were written: at least one emptying into the archive.
        QVERIFY(QFile::exists(dir.filePath("test_old.ikm")));
        const QStringList lines =
            readLines(dir.filePath("test_old.ikm")) + readLines(dir.filePath("test.ikm"));
        int results = 0;
        QStringList seen;
        for (int i = 0; i < lines.size(); ++i) {
            if (!lines[i].startsWith(QStringLiteral("Тест успешно")))
                continue;
            ++results;
            // The seven lines above a result are its student's opening, the lines below its body.
            QVERIFY(i >= 7);
            const QString who = lines[i - 1].mid(lines[i - 1].indexOf(QStringLiteral(": ")) + 2);
            QCOMPARE(lines.mid(i - 7, 7), opening(who));
            QCOMPARE(lines.mid(i, 13), result(who, 3));
            seen << who;
        }
        QCOMPARE(results, kStudents * kAttempts);
        seen.removeDuplicates();
        QCOMPARE(seen.size(), kStudents * kAttempts);
        // Nothing but whole blocks: every line belongs to an opening (or its copy) or a result.
        const int openings = int(lines.count(QString(68, u'#')));
        QVERIFY(openings >= kStudents * kAttempts);
        QCOMPARE(lines.size(), openings * 7 + results * 13);
    }

    // A lock left behind by a copy that died holding it, or one that names no holder, is taken
    // over at once; one of another computer once it is older than the stale time. A lock held by
    // a live copy makes the write give up after the wait, and a folder in the lock's place fails
    // at once; the report stays unchanged.
    void leftLock_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("fault"); // part of the reason; empty: written
        const QString busy = QStringLiteral("занят другой копией программы");
        QTest::newRow("killed copy on this computer") << "dead process" << QString();
        QTest::newRow("empty lock file") << "empty" << QString();
        QTest::newRow("lock file of garbage") << "garbage" << QString();
        QTest::newRow("old lock from another computer") << "another computer, 16 s" << QString();
        QTest::newRow("young lock from another computer") << "another computer, 5 s" << busy;
        QTest::newRow("live copy holding it") << "live" << busy;
        QTest::newRow("a folder in its place") << "folder" << QStringLiteral("это папка, а не файл");
    }
    void leftLock()
    {
        QFETCH(QString, holder);
        QFETCH(QString, fault);
        DbFixture dir;
        ReportFile copy;
        copy.open(dir.path());
        const QString lockPath = dir.filePath(QString::fromLatin1(report::kLockFileName));
        // No wait at all: only a lock taken over at the first try lets the write through, and a
        // lock that is not gives up at once. A lock that names no holder is taken over only once
        // it has stayed so for a tenth of a second, so those writes may wait for that.
        const bool nameless = holder == QLatin1String("empty") || holder == QLatin1String("garbage");
        copy.setLockWait(std::chrono::milliseconds(nameless ? 20000 : 0));

        QLockFile live(lockPath);
        QVERIFY(live.tryLock(0));
        if (holder == QLatin1String("folder")) {
            live.unlock();
            QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(report::kLockFileName)));
        } else if (holder == QLatin1String("empty") || holder == QLatin1String("garbage")) {
            live.unlock();
            QFile file(lockPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (holder == QLatin1String("garbage"))
                file.write("\x01\x02 not a lock\n\n");
        } else if (holder != QLatin1String("live")) {
            // The lock file as this program writes it, then made to look like another holder's.
            QFile file(lockPath);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QList<QByteArray> fields = file.readAll().split('\n');
            file.close();
            live.unlock();
            QVERIFY(fields.size() >= 3);
            if (holder == QLatin1String("dead process")) {
#ifdef Q_OS_WIN
                // Wine, where this runs for Windows, still reports the finished child as running.
                QSKIP("a finished process cannot be told from a live one here");
#endif
                QProcess finished;
                // This program itself, asked for a class it does not have: a process that ends at
                // once on every system.
                finished.start(QCoreApplication::applicationFilePath(),
                               {QStringLiteral("-class"), QStringLiteral("None")});
                QVERIFY(finished.waitForStarted());
                const qint64 pid = finished.processId();
                QVERIFY(finished.waitForFinished());
                fields[0] = QByteArray::number(pid);
            } else {
                fields[2] = "another-computer";
            }
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(fields.join('\n'));
            file.close();
            if (holder.startsWith(QLatin1String("another computer"))) {
                const int age = holder.endsWith(QLatin1String("16 s")) ? 16 : 5;
                QFile aged(lockPath);
                QVERIFY(aged.open(QIODevice::ReadWrite));
                QVERIFY(aged.setFileTime(QDateTime::currentDateTime().addSecs(-age),
                                         QFileDevice::FileModificationTime));
            }
        }

        try {
            copy.writeOpening(opening(QStringLiteral("A")));
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QCOMPARE(readLines(dir.filePath("test.ikm")), opening(QStringLiteral("A")));
        } catch (const IoError &error) {
            QVERIFY2(!fault.isEmpty(), qPrintable(error.reason()));
            QVERIFY2(error.reason().contains(fault), qPrintable(error.reason()));
            QCOMPARE(readLines(dir.filePath("test.ikm")), QStringList());
        }
    }

    // Where no lock file can be made, a reading goes ahead without one (nobody can write there
    // either), and a write is refused for the lock's sake before it touches the report.
    void noLockFileCanBeMade()
    {
        // Not even the superuser makes a file in /proc.
        const QString dir = QStringLiteral("/proc");
        if (!QFileInfo(dir).isDir())
            QSKIP("no /proc on this system");
        QVERIFY(!QFile(dir + QLatin1String("/test.ikm.lock")).open(QIODevice::WriteOnly));
        try {
            QVERIFY(!reportsummary::readReportText(dir, 1 << 20).exists);
        } catch (const IoError &error) {
            QFAIL(qPrintable(QStringLiteral("the reading failed: ") + error.message()));
        }
        ReportFile copy;
        copy.setLockWait(std::chrono::milliseconds(0));
        try {
            copy.open(dir);
            QFAIL("the report was opened without its lock");
        } catch (const IoError &error) {
            QVERIFY2(error.reason().contains(QStringLiteral("файл блокировки")), qPrintable(error.message()));
        }
        QVERIFY(!copy.isOpen());
    }

    // A window's waiter gets every pause of a wait, with the time waited so far, and may stop it;
    // a stopped write writes nothing.
    void waiterSpendsThePauses_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("the other copy lets go") << false;
        QTest::newRow("the one who waits stops") << true;
    }
    void waiterSpendsThePauses()
    {
        QFETCH(bool, stop);
        struct Waiter : LockWaiter {
            QLockFile *other = nullptr;
            bool stop = false;
            QList<qint64> waited;
            int ends = 0;
            bool pause(std::chrono::milliseconds sofar, std::chrono::milliseconds) override
            {
                waited << sofar.count();
                if (waited.size() == 3 && !stop)
                    other->unlock();
                return !(stop && waited.size() == 3);
            }
            void finished() override { ++ends; }
        };
        DbFixture dir;
        ReportFile copy;
        Waiter waiter;
        copy.setLockWaiter(&waiter);
        copy.open(dir.path());
        QCOMPARE(waiter.ends, 0); // no wait, nothing to end
        QLockFile other(dir.filePath(QString::fromLatin1(report::kLockFileName)));
        QVERIFY(other.tryLock(0));
        waiter.other = &other;
        waiter.stop = stop;
        try {
            copy.writeOpening(opening(QStringLiteral("A")));
            QVERIFY(!stop);
            QCOMPARE(readLines(dir.filePath("test.ikm")), opening(QStringLiteral("A")));
        } catch (const LockWaitStopped &) {
            QVERIFY(stop);
            QCOMPARE(readLines(dir.filePath("test.ikm")), QStringList());
        }
        QCOMPARE(waiter.waited.size(), 3);
        QVERIFY(std::is_sorted(waiter.waited.begin(), waiter.waited.end()));
        QCOMPARE(waiter.ends, 1);
    }

    // A result that the report did not take goes, under its opening lines, into a report of one
    // entry of its own; a second one in the same second does not overwrite the first.
    void resultKeptAside()
    {
        DbFixture dir;
        ReportFile copy;
        copy.open(dir.path());
        copy.writeOpening(opening(QStringLiteral("A")));
        const QString folder = dir.filePath("user/data");
        const QDateTime when(QDate(2026, 12, 15), QTime(10, 20, 30));
        QCOMPARE(copy.writeAside(folder, result(QStringLiteral("A")), when),
                 QDir::toNativeSeparators(dir.filePath("user/data/test-20261215-102030.ikm")));
        QCOMPARE(copy.writeAside(folder, result(QStringLiteral("A"), 2), when),
                 QDir::toNativeSeparators(dir.filePath("user/data/test-20261215-102030-2.ikm")));
        QCOMPARE(readLines(dir.filePath("user/data/test-20261215-102030.ikm")),
                 opening(QStringLiteral("A")) + result(QStringLiteral("A")));
        QCOMPARE(readLines(dir.filePath("user/data/test-20261215-102030-2.ikm")),
                 opening(QStringLiteral("A")) + result(QStringLiteral("A"), 2));
        QCOMPARE(readLines(dir.filePath("test.ikm")), opening(QStringLiteral("A")));
    }
};

IKM_TEST(ReportLockTest)
#include "tst_reportlock.moc"
