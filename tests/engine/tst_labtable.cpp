// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The class summary's table of lab work: what it shows, how it sorts and what the choice of group
// and days leaves.

#include "testregistry.h"

#include "quiz/engine/labtable.h"

#include <QTest>

namespace
{

// Makes a record with the same variant, code word and total of five fields each time, so that rows
// differ only in what the tests sort and filter by.
reportsummary::LabRecord lab(const char *when, const char *group, const char *name, const char *level,
                             int right)
{
    reportsummary::LabRecord l;
    l.when = QString::fromUtf8(when);
    // Text that is not a date, such as "вчера", leaves dateTime invalid while `when` keeps the
    // words.
    l.dateTime = QDateTime::fromString(l.when, QStringLiteral("dd.MM.yyyy H:mm:ss"));
    l.group = QString::fromUtf8(group);
    l.name = QString::fromUtf8(name);
    l.variant = 7;
    l.level = QString::fromUtf8(level);
    l.codeWord = QStringLiteral("01000101");
    l.right = right;
    l.fields = 5;
    return l;
}

// Reads one column as displayed, from top to bottom, so both the order of the rows and the absence
// of hidden ones show in the result.
QStringList column(const LabFilter &filter, int column)
{
    QStringList texts;
    for (int row = 0; row < filter.rowCount(); ++row)
        texts << filter.index(row, column).data().toString();
    return texts;
}

} // namespace

// The records go into the model, and the tests look at them only through the filter on top of it,
// which hides and reorders rows. Both objects live as long as the class, so init() has to undo
// what the previous test chose.
class LabTableTest : public QObject
{
    Q_OBJECT

    LabModel model;
    LabFilter filter;

private slots:
    // Qt Test calls this before every test function and every data row.
    void init()
    {
        // The last record has neither a readable date nor a numeric level, for the cases where a
        // value is missing.
        model.setLabs({lab("15.12.2026 9:00:00", "ИКМ-21", "Яковлев Я.Я.", "100", 5),
                       lab("15.12.2026 9:30:00", "ИКМ-9", "Бобров Б.Б.", "-171,5", 2),
                       lab("16.12.2026 8:00:00", "ИКМ-21", "Андреев А.А.", "3,5", 5),
                       lab("вчера", "ИКМ-21", "Орлов О.О.", "уровень", 0)});
        filter.setSourceModel(&model);
        filter.setGroup(std::nullopt);
        filter.setDays({}, {});
        // Column -1 takes the sorting off again; tests that do not sort expect the order given to
        // setLabs().
        filter.sort(-1);
    }

    void showsEveryColumn()
    {
        QCOMPARE(filter.columnCount(), 8);
        QStringList row;
        for (int c = 0; c < filter.columnCount(); ++c)
            row << filter.index(1, c).data().toString();
        QCOMPARE(row, (QStringList{"15.12.2026 9:30:00", "ИКМ-9", "Бобров Б.Б.", "7", "-171,5", "01000101",
                                   "2 из 5", "1"}));
        QCOMPARE(filter.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Уровень, у.е."));
    }

    void sortsAsATeacherReads_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("names");
        // By value -171,5 < 3,5 < 100, though as text "100" would come before "3,5". The decimal
        // comma has to be understood for this.
        QTest::newRow("level by value, no number last")
            << int(labtable::LevelColumn)
            << QStringList{"Бобров Б.Б.", "Андреев А.А.", "Яковлев Я.Я.", "Орлов О.О."};
        QTest::newRow("names in the Russian order")
            << int(labtable::NameColumn)
            << QStringList{"Андреев А.А.", "Бобров Б.Б.", "Орлов О.О.", "Яковлев Я.Я."};
        // 9 comes before 21, while as text "ИКМ-21" would come first. The three records of ИКМ-21
        // keep the order they were given in.
        QTest::newRow("groups by number, stable within one")
            << int(labtable::GroupColumn)
            << QStringList{"Бобров Б.Б.", "Яковлев Я.Я.", "Андреев А.А.", "Орлов О.О."};
        QTest::newRow("fields right by count")
            << int(labtable::RightColumn)
            << QStringList{"Орлов О.О.", "Бобров Б.Б.", "Яковлев Я.Я.", "Андреев А.А."};
    }
    void sortsAsATeacherReads()
    {
        QFETCH(int, column);
        QFETCH(QStringList, names);
        filter.sort(column);
        // The local `column` hides the function of that name, hence the "::".
        QCOMPARE(::column(filter, labtable::NameColumn), names);
    }

    void groupAndDaysChosen()
    {
        filter.setGroup(QStringLiteral("ИКМ-21"));
        QCOMPARE(::column(filter, labtable::NameColumn),
                 (QStringList{"Яковлев Я.Я.", "Андреев А.А.", "Орлов О.О."}));
        // Two of the three rows shown have 5 of 5 fields right; the third has 0.
        QCOMPARE(filter.allRight(), 2);
        // Both ends are included, so the same day twice means that whole day. The group chosen
        // above stays in force, which keeps out Бобров of the same day, and the record without a
        // readable date drops out.
        filter.setDays(QDate(2026, 12, 15), QDate(2026, 12, 15));
        QCOMPARE(::column(filter, labtable::NameColumn), QStringList{"Яковлев Я.Я."});
        QCOMPARE(filter.shownLabs().size(), 1);
        QCOMPARE(filter.allRight(), 1);
    }
};

IKM_TEST(LabTableTest)

#include "tst_labtable.moc"
