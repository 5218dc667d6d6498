// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The department's settings file: what it sets and what the program makes of mistakes in it.

#include "testregistry.h"

#include "base/labsettings.h"
#include "base/teacherpassword.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace
{

// A text as UTF-16, with its byte order mark unless told otherwise.
QByteArray utf16(QStringView text, bool bigEndian, bool mark = true)
{
    // The mark tells the byte order: FE FF for big-endian, FF FE for little-endian. With mark
    // false nothing is written before the text, though bigEndian still orders its bytes, so a
    // reader has only the text itself to tell the order from.
    QByteArray bytes = !mark ? QByteArray() : bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    // Walks UTF-16 code units, not whole characters, so half of a surrogate pair goes out as it
    // stands. For "Д", U+0414, high is 04 and low is 14: big-endian writes 04 14, little-endian 14
    // 04.
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

// The settings as "key=value" for every text that is set, then the reading list entries.
QStringList shown(const LabSettings &s)
{
    QStringList out;
    // The pointers refer into s and are used only within this call. The table fixes the order of
    // the output, so expected lists name the [about] texts before the [title] ones even where a
    // row's file has the sections the other way round.
    const std::pair<const char *, const QString *> fields[] = {{"developer", &s.developer},
                                                               {"department", &s.department},
                                                               {"institution", &s.institution},
                                                               {"supervisor", &s.supervisor},
                                                               {"title/institution", &s.titleInstitution},
                                                               {"title/department", &s.titleDepartment}};
    // An empty text is left out, so a key never set and a key set to nothing look the same to a
    // test that compares this list.
    for (const auto &[name, value] : fields)
        if (!value->isEmpty())
            out << QLatin1String(name) + u'=' + *value;
    // Entries are listed as they stand in s, without sorting, so a row that expects them in number
    // order tests the parser and not this helper.
    for (const QString &entry : s.literature)
        out << QStringLiteral("literature: ") + entry;
    return out;
}

} // namespace

// Qt Test runs every private slot as a test, and a slot with a twin ending in _data once for each
// row the twin adds. read() and the file tests go through a real folder, teacherKey() gives the
// bytes straight to the parser, and the message tests fill a LabSettings by hand. They share no
// state: each run makes its own folder or settings, so rows can be added or run alone.
class LabSettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void read_data()
    {
        // The column names and types here must match the QFETCH lines of read(), which looks them
        // up by name at run time.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("problems"); // "line: part of the text"

        QTest::newRow("complete") << QByteArray("; settings of the department\n"
                                                "[about]\n"
                                                "developer=Студентов С.С.\n"
                                                "department=ЦСП\n"
                                                "institution=Колледж связи\n"
                                                "supervisor=Наставников Н.Н.\n"
                                                "\n"
                                                "[title]\n"
                                                "institution=КОЛЛЕДЖ СВЯЗИ\n"
                                                "department=Отделение цифровых систем\n")
                                  << QStringList{"developer=Студентов С.С.",
                                                 "department=ЦСП",
                                                 "institution=Колледж связи",
                                                 "supervisor=Наставников Н.Н.",
                                                 "title/institution=КОЛЛЕДЖ СВЯЗИ",
                                                 "title/department=Отделение цифровых систем"}
                                  << QStringList();
        QTest::newRow("a key left out stays unset")
            << QByteArray("[about]\ndeveloper=Студентов С.С.\n") << QStringList{"developer=Студентов С.С."}
            << QStringList();
        QTest::newRow("malformed line, the rest taken")
            << QByteArray("[about]\ndeveloper Студентов\nsupervisor=Наставников Н.Н.\n")
            << QStringList{"supervisor=Наставников Н.Н."} << QStringList{"2: строка не имеет вида"};
        QTest::newRow("unknown key") << QByteArray("[about]\r\ndeveloper=Д\r\nauthor=А\r\n")
                                     << QStringList{"developer=Д"}
                                     << QStringList{"3: неизвестный ключ \"author\" в разделе [about]"};
        // An unknown section is told once, on its own line. The key under it is neither taken nor
        // told, although "developer" would be known in [about]; the next known section is read as
        // usual.
        QTest::newRow("unknown section and its keys")
            << QByteArray("[authors]\ndeveloper=Д\n[title]\ndepartment=Т\n")
            << QStringList{"title/department=Т"} << QStringList{"1: неизвестный раздел [authors]"};
        QTest::newRow("key before any section") << QByteArray("developer=Д\n") << QStringList()
                                                << QStringList{"1: ключ \"developer\" вне раздела"};
        QTest::newRow("unclosed section") << QByteArray("[about\ndeveloper=Д\n") << QStringList()
                                          << QStringList{"1: нет закрывающей скобки"};
        QTest::newRow("a semicolon inside a value is part of it")
            << QByteArray("[literature]\n1=Книга. - М.; Л.: Связь, 1973\n2=\"Другая. - М.; Л.: Связь\"\n")
            << QStringList{"literature: Книга. - М.; Л.: Связь, 1973", "literature: Другая. - М.; Л.: Связь"}
            << QStringList();
        // Order goes by number: sorted as text, 10 would come before 2. "01" is an unknown key and
        // not a second 1, so it neither replaces the first entry nor is told as a repeat.
        QTest::newRow("commas kept, entries in number order")
            << QByteArray("[literature]\n10=Десятая, М., 1990\n2=Вторая\n1=Первая\n01=Лишняя\n")
            << QStringList{"literature: Первая", "literature: Вторая", "literature: Десятая, М., 1990"}
            << QStringList{"5: неизвестный ключ \"01\" в разделе [literature]"};
        // The keys run from 1 to 999: 999 is taken, while 1000, with its fourth digit, and 0 are
        // told as unknown.
        QTest::newRow("keys of up to three digits")
            << QByteArray("[literature]\n999=Последняя\n1000=Лишняя\n0=Нулевая\n")
            << QStringList{"literature: Последняя"}
            << QStringList{"3: неизвестный ключ \"1000\" в разделе [literature]",
                           "4: неизвестный ключ \"0\" в разделе [literature]"};
        // With the C++ escapes undone, the file holds \" around А; Б inside a quoted value. There
        // a backslash and a quote give a plain quote, and the outer pair of quotes is removed.
        QTest::newRow("escaped quotes and a semicolon inside quotes")
            << QByteArray("[literature]\n1=\"Книга \\\"А; Б\\\". - М.\"\n")
            << QStringList{"literature: Книга \"А; Б\". - М."} << QStringList();
        // Two blanks are expected after "literature:", one from the label that shown() adds and
        // one from the value. The ")" and the digit of the text are not taken for a key.
        QTest::newRow("quotes keep the blanks") << QByteArray("[literature]\n1=\" 1) Лекции.\"\n")
                                                << QStringList{"literature:  1) Лекции."} << QStringList();
        QTest::newRow("byte order mark of a Windows editor")
            << QByteArray("\xEF\xBB\xBF[about]\ndeveloper=Д\n") << QStringList{"developer=Д"}
            << QStringList();
        QTest::newRow("section and key names in any letter case")
            << QByteArray("[About]\nDeveloper=Д\n[TITLE]\nDepartment=Т\n")
            << QStringList{"developer=Д", "title/department=Т"} << QStringList();

        // Files as a teacher types them in Notepad.
        QTest::newRow("a comment holding one quote hides nothing after it")
            << QByteArray("[about]\n# кафедра \"ЦСП\ndeveloper=Д\n; и ещё \"\n[title]\ndepartment=Т\n")
            << QStringList{"developer=Д", "title/department=Т"} << QStringList();
        // The value does not begin with a quote, so the one at its end is an ordinary character:
        // it is kept, no problem is told, and the lines after it are read as usual.
        QTest::newRow("a stray quote stays in its value and its line")
            << QByteArray("[about]\ndepartment=ЦСП\"\nsupervisor=Н\n[title]\ninstitution=И\n")
            << QStringList{"department=ЦСП\"", "supervisor=Н", "title/institution=И"} << QStringList();
        QTest::newRow("an opening quote never closed is taken as typed and told")
            << QByteArray("[about]\ndepartment=\"ЦСП\nsupervisor=Н\n")
            << QStringList{"department=\"ЦСП", "supervisor=Н"}
            << QStringList{"2: у значения ключа \"department\" в разделе [about] нет закрывающей кавычки"};
        // The file has a single backslash before the line end. Were it read as a continuation,
        // "2=Другая" would become part of the first entry and only one entry would be left.
        QTest::newRow("a trailing backslash joins nothing")
            << QByteArray("[literature]\n1=Книга\\\n2=Другая\n")
            << QStringList{"literature: Книга\\", "literature: Другая"} << QStringList();
        // The second value is typed as "\\server\lab\" in quotes. Its two leading backslashes are
        // not folded into one, and the last backslash does not escape the quote after it, because
        // that quote closes the value. Compare the row with escaped quotes, where \" stands inside
        // the value.
        QTest::newRow("a Windows path is a path")
            << QByteArray("[literature]\n1=C:\\Users\\Петров\\lab.pdf\n2=\"\\\\server\\lab\\\"\n")
            << QStringList{"literature: C:\\Users\\Петров\\lab.pdf", "literature: \\\\server\\lab\\"}
            << QStringList();
        // Only a value that begins with a quote is treated as quoted. These two end with one, and
        // stripping it would leave the inner pair open.
        QTest::newRow("quotes inside an unquoted name are kept")
            << QByteArray("[about]\ninstitution=ГОУ \"Колледж связи\"\n[title]\ninstitution=ГОУ «КС» \"А\"\n")
            << QStringList{"institution=ГОУ \"Колледж связи\"", "title/institution=ГОУ «КС» \"А\""}
            << QStringList();
        QTest::newRow("lines ended by CR alone")
            << QByteArray("[about]\rdeveloper=Д\rauthor=А\rsupervisor=Н\r")
            << QStringList{"developer=Д", "supervisor=Н"}
            << QStringList{"3: неизвестный ключ \"author\" в разделе [about]"};
        QTest::newRow("lines ended by CR LF and CR mixed")
            << QByteArray("[about]\r\ndeveloper=Д\rsupervisor=Н\r\n\r\nauthor=А")
            << QStringList{"developer=Д", "supervisor=Н"}
            << QStringList{"5: неизвестный ключ \"author\" в разделе [about]"};
        QTest::newRow("UTF-16 with its mark, as Notepad's \"Unicode\"")
            << utf16(u"[about]\r\ndeveloper=Студентов С.С.\r\n[title]\r\ndepartment=ЦСП\r\n", false)
            << QStringList{"developer=Студентов С.С.", "title/department=ЦСП"} << QStringList();
        QTest::newRow("UTF-16 big-endian with its mark")
            << utf16(u"[about]\ndeveloper=Д\n", true) << QStringList{"developer=Д"} << QStringList();
        // The bytes C4 E5 E2 are "Дев" in Windows-1251 but not valid UTF-8: C4 begins a two-byte
        // character there and E5 cannot continue it. A file that fails as UTF-8 this way must
        // still be read.
        QTest::newRow("Windows-1251, Notepad's \"ANSI\"")
            << QByteArray("[about]\r\ndeveloper=\xc4\xe5\xe2\r\nsupervisor=\xcd.\xcd.\r\n")
            << QStringList{"developer=Дев", "supervisor=Н.Н."} << QStringList();
        QTest::newRow("a corrected key: the last one taken, the earlier named")
            << QByteArray("[about]\ndeveloper=Студетнов\nsupervisor=Н\ndeveloper=Студентов С.С.\n")
            << QStringList{"developer=Студентов С.С.", "supervisor=Н"}
            << QStringList{"2: ключ \"developer\" в разделе [about] задан ещё раз в строке 4: взято значение "
                           "оттуда"};
        // The limit counts characters of the decoded value, not bytes: each "Ж" takes two bytes in
        // UTF-8. The file is about 200 KB, well under the 1 MiB limit on a whole file, so only the
        // value's own limit acts here.
        QTest::newRow("an overlong value is cut and told")
            << QByteArray("[title]\ndepartment=") + QString(100000, u'Ж').toUtf8() + QByteArray("\n")
            << QStringList{"title/department=" + QString(500, u'Ж')}
            << QStringList{"2: значение ключа \"department\" в разделе [title] длиннее 500 знаков: взяты "
                           "первые 500"};
        // A value with control characters is dropped whole, not cleaned: "Д" is not expected among
        // the values. Direction controls are treated otherwise, being taken out while the rest of
        // the value stays.
        QTest::newRow("control characters are not taken")
            << QByteArray("[about]\ndeveloper=Д\x01\x02\nsupervisor=Н\n") << QStringList{"supervisor=Н"}
            << QStringList{"2: значение ключа \"developer\" в разделе [about] содержит нечитаемые"};
        // D800 is the first half of a surrogate pair, and a line feed follows instead of the
        // second half. utf16() writes it unchanged, so the fault reaches the reader; only the
        // value on that line is lost, not the file.
        QTest::newRow("half of a UTF-16 pair is not taken")
            << utf16(QStringLiteral("[about]\ndeveloper=Д") + QChar(0xD800) +
                         QStringLiteral("\nsupervisor=Н\n"),
                     false)
            << QStringList{"supervisor=Н"}
            << QStringList{"2: значение ключа \"developer\" в разделе [about] содержит нечитаемые"};
        // Without the mark the text begins with "[" as 5B 00, and in the big-endian row below as
        // 00 5B. Both must be read as UTF-16 and not refused for their zero bytes.
        QTest::newRow("UTF-16 that lost its mark")
            << utf16(u"[about]\r\ndeveloper=Студентов С.С.\r\n", false, false)
            << QStringList{"developer=Студентов С.С."} << QStringList();
        QTest::newRow("big-endian UTF-16 that lost its mark")
            << utf16(u"[title]\ndepartment=ЦСП\n", true, false) << QStringList{"title/department=ЦСП"}
            << QStringList();
        // A tab has a code below the blank, like the refused control characters, but it is
        // ordinary in typed text, so it stays and gives no problem.
        QTest::newRow("a tab inside a value is kept")
            << QByteArray("[literature]\n1=Глава 1\tВведение\n")
            << QStringList{"literature: Глава 1\tВведение"} << QStringList();
        // 499 letters and a pair: the cut at 500 would split the pair, so it falls before it.
        QTest::newRow("an overlong value is not cut inside a pair")
            << QByteArray("[title]\ndepartment=") + QString(499, u'Ж').toUtf8() +
                   QByteArray("\xF0\x9F\x93\x9E") + QString(10, u'Ж').toUtf8() + QByteArray("\n")
            << QStringList{"title/department=" + QString(499, u'Ж')}
            << QStringList{"2: значение ключа \"department\" в разделе [title] длиннее 500 знаков"};
        // U+1F4DE takes two UTF-16 units, so 498 letters and the pair make exactly 500. The two
        // letters after it bring the value to 502, over the limit, and the cut falls just behind
        // the pair.
        QTest::newRow("a pair ending at the limit is kept whole")
            << QByteArray("[title]\ndepartment=") + QString(498, u'Ж').toUtf8() +
                   QByteArray("\xF0\x9F\x93\x9E") + QByteArray("ЖЖ\n")
            << QStringList{"title/department=" + QString(498, u'Ж') + QStringLiteral("\U0001F4DE")}
            << QStringList{"2: значение ключа \"department\" в разделе [title] длиннее 500 знаков"};
        // A key corrected later is told on its first line, after a problem of a line between.
        QTest::newRow("problems in the order of their lines")
            << QByteArray("[about]\ndeveloper=Д\nauthor=А\ndeveloper=Е\n") << QStringList{"developer=Е"}
            << QStringList{"2: ключ \"developer\" в разделе [about] задан ещё раз в строке 4",
                           "3: неизвестный ключ \"author\""};
        // The header counts as read once its bracket is closed. The extra word is told but does
        // not cost the keys below it, unlike a header with no bracket.
        QTest::newRow("text after the closing bracket is told, the section read")
            << QByteArray("[about] кафедра\ndeveloper=Д\n") << QStringList{"developer=Д"}
            << QStringList{"1: текст после \"]\" пропущен"};
        // The three values together hold all nine controls: U+202A to U+202E and U+2066 to U+2069.
        // Each is removed wherever it stands, at the start, in the middle or at the end. A value
        // gives one problem however many it holds; department has three.
        QTest::newRow("direction controls are dropped and told")
            << QByteArray("[title]\ninstitution=\xE2\x80\xAEКОЛЛЕДЖ\xE2\x80\xAC СВЯЗИ\n"
                          "department=\xE2\x81\xA6Отделение\xE2\x81\xA9\xE2\x80\xAA\n"
                          "[about]\ndeveloper=Д\xE2\x81\xA7\xE2\x81\xA8\xE2\x80\xAB\xE2\x80\xAD\n")
            << QStringList{"developer=Д", "title/institution=КОЛЛЕДЖ СВЯЗИ", "title/department=Отделение"}
            << QStringList{
                   "2: значение ключа \"institution\" в разделе [title] содержит знаки смены направления "
                   "письма, которые переворачивают текст на экране: они убраны",
                   "3: значение ключа \"department\" в разделе [title] содержит знаки смены",
                   "5: значение ключа \"developer\" в разделе [about] содержит знаки смены"};
        QTest::newRow("no text at all") << QByteArray("\x7f"
                                                      "ELF\x02\x01\x01\x00\x00\x00\x01",
                                                      12)
                                        << QStringList() << QStringList{"0: это не текстовый файл"};
    }
    // Puts the row's bytes into ikm30.ini in a folder of its own and reads that folder, so finding
    // the file, decoding and parsing are tested together.
    void read()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, values);
        QFETCH(QStringList, problems);
        QTemporaryDir dir;
        QFile ini(dir.filePath(QStringLiteral("ikm30.ini")));
        // Opened without QIODevice::Text, so the line ends of the row reach the disk as written.
        // In text mode Windows would turn each LF into CR LF and spoil the rows about line ends.
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(file);
        // QFile buffers what it writes; without the close the reader could find a file still empty
        // or cut short.
        ini.close();

        const LabSettings settings = labsettings::read(dir.path());
        QVERIFY(settings.found);
        QCOMPARE(shown(settings), values);
        // QCOMPARE leaves the slot when the counts differ, so the loop below never indexes past
        // the end of either list, and an unexpected extra problem fails the row.
        QCOMPARE(settings.problems.size(), problems.size());
        for (int i = 0; i < problems.size(); ++i) {
            const QString got =
                QStringLiteral("%1: %2").arg(settings.problems[i].line).arg(settings.problems[i].text);
            QVERIFY2(got.startsWith(problems[i]), qPrintable(got));
        }
    }

    // The teacher's key: one that reads is taken; one that does not is a problem of its line and
    // keeps the teacher's actions closed; without the section nobody is asked.
    void teacherKey_data()
    {
        using State = teacherkey::Setting::State;
        QTest::addColumn<QByteArray>("file");
        // The state goes through the table as an int; rows and the check in teacherKey() both cast
        // it.
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("problems"); // "line: start of the text"

        // "Пароль-7", salt 01 02 .. 10, 100 iterations, by Python's hashlib.pbkdf2_hmac.
        const QByteArray salt = "AQIDBAUGBwgJCgsMDQ4PEA==";
        const QByteArray hash = "qeV3vfe/Lb4kDcTj7wlKvV6pAPByhH/De/bYDo7cEW0=";
        // A key is four fields parted by "$": scheme, number of iterations, salt and hash, the
        // last two in base64. The salt decodes to 16 bytes and the hash to 32, the length of a
        // SHA-256 result. The malformed rows below mostly spoil one field at a time.
        const QByteArray valid = "pbkdf2-sha256$100$" + salt + '$' + hash;
        const QString unread = QStringLiteral("2: ключ преподавателя в разделе [teacher] не прочитан: ");

        QTest::newRow("valid") << QByteArray("[about]\ndeveloper=Д\n[teacher]\nkey=" + valid + "\n")
                               << int(State::Set) << QStringList();
        QTest::newRow("valid, in quotes, the names in capitals")
            << QByteArray("[Teacher]\r\nKEY=\"" + valid + "\"\r\n") << int(State::Set) << QStringList();
        QTest::newRow("missing") << QByteArray("[about]\ndeveloper=Д\n") << int(State::Unset)
                                 << QStringList();
        // Without a [teacher] section the state stays Unset and not Malformed: the stray key is
        // only told as a key outside a section.
        QTest::newRow("outside its section") << QByteArray("key=" + valid + "\n") << int(State::Unset)
                                             << QStringList{"1: ключ \"key\" вне раздела"};
        QTest::newRow("another scheme") << QByteArray("[teacher]\nkey=pbkdf2-sha1$100$" + salt + '$' + hash)
                                        << int(State::Malformed) << QStringList{unread + "ключ записывается"};
        // A password typed in place of the key gets the same message as an unknown scheme, the one
        // that tells how a key is written. It is never taken as a password.
        QTest::newRow("the password itself")
            << QByteArray("[teacher]\nkey=Пароль-7\n") << int(State::Malformed)
            << QStringList{unread + "ключ записывается"};
        QTest::newRow("empty") << QByteArray("[teacher]\nkey=\n") << int(State::Malformed)
                               << QStringList{unread + "значение пустое"};
        QTest::newRow("no iterations") << QByteArray("[teacher]\nkey=pbkdf2-sha256$0$" + salt + '$' + hash)
                                       << int(State::Malformed) << QStringList{unread + "число повторений"};
        QTest::newRow("iterations beyond any wait")
            << QByteArray("[teacher]\nkey=pbkdf2-sha256$5000001$" + salt + '$' + hash)
            << int(State::Malformed) << QStringList{unread + "число повторений"};
        // The field must be digits alone: many number conversions, C's strtol among them, would
        // read "+100" as 100.
        QTest::newRow("iterations not a number")
            << QByteArray("[teacher]\nkey=pbkdf2-sha256$+100$" + salt + '$' + hash) << int(State::Malformed)
            << QStringList{unread + "число повторений"};
        // "*" is not a base64 character. QByteArray::fromBase64 skips such characters by default,
        // so the decoding has to be strict for this row to fail as it should.
        QTest::newRow("salt no base64") << QByteArray("[teacher]\nkey=pbkdf2-sha256$100$AQID*AUG$" + hash)
                                        << int(State::Malformed) << QStringList{unread + "соль"};
        // This is valid base64, but it decodes to just four bytes, 01 02 03 04, so the length is
        // checked as well as the alphabet.
        QTest::newRow("salt too short") << QByteArray("[teacher]\nkey=pbkdf2-sha256$100$AQIDBA==$" + hash)
                                        << int(State::Malformed) << QStringList{unread + "соль"};
        // The first 40 characters carry 30 bytes, two fewer than a SHA-256 hash has.
        QTest::newRow("hash cut short")
            << QByteArray("[teacher]\nkey=pbkdf2-sha256$100$" + salt + '$' + hash.left(40) + "==")
            << int(State::Malformed) << QStringList{unread + "хеш"};
        // An empty section is Malformed, not Unset: its presence alone says that a key is wanted.
        // No line holds the mistake, so the problem is put on the header's line.
        QTest::newRow("no key line") << QByteArray("[teacher]\n; key to come\n") << int(State::Malformed)
                                     << QStringList{"1: в разделе [teacher] нет ключа key="};
        // That the key is missing is known only after the whole section is read, yet its problem
        // comes first, since problems are listed by line.
        QTest::newRow("another key in its place")
            << QByteArray("[teacher]\npassword=Пароль-7\n") << int(State::Malformed)
            << QStringList{"1: в разделе [teacher] нет ключа key=",
                           "2: неизвестный ключ \"password\" в разделе [teacher]"};
        QTest::newRow("a wrong line beside a right key")
            << QByteArray("[teacher]\nkey=" + valid + "\nkey2=x\n") << int(State::Malformed)
            << QStringList{"3: неизвестный ключ \"key2\" в разделе [teacher]"};
        // The value is dropped as in any section, but the state must become Malformed: falling
        // back to Unset would act as if no key had been asked for.
        QTest::newRow("control characters")
            << QByteArray("[teacher]\nkey=" + valid + "\x01\n") << int(State::Malformed)
            << QStringList{"2: значение ключа \"key\" в разделе [teacher]"};
    }
    void teacherKey()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, state);
        QFETCH(QStringList, problems);
        // The bytes go straight to parse(); no file is needed, as the key depends only on the
        // text.
        const LabSettings settings = labsettings::parse(file);
        QCOMPARE(int(settings.teacher.state), state);
        QCOMPARE(settings.problems.size(), problems.size());
        for (int i = 0; i < problems.size(); ++i) {
            const QString got =
                QStringLiteral("%1: %2").arg(settings.problems[i].line).arg(settings.problems[i].text);
            QVERIFY2(got.startsWith(problems[i]), qPrintable(got));
        }
        // Only a key that was read can be tried against passwords, so the other rows end here as
        // passed.
        if (settings.teacher.state != teacherkey::Setting::State::Set)
            return;
        QString right = QStringLiteral("Пароль-7");
        // The hash was computed outside the program, so a match also checks the program's own
        // derivation. The second password differs in its last character alone and must be refused.
        QVERIFY(teacherpassword::matches(settings.teacher.key, right));
        QString wrong = QStringLiteral("Пароль-8");
        QVERIFY(!teacherpassword::matches(settings.teacher.key, wrong));
    }

    void missingFile()
    {
        QTemporaryDir dir;
        const LabSettings settings = labsettings::read(dir.path());
        // A missing file is no mistake: found is false, there are no problems and the message is
        // empty. The path is filled in all the same, naming the place where the file would be.
        QVERIFY(!settings.found);
        QCOMPARE(settings.filePath, dir.filePath(QStringLiteral("ikm30.ini")));
        QCOMPARE(shown(settings), QStringList());
        QVERIFY(settings.problems.isEmpty());
        QCOMPARE(labsettings::problemsMessage(settings), QString());
    }

    // A settings file is a page: one of exactly 1 MiB is read, one byte more is not.
    void sizeLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("1 MiB") << 1024 * 1024 << true;
        QTest::newRow("1 MiB and a byte") << 1024 * 1024 + 1 << false;
    }
    void sizeLimit()
    {
        QFETCH(int, size);
        QFETCH(bool, read);
        QTemporaryDir dir;
        QByteArray bytes("[about]\ndeveloper=Д\n;");
        // The fixed beginning is 22 bytes, "Д" taking two, so 1 MiB needs 1048554 bytes of filler.
        // It follows the ";" and so makes one long comment: at the limit the file must give its
        // value and no problem.
        bytes += QByteArray(size - bytes.size(), 'x');
        QFile ini(dir.filePath(QStringLiteral("ikm30.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(bytes);
        ini.close();
        const LabSettings settings = labsettings::read(dir.path());
        QVERIFY(settings.found);
        // One byte over the limit, nothing is taken, not even the good lines at the start of the
        // file.
        QCOMPARE(shown(settings), read ? QStringList{"developer=Д"} : QStringList());
        QCOMPARE(settings.problems.size(), read ? 0 : 1);
        if (!read)
            QCOMPARE(
                settings.problems.first().text,
                QStringLiteral("файл больше 1 МБ, это не файл настроек; он не прочитан; взяты значения по "
                               "умолчанию"));
    }

#ifndef Q_OS_WIN
    // In the working folder every student writes: a FIFO of the name must not hold the start, a link
    // to a device must not be read for ever, and a link to somebody's file is not followed. Each
    // is found in any letter case and told like any file that cannot be read.
    void notARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        // The kind chooses what notARegularFile() creates; the name varies in letter case, since
        // the file is to be found whatever its case.
        QTest::newRow("FIFO") << "fifo"
                              << "IKM30.INI";
        QTest::newRow("link to /dev/zero") << "zero"
                                           << "ikm30.ini";
        QTest::newRow("link to a settings file") << "link"
                                                 << "Ikm30.ini";
        QTest::newRow("dangling link") << "dangling"
                                       << "ikm30.ini";
    }
    void notARegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        if (kind == u"fifo") {
            // Nobody opens the other end, so an ordinary blocking open for reading would wait for
            // a writer for ever and the test would hang instead of failing.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
        } else if (kind == u"zero") {
            // /dev/zero never comes to an end, so reading it whole would not finish.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else {
            const QString target = dir.filePath(QStringLiteral("elsewhere.ini"));
            // For "link" the target holds a valid developer, so following the link would show up
            // in the values. For "dangling" the target is never made: QFile::exists() answers
            // false for such a link, yet the entry must count as found.
            if (kind == u"link") {
                QFile file(target);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("[about]\ndeveloper=Д\n");
            }
            QVERIFY(QFile::link(target, path));
        }
        const LabSettings settings = labsettings::read(dir.path());
        QVERIFY(settings.found);
        // The path is the link itself under the name it has in the folder, not the target and not
        // the usual spelling ikm30.ini.
        QCOMPARE(settings.filePath, path);
        QCOMPARE(shown(settings), QStringList());
        // A problem of the whole file is shown without a line number, and the closing sentence
        // differs from the one for mistakes in single lines, as no other lines were taken.
        QCOMPARE(labsettings::problemsMessage(settings),
                 QStringLiteral("В файле настроек \"%1\" есть ошибки:\n\r"
                                "файл не читается: это не обычный файл; взяты значения по умолчанию\n\r"
                                "Вместо имён из файла программа показывает свои тексты.")
                     .arg(QDir::toNativeSeparators(path)));
    }
#endif

    // A file that cannot be read is told in Russian, and nothing of it is taken.
    void unreadableFile()
    {
        QTemporaryDir dir;
        // A folder of that name stands in for an unreadable file. Unlike file permissions, this
        // stops a superuser too, and it works on Windows.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ikm30.ini")));
        const LabSettings settings = labsettings::read(dir.path());
        QVERIFY(settings.found);
        QCOMPARE(shown(settings), QStringList());
        QCOMPARE(labsettings::problemsMessage(settings),
                 QStringLiteral("В файле настроек \"%1\" есть ошибки:\n\r"
                                "файл не читается: это папка, а не файл; взяты значения по умолчанию\n\r"
                                "Вместо имён из файла программа показывает свои тексты.")
                     .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("ikm30.ini")))));
    }

    // The box names the file and the line of each problem.
    // The path is shown as the system writes paths (backslashes on Windows).
    void problemsMessage()
    {
        LabSettings settings;
        settings.filePath = QStringLiteral("/lab/ikm30.ini");
        // Each problem is a line number and a text; a line above 0 is shown as "строка 3: " before
        // the text. The settings are filled by hand, so neither a file nor the parser takes part.
        settings.problems = {{3, QStringLiteral("неизвестный ключ \"author\" в разделе [about] пропущен")}};
        QCOMPARE(labsettings::problemsMessage(settings),
                 QStringLiteral("В файле настроек \"%1\" есть ошибки:\n\r"
                                "строка 3: неизвестный ключ \"author\" в разделе [about] пропущен\n\r"
                                "Остальные строки файла учтены; где значение не взято, программа "
                                "показывает свой текст.")
                     .arg(QDir::toNativeSeparators(QStringLiteral("/lab/ikm30.ini"))));
    }

    // The box lists at most eight problems and counts the rest; eight are listed whole.
    void problemsMessageCountsTheRest_data()
    {
        QTest::addColumn<int>("problems");
        QTest::addColumn<QString>("tail"); // what follows the last listed line
        const QString rest =
            QStringLiteral("\n\rОстальные строки файла учтены; где значение не взято, программа "
                           "показывает свой текст.");
        QTest::newRow("eight: all listed") << 8 << "строка 8: ошибка 8" + rest;
        // The list stops after eight and the rest is a count: 9 - 8 = 1 here, 20 - 8 = 12 in the
        // next row. With exactly eight there is no counting line at all.
        QTest::newRow("nine: eight listed, one counted") << 9 << "строка 8: ошибка 8\n\r... и ещё 1" + rest;
        QTest::newRow("twenty: eight listed, twelve counted")
            << 20 << "строка 8: ошибка 8\n\r... и ещё 12" + rest;
    }
    void problemsMessageCountsTheRest()
    {
        QFETCH(int, problems);
        QFETCH(QString, tail);
        LabSettings settings;
        settings.filePath = QStringLiteral("/lab/ikm30.ini");
        for (int line = 1; line <= problems; ++line)
            settings.problems.append({line, QStringLiteral("ошибка %1").arg(line)});
        const QString message = labsettings::problemsMessage(settings);
        // The tail begins with the eighth problem, so this checks at once what is listed last, the
        // count and the closing sentence.
        QVERIFY2(message.endsWith(tail), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("строка 1: ошибка 1\n\r")), qPrintable(message));
        // The ninth text must not appear in any row. With twenty problems "ошибка 19" would not
        // match by chance, since a 1 stands before its 9.
        QVERIFY2(!message.contains(QStringLiteral("ошибка 9")), qPrintable(message));
    }
};

// A Q_OBJECT class defined in a .cpp needs the moc include that follows; without it the class's
// meta-object, by which Qt Test finds the slots, is undefined at link time.
IKM_TEST(LabSettingsTest)
#include "tst_labsettings.moc"
