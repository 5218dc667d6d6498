// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modalscript.h"
#include "testregistry.h"
#include "toolkit/guarded.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>

// The input/output error box tells the reason in Russian; a system text stays, in parentheses,
// only for a reason the program does not name.
class IoErrorTest : public QObject
{
    Q_OBJECT

private slots:
    // Failures made for real on the disk, shown by the general error handler.
    void boxNamesTheReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("write");
        // An empty name stands for the temporary folder itself, so the path handed to QFile is a
        // directory.
        QTest::newRow("a folder opened as a file") << QString() << "это папка, а не файл" << false;
        QTest::newRow("a folder opened for writing") << QString() << "это папка, а не файл" << true;
        // Opened for reading, because opening for writing would create the file and nothing would
        // fail.
        QTest::newRow("a missing file") << "test.ikm"
                                        << "файл не найден" << false;
        // The folder "нет" is never created, so even an open for writing, which can create a file
        // but not its folder, finds no path.
        QTest::newRow("a file in a missing folder") << "нет/test.ikm"
                                                    << "файл не найден" << true;
    }

    // Each row gets a fresh temporary folder. The lambda builds the IoError while the QFile still
    // holds its failure, and showsReason() runs it before returning, so capturing the locals by
    // reference is sound.
    void boxNamesTheReason()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QFETCH(bool, write);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = name.isEmpty() ? dir.path() : dir.filePath(name);
        showsReason(path, reason, [&] {
            QFile file(path);
            if (!file.open(write ? QIODevice::WriteOnly : QIODevice::ReadOnly))
                throw IoError(file);
        });
    }

    // Linux's /dev/full fails every write as a full disk would.
    void fullDisk()
    {
        // QSKIP leaves the test function at once, so the part below runs only where the device
        // exists.
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full on this system");
        showsReason(QStringLiteral("/dev/full"), QStringLiteral("на диске нет места"), [] {
            QFile file(QStringLiteral("/dev/full"));
            // Without Unbuffered the byte would go into QFile's own buffer and write() would
            // return 1; the failure would come only at the flush. A failed open skips the write
            // and throws as well.
            if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write("1", 1) != 1)
                throw IoError(file);
        });
    }

    // The reasons that cannot be made reliably here (as root nothing is denied; no read-only disk
    // or other program's lock is at hand), from the texts the systems give for them.
    void reasonFromSystemText_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("systemText");
        // 0 means that no errno is known.
        QTest::addColumn<int>("errnoValue");
        QTest::addColumn<QString>("reason");
        QTest::newRow("access denied")
            << int(QFileDevice::OpenError) << "Permission denied" << 0 << "нет доступа к файлу";
        QTest::newRow("access denied on Windows")
            << int(QFileDevice::OpenError) << "Access is denied." << 0 << "нет доступа к файлу";
        // The text says nothing of access, so the reason has to come from the error code.
        QTest::newRow("permissions by Qt's code alone")
            << int(QFileDevice::PermissionsError) << "Operation not supported" << 0 << "нет доступа к файлу";
        // Here the text outweighs the code: WriteError alone would give "ошибка записи".
        QTest::newRow("read-only file system") << int(QFileDevice::WriteError) << "Read-only file system" << 0
                                               << "диск доступен только для чтения";
        QTest::newRow("write-protected media on Windows")
            << int(QFileDevice::OpenError) << "The media is write protected." << 0
            << "диск доступен только для чтения";
        QTest::newRow("disk full on Windows")
            << int(QFileDevice::WriteError) << "There is not enough space on the disk." << 0
            << "на диске нет места";
        QTest::newRow("locked by another program on Windows")
            << int(QFileDevice::OpenError)
            << "The process cannot access the file because it is being used by another process." << 0
            << "файл занят другой программой";
        // Another wording and another code than in the row above, yet the same reason is expected.
        QTest::newRow("a locked region on Windows")
            << int(QFileDevice::ReadError)
            << "The process cannot access the file because another process has locked a portion of the file."
            << 0 << "файл занят другой программой";
        QTest::newRow("read past the end")
            << int(QFileDevice::ReadError) << "Read beyond end of file" << 0 << "чтение за концом файла";
        QTest::newRow("a locale's own words, errno unknown")
            << int(QFileDevice::WriteError) << "Файловая система доступна только для чтения" << 0
            << "ошибка записи (Файловая система доступна только для чтения)";
        // ENOENT would mean a missing file, but the text belongs to a different error, so the text
        // is kept and errno ignored.
        QTest::newRow("a stale errno is not believed")
            << int(QFileDevice::OpenError) << "Too many open files" << ENOENT
            << "файл не открывается (Too many open files)";
        // The code picks the words before the parentheses: ReadError gives "ошибка чтения",
        // WriteError "ошибка записи", OpenError "файл не открывается".
        QTest::newRow("anything else keeps the system's text")
            << int(QFileDevice::ReadError) << "Input/output error" << 0
            << "ошибка чтения (Input/output error)";
        // With an empty text the parentheses go too, leaving only the words for the code.
        QTest::newRow("no text at all") << int(QFileDevice::WriteError) << "" << 0 << "ошибка записи";
    }

    // Calls ioerror::reason() directly, with no file or box, so the Windows texts are checked on
    // every system.
    void reasonFromSystemText()
    {
        QFETCH(int, error);
        QFETCH(QString, systemText);
        QFETCH(int, errnoValue);
        QFETCH(QString, reason);
        QCOMPARE(ioerror::reason(QFileDevice::FileError(error), systemText, errnoValue), reason);
    }

private:
    // A failed check returns from this helper only, not from the calling test, so callers keep it
    // as their last step.
    static void showsReason(const QString &path, const QString &reason, const std::function<void()> &fails)
    {
        ModalScript script;
        // Set before guarded() runs, since the box comes up inside that call.
        script.press(QStringLiteral("OK"));
        QVERIFY(!guarded(fails));
        // Comparing the whole list also fails on a second box. The two-argument arg() fills both
        // places in one pass, so a "%2" inside the path would stay as it is.
        QCOMPARE(script.texts(),
                 QStringList{QStringLiteral("Ошибка ввода-вывода в файле \"%1\": %2").arg(path, reason)});
        QCOMPARE(script.unexpected(), 0);
    }
};

// The .moc include after this is needed because a class with Q_OBJECT is defined in a .cpp file.
IKM_TEST(IoErrorTest)
#include "tst_ioerror.moc"
