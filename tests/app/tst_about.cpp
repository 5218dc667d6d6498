// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The box about the authors, as the department's settings fill it.

#include "testregistry.h"

#include "app/about.h"
#include "base/labsettings.h"

#include <QTest>

// Checks the wording of the authors' box against settings filled in to different degrees. Each
// data row pairs four names with the exact text expected, and the test function copies the names
// into a LabSettings and compares what about::text() returns. The rows cover the fallbacks for
// empty fields, the joining of initials and the breaking of an overlong word.
class AboutTest : public QObject
{
    Q_OBJECT
private slots:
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
        // Without a supervisor the second line changes its form: it names the program's department
        // and institution instead of opening with the supervisor's title.
        QTest::newRow("no supervisor: no title waiting for a name")
            << QStringList{"", "ЦСП", "КС", ""}
            << "Разработчики: участники проекта программы\n\rПрограмма кафедры ЦСП КС";
        QTest::newRow("no department: no \"кафедры\" before the institution")
            << QStringList{"Студентов С.С.", "", "КС", "Наставников Н.Н."}
            << "Разработчик ст-т. Студентов С.С.\n\rНаучный руководитель ст. преп. КС Наставников Н.Н.";
        QTest::newRow("the institution alone")
            << QStringList{"", "", "Колледж связи", ""}
            << "Разработчики: участники проекта программы\n\rКолледж связи";
        // A no-break space is expected between the two initials, while the space between initials
        // and surname stays ordinary, whichever comes first. The empty institution must leave no
        // doubled space after the department.
        QTest::newRow("spaced initials held together")
            << QStringList{"Студентов С. С.", "ЦСП", "", "Н. Н. Наставников"}
            << "Разработчик ст-т. Студентов С.\u00a0С.\n\rНаучный руководитель ст. преп. кафедры ЦСП "
               "Н.\u00a0Н. Наставников";
        // A word of 100 letters is expected in pieces of 40, 40 and 20, with the supervisor's name
        // following the last piece on the same line.
        QTest::newRow("a one-word department broken into lines the box need not break")
            << QStringList{"", QString(100, u'Щ'), "", "Наставников Н.Н."}
            << "Разработчики: участники проекта программы\n\rНаучный руководитель ст. преп. кафедры " +
                   QString(40, u'Щ') + "\n\r" + QString(40, u'Щ') + "\n\r" + QString(20, u'Щ') +
                   " Наставников Н.Н.";
    }
    void aboutText()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, text);
        LabSettings settings;
        // The names are read by position, so a row needs four entries in the order given at the
        // column, with an empty string for a field that is not set.
        settings.developer = names[0];
        settings.department = names[1];
        settings.institution = names[2];
        settings.supervisor = names[3];
        QCOMPARE(about::text(settings), text);
    }
};

IKM_TEST(AboutTest)
#include "tst_about.moc"
