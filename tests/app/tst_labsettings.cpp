// The department's settings file: what it sets, what the program makes of mistakes in it, and
// the box about the authors that it fills.

#include "testregistry.h"

#include "app/about.h"
#include "base/labsettings.h"

#include <QTemporaryDir>
#include <QTest>

namespace
{

// The settings as "key=value" for every text that is set, then the reading list entries.
QStringList shown(const LabSettings &s)
{
    QStringList out;
    // The pairs come out in the order of this table and not in the order of the file, so the
    // expected lists must follow it. A key left out and a key set to nothing look the same here,
    // as an empty text is passed over.
    const std::pair<const char *, const QString *> fields[] = {{"developer", &s.developer},
                                                               {"department", &s.department},
                                                               {"institution", &s.institution},
                                                               {"supervisor", &s.supervisor},
                                                               {"title/institution", &s.titleInstitution},
                                                               {"title/department", &s.titleDepartment}};
    for (const auto &[name, value] : fields)
        if (!value->isEmpty())
            out << QLatin1String(name) + u'=' + *value;
    // Entries keep the order the list holds them in, which is what lets a row check the sorting by
    // number.
    for (const QString &entry : s.literature)
        out << QStringLiteral("literature: ") + entry;
    return out;
}

} // namespace

// Each row of read_data() is written to a folder of its own and read back from there. The tests of
// the messages fill a LabSettings by hand instead, so they depend on no file and no parsing.
class LabSettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void read_data()
    {
        // The file is held as bytes and not as a QString, so that a row can carry a byte order
        // mark, "\r\n" or bytes that are not UTF-8 unchanged to the disk.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("problems"); // "line: part of the text"

        // "institution" and "department" stand in both sections with different values, so a reader
        // that ignored the section would mix them up. The comment line and the blank line must
        // raise no problem.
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
        QTest::newRow("unknown section and its keys")
            << QByteArray("[authors]\ndeveloper=Д\n[title]\ndepartment=Т\n")
            << QStringList{"title/department=Т"} << QStringList{"1: неизвестный раздел [authors]"};
        QTest::newRow("key before any section") << QByteArray("developer=Д\n") << QStringList()
                                                << QStringList{"1: ключ \"developer\" вне раздела"};
        // A header without its bracket opens no section, yet the key below it adds no second
        // problem, since the number of problems is compared too.
        QTest::newRow("unclosed section") << QByteArray("[about\ndeveloper=Д\n") << QStringList()
                                          << QStringList{"1: нет закрывающей скобки"};
        // Entry 1 is dropped whole and reported, not shortened to "Книга. - М.". Entry 2 has the
        // same semicolon inside quotes and is kept.
        QTest::newRow("semicolon would cut the value")
            << QByteArray("[literature]\n1=Книга. - М.; Л.: Связь, 1973\n2=\"Другая. - М.; Л.: Связь\"\n")
            << QStringList{"literature: Другая. - М.; Л.: Связь"}
            << QStringList{"2: знак \";\" начинает примечание"};
        // The numbers sort as numbers: 1, 2, 10, where sorting as text would put 10 before 2. "01"
        // is an unknown key and not another spelling of 1, so it cannot replace the first entry.
        QTest::newRow("commas kept, entries in number order")
            << QByteArray("[literature]\n10=Десятая, М., 1990\n2=Вторая\n1=Первая\n01=Лишняя\n")
            << QStringList{"literature: Первая", "literature: Вторая", "literature: Десятая, М., 1990"}
            << QStringList{"5: неизвестный ключ \"01\" в разделе [literature]"};
        // With the C++ escapes taken away, the file holds \" around the inner title. The
        // backslashes go, the inner quotes stay, and they do not end the value before the
        // semicolon.
        QTest::newRow("escaped quotes and a semicolon inside quotes")
            << QByteArray("[literature]\n1=\"Книга \\\"А; Б\\\". - М.\"\n")
            << QStringList{"literature: Книга \"А; Б\". - М."} << QStringList();
        // Two blanks are expected after the colon: one from the prefix in shown(), one from the
        // value itself.
        QTest::newRow("quotes keep the blanks") << QByteArray("[literature]\n1=\" 1) Лекции.\"\n")
                                                << QStringList{"literature:  1) Лекции."} << QStringList();
        QTest::newRow("byte order mark of a Windows editor")
            << QByteArray("\xEF\xBB\xBF[about]\ndeveloper=Д\n") << QStringList{"developer=Д"}
            << QStringList();
        // The byte c4 opens a two-byte UTF-8 sequence, but e5 cannot continue one. Only this line
        // is lost; the supervisor after it is kept.
        QTest::newRow("a line in Windows-1251")
            << QByteArray("[about]\ndeveloper=\xc4\xe5\xe2\nsupervisor=Н\n") << QStringList{"supervisor=Н"}
            << QStringList{"2: строка записана не в кодировке UTF-8"};
    }
    void read()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, values);
        QFETCH(QStringList, problems);
        QTemporaryDir dir;
        QFile ini(dir.filePath(QStringLiteral("ikm30.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(file);
        // Closing writes out what is still buffered; read() opens the file by its path and would
        // otherwise find it empty or cut short.
        ini.close();

        const LabSettings settings = labsettings::read(dir.path());
        QVERIFY(settings.found);
        QCOMPARE(shown(settings), values);
        // The sizes are compared first: a surplus problem fails here, and the index in the loop
        // below stays in range.
        QCOMPARE(settings.problems.size(), problems.size());
        for (int i = 0; i < problems.size(); ++i) {
            // Line and text are joined into the form the rows use and compared by their beginning,
            // so a row may leave out the rest of a long message.
            const QString got =
                QStringLiteral("%1: %2").arg(settings.problems[i].line).arg(settings.problems[i].text);
            QVERIFY2(got.startsWith(problems[i]), qPrintable(got));
        }
    }

    // A missing file is no mistake: there are no problems and no message, and the path still tells
    // where the file was looked for.
    void missingFile()
    {
        QTemporaryDir dir;
        const LabSettings settings = labsettings::read(dir.path());
        QVERIFY(!settings.found);
        QCOMPARE(settings.filePath, dir.filePath(QStringLiteral("ikm30.ini")));
        QCOMPARE(shown(settings), QStringList());
        QVERIFY(settings.problems.isEmpty());
        QCOMPARE(labsettings::problemsMessage(settings), QString());
    }

    // The box names the file and the line of each problem.
    void problemsMessage()
    {
        LabSettings settings;
        settings.filePath = QStringLiteral("/lab/ikm30.ini");
        settings.problems = {{3, QStringLiteral("неизвестный ключ \"author\" в разделе [about]")}};
        // The lines are parted by "\n\r", in that order, and the exact comparison holds the
        // message to it.
        QCOMPARE(labsettings::problemsMessage(settings),
                 QStringLiteral("В файле настроек \"/lab/ikm30.ini\" есть ошибки:\n\r"
                                "строка 3: неизвестный ключ \"author\" в разделе [about]\n\r"
                                "Эти строки не учтены: вместо них взяты значения по умолчанию."));
    }

    void aboutText_data()
    {
        QTest::addColumn<QStringList>("names"); // developer, department, institution, supervisor
        QTest::addColumn<QString>("text");
        QTest::newRow("all set: the two lines of the box")
            << QStringList{"Студентов С.С.", "ЦСП", "КС", "Наставников Н.Н."}
            << "Разработчик ст-т. Студентов С.С.\n\rНаучный руководитель ст. преп. кафедры ЦСП КС "
               "Наставников Н.Н.";
        QTest::newRow("nothing set: the project's contributors")
            << QStringList{"", "", "", ""}
            << "Разработчики: участники проекта программы\n\r"
               "Кафедру и научного руководителя указывают в файле настроек ikm30.ini";
        // The two lines fall back separately: without a developer the first names the
        // contributors, while the second still names the department and simply ends after the
        // institution.
        QTest::newRow("no supervisor: no blank left for it")
            << QStringList{"", "ЦСП", "КС", ""}
            << "Разработчики: участники проекта программы\n\rНаучный руководитель ст. преп. кафедры ЦСП КС";
    }
    void aboutText()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, text);
        LabSettings settings;
        // The order is that of the column's comment. A row needs all four entries, with an empty
        // one for a name that is not set.
        settings.developer = names[0];
        settings.department = names[1];
        settings.institution = names[2];
        settings.supervisor = names[3];
        QCOMPARE(about::text(settings), text);
    }
};

IKM_TEST(LabSettingsTest)
#include "tst_labsettings.moc"
