// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Files in a folder that strangers write: links are not followed, FIFOs and devices do not block,
// and whatever is not a regular file is refused with a reason.

#include "testregistry.h"

#include "base/ioerror.h"
#include "base/safefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

// These tests run safefile's functions on real entries of one temporary folder. initTestCase fills
// it before the first test, and the later slots rely on its names: a regular file, a folder and,
// outside Windows, a FIFO and three links. The refusal table opens each of them in several modes
// and expects an IoError, a File left closed and the victim file unchanged. The other tests cover
// what may be opened, the limit of readAll and what isRegularFile and exists say of a name.
class SafeFileTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // QVERIFY returns from the function it stands in, so a failure here is recorded but the caller
    // goes on with its next line. The file is opened without QIODevice::Text, so "\r\n" reaches
    // the disk as written on every platform.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        write(path("regular"), "text\r\n");
        write(path("victim"), "somebody else's\n");
#ifndef Q_OS_WIN
        // A plain open of a FIFO for reading waits until somebody opens it for writing. Nobody
        // does here, so an open that blocks would hang the test.
        QVERIFY(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0666) == 0);
        QVERIFY(QFile::link(path("victim"), path("link")));
        // /dev/zero never comes to an end, so following this link and reading to the end would not
        // finish.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path("zero")));
        // The target is never created, so the link is there while the file it names is not.
        QVERIFY(QFile::link(path("nothing"), path("dangling")));
#endif
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    }

    void refusesWhatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("reason");
        const QString notRegular = QStringLiteral("это не обычный файл");
        const QString folder = QStringLiteral("это папка, а не файл");
        const QString missing = QStringLiteral("файл не найден");
        const std::pair<const char *, safefile::Mode> modes[] = {{"read", safefile::Mode::Read},
                                                                 {"append", safefile::Mode::Append},
                                                                 {"new", safefile::Mode::CreateNew},
                                                                 {"read-append", safefile::Mode::ReadAppend}};
        // Each kind of entry is crossed with these four modes, giving rows such as "fifo
        // read-append". AppendOnly is not among them and has just the missing-file row below.
        for (const auto &[modeName, mode] : modes) {
            const auto row = [&](const char *what, const char *name, const QString &reason) {
                QTest::addRow("%s %s", what, modeName) << QString::fromLatin1(name) << int(mode) << reason;
            };
#ifndef Q_OS_WIN
            row("fifo", "fifo", mode == safefile::Mode::CreateNew ? QStringLiteral("") : notRegular);
            row("link to a file", "link",
                mode == safefile::Mode::CreateNew ? QStringLiteral("") : notRegular);
            row("link to a device", "zero",
                mode == safefile::Mode::CreateNew ? QStringLiteral("") : notRegular);
            row("dangling link", "dangling",
                mode == safefile::Mode::CreateNew ? QStringLiteral("") : notRegular);
#endif
            row("folder", "folder", mode == safefile::Mode::CreateNew ? QStringLiteral("") : folder);
        }
        // Append has no such row because it creates an absent file, as opensRegularFiles relies
        // on.
        QTest::newRow("missing read") << QStringLiteral("absent") << int(safefile::Mode::Read) << missing;
        QTest::newRow("missing append-only")
            << QStringLiteral("absent") << int(safefile::Mode::AppendOnly) << missing;
    }

    // A name that is already taken fails a CreateNew with whatever the system says; the rows with
    // an empty reason only check that it fails and follows nothing.
    void refusesWhatIsNoRegularFile()
    {
        QFETCH(QString, name);
        QFETCH(int, mode);
        QFETCH(QString, reason);
        // Declared outside the try block, so that its state can still be looked at after the
        // exception.
        safefile::File file;
        try {
            safefile::open(file, m_dir.filePath(name), safefile::Mode(mode));
            QFAIL("opened");
        } catch (const IoError &error) {
            if (!reason.isEmpty())
                QCOMPARE(error.reason(), reason);
            // The exception carries the path with native separators, which on Windows differ from
            // the slashes Qt uses.
            QCOMPARE(error.fileName(), QDir::toNativeSeparators(m_dir.filePath(name)));
        }
        QVERIFY(!file.isOpen());
        QFile victim(path("victim"));
        QVERIFY(victim.open(QIODevice::ReadOnly));
        // Checked in every row: an open that went through the link and truncated its target would
        // show here.
        QCOMPARE(victim.readAll(), QByteArray("somebody else's\n"));
    }

    void opensRegularFiles()
    {
        safefile::File file;
        safefile::open(file, path("regular"), safefile::Mode::Read);
        QCOMPARE(file.fileName(), path("regular"));
        QCOMPARE(file.readAll(), QByteArray("text\r\n"));
        file.close();
        // "made" does not exist yet, so Append has to create it. The AppendOnly open below then
        // needs it to be there, and its "b" must land after the "a".
        safefile::open(file, path("made"), safefile::Mode::Append);
        QCOMPARE(file.write("a"), 1);
        file.close();
        safefile::open(file, path("made"), safefile::Mode::AppendOnly);
        QCOMPARE(file.write("b"), 1);
        file.close();
        // The file holds exactly two bytes, so a file as long as the limit is still read whole.
        QCOMPARE(safefile::readAll(path("made"), 2, QStringLiteral("too long")), QByteArray("ab"));
        QVERIFY_THROWS_EXCEPTION(IoError, safefile::open(file, path("made"), safefile::Mode::CreateNew));
    }

    void readAllStopsAtItsLimit()
    {
        try {
            // "regular" holds six bytes, "text" with CR and LF, one more than the limit of 5. The
            // message handed in comes back as the error's reason.
            safefile::readAll(path("regular"), 5, QStringLiteral("слишком длинный"));
            QFAIL("read");
        } catch (const IoError &error) {
            QCOMPARE(error.reason(), QStringLiteral("слишком длинный"));
        }
    }

    void tellsWhatANameIs()
    {
        QVERIFY(safefile::isRegularFile(path("regular")));
        QVERIFY(!safefile::isRegularFile(path("folder")));
        QVERIFY(!safefile::isRegularFile(path("absent")));
        QVERIFY(!safefile::exists(path("absent")));
#ifndef Q_OS_WIN
        // The link leads to a regular file and still counts as none: the answer is about the link
        // itself.
        QVERIFY(!safefile::isRegularFile(path("link")));
        QVERIFY(!safefile::isRegularFile(path("fifo")));
        // For the same reason a link whose target is absent does exist: its name is taken.
        QVERIFY(safefile::exists(path("dangling")));
#endif
    }
};

IKM_TEST(SafeFileTest)
#include "tst_safefile.moc"
