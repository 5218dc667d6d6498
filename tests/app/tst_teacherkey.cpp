// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's key: PBKDF2 against published vectors, the key the settings hold, the pause after
// wrong passwords, the key "ikmdb key" makes, and the menu's hidden switch behind the password.

#include "testregistry.h"

#include "app/labaccess.h"
#include "app/mainmenu.h"
#include "app/windows.h"
#include "base/labsettings.h"
#include "base/teacherkey.h"
#include "base/teacherpassword.h"
#include "findcontrol.h"
#include "menufixture.h"
#include "modalscript.h"
#include "toolkit/clicklabel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// "Пароль-7" with the salt 01 02 .. 10 and 100 iterations, by Python's hashlib.pbkdf2_hmac.
const char kKeyLine[] =
    "pbkdf2-sha256$100$AQIDBAUGBwgJCgsMDQ4PEA==$qeV3vfe/Lb4kDcTj7wlKvV6pAPByhH/De/bYDo7cEW0=";
// The same password is typed in the rows of ikmdbKey_data() and belongs to kKeyLine; changing it
// here alone breaks the tests that compare them.
const QString kPassword = QStringLiteral("Пароль-7");

// Skips the settings file and hands over the key as if it had been read. The result of parse() is
// dereferenced unchecked, so kKeyLine has to stay a line that it accepts.
teacherkey::Setting keySetting()
{
    teacherkey::Setting setting;
    setting.state = teacherkey::Setting::State::Set;
    setting.key = *teacherkey::parse(QString::fromLatin1(kKeyLine));
    return setting;
}

// Opening for writing empties an existing file, so each call replaces the whole settings file. The
// file is closed, and so fully written, when the function returns. A failed QVERIFY leaves only
// this helper; the calling test runs on, though it is marked as failed.
void writeIni(const QString &dir, const QByteArray &text)
{
    QFile ini(QDir(dir).filePath(QStringLiteral("ikm30.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(text);
}

} // namespace

// The parts behind the password are tested here on their own, without any window: derivation,
// comparison, guard, choice of the key and the command line tool. How the menu uses them is left
// to TeacherMenuTest.
class TeacherKeyTest : public QObject
{
    Q_OBJECT
private slots:
    // RFC 6070's cases for HMAC-SHA256 as published with RFC 7914 and by the PBKDF2 test suites.
    void derivation_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("1") << QByteArray("password") << QByteArray("salt") << 1
                           << QByteArray("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
        QTest::newRow("2") << QByteArray("password") << QByteArray("salt") << 2
                           << QByteArray("ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
        QTest::newRow("4096") << QByteArray("password") << QByteArray("salt") << 4096
                              << QByteArray(
                                     "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
        // 80 hex digits are 40 bytes, more than the 32 that one HMAC-SHA256 block gives, so a
        // second block has to be derived and cut to its first 8 bytes.
        QTest::newRow("two blocks")
            << QByteArray("passwordPASSWORDpassword") << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt")
            << 4096
            << QByteArray("348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9");
        // The lengths 9 and 5 are given because a QByteArray made from a plain literal would end
        // at the zero byte. The result is 16 bytes, half a block.
        QTest::newRow("zero bytes") << QByteArray("pass\0word", 9) << QByteArray("sa\0lt", 5) << 4096
                                    << QByteArray("89b69d0516f829893c696226650a8687");
    }
    void derivation()
    {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(QByteArray, hex);
        // The length to derive follows from the expected text, two hex digits to a byte, so a row
        // needs no column for it.
        QCOMPARE(teacherpassword::derive(password, salt, iterations, int(hex.size() / 2)).toHex(), hex);
    }

    void passwordAgainstTheKey()
    {
        const teacherkey::Key key = keySetting().key;
        QCOMPARE(key.iterations, 100);
        // matches() empties the text it is given, so it gets a copy; kPassword is needed again by
        // other tests.
        QString right = kPassword;
        QVERIFY(teacherpassword::matches(key, right));
        QVERIFY(right.isEmpty()); // wiped
        // A small first letter, a blank at the end and an empty text: case counts and nothing is
        // trimmed. The loop variable is a copy because matches() needs a text it can change.
        for (QString wrong : {QStringLiteral("пароль-7"), QStringLiteral("Пароль-7 "), QString()})
            QVERIFY2(!teacherpassword::matches(key, wrong), qPrintable(wrong));
        // The same letters composed otherwise are the same password: "é" as e and its accent.
        const char keyLine[] =
            "pbkdf2-sha256$100$AQIDBAUGBwgJCgsMDQ4PEA==$5Vv1RSSugp5PQwnggFpXR2/BrGINDQoFDPyt+dToI+Y=";
        // One word holds both forms: "e" followed by U+0301, then the single character U+00E9.
        QString decomposed = QStringLiteral("e\u0301t\u00e9");
        QVERIFY(teacherpassword::matches(*teacherkey::parse(QString::fromLatin1(keyLine)), decomposed));
    }

    // Only the answers are checked, not the time taken. A text that is merely the beginning of the
    // other is not equal to it, and two empty ones are equal.
    void constantTimeComparison()
    {
        QVERIFY(teacherkey::equalInConstantTime("abc", "abc"));
        QVERIFY(!teacherkey::equalInConstantTime("abc", "abd"));
        QVERIFY(!teacherkey::equalInConstantTime("abc", "ab"));
        QVERIFY(teacherkey::equalInConstantTime({}, {}));
    }

    // Three wrong passwords in a row close the asking for 30 s on the guard's clock; the right one
    // is refused meanwhile, taken after, and a right one in between starts the count again.
    void pauseAfterThreeWrong()
    {
        using Outcome = teacherpassword::Guard::Outcome;
        teacherpassword::Guard guard;
        qint64 now = 1000;
        // The clock counts in milliseconds and reads "now" by reference, so raising the variable
        // moves the guard's time and the test never waits.
        guard.setClock([&now] { return now; });
        guard.setSetting(keySetting());
        auto check = [&guard](const QString &text) {
            // check() takes a text it may change, so each call gets a copy of its own.
            QString password = text;
            return guard.check(password);
        };
        QCOMPARE(check(QStringLiteral("1")), Outcome::Wrong);
        QCOMPARE(check(QStringLiteral("2")), Outcome::Wrong);
        // The right password comes after two wrong ones. If it did not clear the count, "3" below
        // would already be the third wrong one and close the asking.
        QCOMPARE(check(kPassword), Outcome::Right);
        QCOMPARE(check(QStringLiteral("3")), Outcome::Wrong);
        QCOMPARE(check(QStringLiteral("4")), Outcome::Wrong);
        QCOMPARE(guard.secondsLocked(), 0);
        // The third wrong one in a row has an outcome of its own, so that the caller can tell that
        // the pause begins with this answer.
        QCOMPARE(check(QStringLiteral("5")), Outcome::WrongLocked);
        QCOMPARE(guard.secondsLocked(), 30);
        // The pause began at 1000 and ends at 31000. At 30001 there are 999 ms left, which are
        // rounded up to 1 s, so 0 is reported only when the asking is open again.
        now += 29001;
        QCOMPARE(guard.secondsLocked(), 1);
        QCOMPARE(check(kPassword), Outcome::Locked);
        // This reaches 31000 exactly, and the pause is over at that moment, not one millisecond
        // later.
        now += 999;
        QCOMPARE(guard.secondsLocked(), 0);
        // One wrong password after the pause is merely Wrong: the count has started again and does
        // not close the asking at once.
        QCOMPARE(check(QStringLiteral("6")), Outcome::Wrong);
        QCOMPARE(check(kPassword), Outcome::Right);
    }

    void withoutKeyNobodyIsAsked()
    {
        teacherpassword::Guard guard;
        // A setting with nothing in it means that no key is set, and then no password is needed. A
        // malformed key is the opposite case: a password is needed, but even the right one gets
        // Closed, so a damaged key line never opens the lab work.
        guard.setSetting({});
        QVERIFY(!guard.needsPassword());
        teacherkey::Setting malformed;
        malformed.state = teacherkey::Setting::State::Malformed;
        guard.setSetting(malformed);
        QVERIFY(guard.needsPassword());
        QString password = kPassword;
        QCOMPARE(guard.check(password), teacherpassword::Guard::Outcome::Closed);
    }

    // A student can start the program in a folder of his own with a settings file of his own: the
    // key of the system's file counts all the same; without one there, the folder's key does.
    void systemKeyCountsWhereverTheProgramStarts()
    {
        using State = teacherkey::Setting::State;
        QTemporaryDir system;
        QTemporaryDir own;
        writeIni(own.path(), "[about]\ndeveloper=Д\n");
        // Neither place has a key yet: the own file has no [teacher] section and the system's
        // folder has no file at all.
        QCOMPARE(teacherkey::choose(own.path(), system.path()).state, State::Unset);
        writeIni(system.path(), QByteArray("[teacher]\nkey=") + kKeyLine + '\n');
        QCOMPARE(teacherkey::choose(own.path(), system.path()).state, State::Set);
        // Both arguments are the same folder when the program is started in the system's one.
        QCOMPARE(teacherkey::choose(system.path(), system.path()).state, State::Set);
        writeIni(own.path(), "[teacher]\nkey=pbkdf2-sha256$1$AQIDBAUGBwgJCgsMDQ4PEA==$AAAA\n");
        // The hash tells which file the key came from: the own folder now has a key line too, and
        // the system's still wins.
        QCOMPARE(teacherkey::choose(own.path(), system.path()).key.hash, keySetting().key.hash);
        // A broken key in the system's file still counts as that file's answer; the choice does
        // not move on to the own folder.
        writeIni(system.path(), "[teacher]\nkey=broken\n");
        QCOMPARE(teacherkey::choose(own.path(), system.path()).state, State::Malformed);
        // With the system's file gone the own folder's line decides. The state is Malformed again,
        // but this time because of the short line written there above.
        QFile::remove(QDir(system.path()).filePath(QStringLiteral("ikm30.ini")));
        QCOMPARE(teacherkey::choose(own.path(), system.path()).state, State::Malformed);
    }

    // What "ikmdb key" prints is a key line the program takes, for the password typed twice.
    void ikmdbKey_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // The status is the exit code of the tool. The message is a part of its error output and
        // is looked at only when the status is not 0.
        QTest::newRow("twice the same") << QByteArray("Пароль-7\nПароль-7\n") << 0 << QString();
        // The "\r" must not become part of the password, or the key would not match kPassword
        // below.
        QTest::newRow("Windows line ends") << QByteArray("Пароль-7\r\nПароль-7\r\n") << 0 << QString();
        QTest::newRow("differ") << QByteArray("Пароль-7\nПароль-8\n") << 1 << "the two passwords differ";
        QTest::newRow("empty") << QByteArray("\n\n") << 1 << "the password is empty";
        QTest::newRow("once") << QByteArray("Пароль-7\n") << 1 << "before the password was repeated";
    }
    void ikmdbKey()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QFETCH(QString, message);
        QProcess ikmdb;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL overrides the other locale variables, so the Cyrillic input is read as UTF-8
        // whatever the locale of the machine; the rest of the environment is kept.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        ikmdb.setProcessEnvironment(env);
        // The tool is expected one folder above that of the test program; if it is not there,
        // waitForStarted() fails.
        ikmdb.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../ikmdb"),
                    {QStringLiteral("key"), QStringLiteral("--iterations"), QStringLiteral("1000")});
        QVERIFY(ikmdb.waitForStarted());
        ikmdb.write(input);
        // Closing the channel gives the tool its end of input. Without it the row "once" would
        // leave the tool waiting for the second password until the time limit.
        ikmdb.closeWriteChannel();
        QVERIFY(ikmdb.waitForFinished(30000));
        QCOMPARE(ikmdb.exitCode(), status);
        const QString out = QString::fromUtf8(ikmdb.readAllStandardOutput());
        const QString err = QString::fromUtf8(ikmdb.readAllStandardError());
        if (status != 0) {
            QVERIFY2(err.contains(message), qPrintable(err));
            // After a failure the standard output must hold no key line, as its text could be sent
            // straight into the settings file.
            QVERIFY(!out.contains(QStringLiteral("key=")));
            return;
        }
        // The whole output may be appended to the settings file.
        QTemporaryDir dir;
        // Nothing is put before the output, so it has to bring its own section header: a key
        // outside a section would be reported as a problem.
        writeIni(dir.path(), out.toUtf8());
        const LabSettings settings = labsettings::read(dir.path());
        QVERIFY2(settings.problems.isEmpty(), qPrintable(settings.problems.value(0).text));
        QCOMPARE(settings.teacher.state, teacherkey::Setting::State::Set);
        // 1000 is the number given to --iterations above; it has to arrive in the key line,
        // because the program derives with the count it finds there.
        QCOMPARE(settings.teacher.key.iterations, 1000);
        QCOMPARE(settings.teacher.key.salt.size(), 16);
        QString right = kPassword;
        QVERIFY(teacherpassword::matches(settings.teacher.key, right));
        QString wrong = QStringLiteral("Пароль-8");
        QVERIFY(!teacherpassword::matches(settings.teacher.key, wrong));
    }
};

// The menu's hidden switch with a teacher's key in the settings.
class TeacherMenuTest : public MenuFixture
{
    Q_OBJECT
    qint64 now = 0;

    MainMenu *menu() const { return m_windows.mainMenu(); }
    bool open() const { return m_windows.labAccess()->isUnlocked(); }

private slots:
    void init()
    {
        // The guard is reached through the menu, so create() has to come first. The same test
        // object serves all the tests, so "now" is set back here after a test that moved it, and
        // the key is set again after a test that replaced it.
        m_windows.create();
        now = 5000;
        menu()->teacherGuard().setClock([this] { return now; });
        menu()->teacherGuard().setSetting(keySetting());
    }
    void cleanup() { m_windows.destroy(); }

    void rightPasswordToggles()
    {
        ModalScript boxes;
        // Two passwords are queued because the switch asks both for unlocking and for locking.
        boxes.type(kPassword).type(kPassword);
        doubleClickLabToggle();
        QVERIFY(open());
        QVERIFY(menuButton("Button4")->isEnabled());
        doubleClickLabToggle();
        QVERIFY(!open());
        QCOMPARE(boxes.seen().size(), 2);
        for (const ModalScript::Seen &box : boxes.seen()) {
            QVERIFY(box.input);
            QVERIFY(box.hidden);
            QCOMPARE(box.title, QStringLiteral("Пароль преподавателя"));
            QCOMPARE(box.text, QStringLiteral("Введите пароль преподавателя:"));
            // The field starts empty the second time too; the password typed before is not offered
            // again.
            QCOMPARE(box.defaultText, QString());
        }
        QCOMPARE(boxes.unexpected(), 0);
    }

    void wrongPasswordChangesNothing()
    {
        ModalScript boxes;
        // The first double click uses up two answers, the wrong password and the OK of the error
        // box; the cancel is for the second.
        boxes.type(QStringLiteral("пароль-7")).press(QStringLiteral("OK")).cancel();
        doubleClickLabToggle();
        QVERIFY(!open());
        QCOMPARE(boxes.seen().at(1).title, QStringLiteral("Error"));
        QCOMPARE(boxes.seen().at(1).text, QStringLiteral("Неверный пароль преподавателя."));
        // A cancelled box says nothing and changes nothing.
        doubleClickLabToggle();
        QVERIFY(!open());
        // Two boxes from the first double click and one from the second: the cancelled one was
        // followed by no error box.
        QCOMPARE(boxes.seen().size(), 3);
        QCOMPARE(boxes.unexpected(), 0);
    }

    void threeWrongCloseTheBoxFor30Seconds()
    {
        ModalScript boxes;
        // Each wrong try brings two boxes, the password and the error, so three tries fill places
        // 0 to 5 and the last error is at 5.
        for (int i = 0; i < 3; ++i)
            boxes.type(QStringLiteral("wrong")).press(QStringLiteral("OK"));
        // The OK is for the warning during the pause, the password for the try after it.
        boxes.press(QStringLiteral("OK")).type(kPassword);
        for (int i = 0; i < 3; ++i)
            doubleClickLabToggle();
        // The third error box carries both messages, the wrong password and the pause that begins
        // with it.
        QCOMPARE(boxes.seen().at(5).text,
                 QStringLiteral("Неверный пароль преподавателя.\n\rПароль преподавателя введён неверно 3 "
                                "раза подряд.\n\rСледующий можно будет ввести через 30 с."));
        // 20 of the 30 seconds have passed, so the warning must speak of 10 s, and it is the only
        // box that this double click adds to the six.
        now += 20000;
        doubleClickLabToggle(); // no password box: only the word why
        QCOMPARE(boxes.seen().size(), 7);
        QCOMPARE(boxes.seen().at(6).title, QStringLiteral("Warning"));
        QCOMPARE(boxes.seen().at(6).text,
                 QStringLiteral("Пароль преподавателя введён неверно 3 раза "
                                "подряд.\n\rСледующий можно будет ввести через 10 с."));
        QVERIFY(!open());
        // The full 30 seconds have passed now, so the box asks again and the right password
        // unlocks.
        now += 10000;
        doubleClickLabToggle();
        QVERIFY(open());
        QCOMPARE(boxes.unexpected(), 0);
        QVERIFY(boxes.done());
    }

    void malformedKeyKeepsItClosed()
    {
        // This replaces the good key from init(). Only the error box comes up: no password is
        // asked for, as none could be right.
        teacherkey::Setting malformed;
        malformed.state = teacherkey::Setting::State::Malformed;
        menu()->teacherGuard().setSetting(malformed);
        ModalScript boxes;
        boxes.press(QStringLiteral("OK"));
        doubleClickLabToggle();
        QVERIFY(!open());
        QCOMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.seen().at(0).title, QStringLiteral("Error"));
        QVERIFY(boxes.seen().at(0).text.startsWith(
            QStringLiteral("Ключ преподавателя в файле настроек не прочитан")));
    }

    void withoutKeyNoBox()
    {
        // An empty setting takes the key away again. No answers are queued, as the switch has to
        // work in both directions without a box.
        menu()->teacherGuard().setSetting({});
        ModalScript boxes;
        doubleClickLabToggle();
        QVERIFY(open());
        doubleClickLabToggle();
        QVERIFY(!open());
        QVERIFY(boxes.seen().isEmpty());
    }
};

// Both classes carry Q_OBJECT and are defined in this .cpp, so the moc output has to be included
// here, below their definitions.
IKM_TEST(TeacherKeyTest)
IKM_TEST(TeacherMenuTest)
#include "tst_teacherkey.moc"
