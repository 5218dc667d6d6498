// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The department's variants in its settings file: "N=level" under [variants], the level taken as
// the lab's entry takes a typed one, and every line that cannot be taken told as the file's other
// problems are.

#include "testregistry.h"

#include "base/labsettings.h"

#include <QTest>

namespace
{

// "N=level" for each variant taken, the level as the lab shows it would be compared as a number.
QStringList shown(const QList<variants::Variant> &list)
{
    QStringList out;
    // The list's own order is kept, so comparing the strings also checks how the parser sorted the
    // variants.
    for (const variants::Variant &v : list)
        out << QStringLiteral("%1=%2").arg(v.number).arg(v.level);
    return out;
}

} // namespace

// Each row is a whole settings file given as bytes, so nothing is read from disk. The variants
// must match exactly, the problems in number, order and the start of their text.
class VariantSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
};

void VariantSettingsTest::read_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("variants"); // sorted by number
    QTest::addColumn<QStringList>("problems"); // "line: start of the text"

    // The comma is the decimal separator, an exponent is allowed (1,875e+02 is 187.5) and quotes
    // around a level are taken off. Variant 10 comes last: sorted as text it would stand between 1
    // and 2.
    QTest::newRow("levels in the lab's forms, sorted by number")
        << QByteArray("[variants]\n3=171\n1=-37,5\n2=1,875e+02\n10=\"0\"\n")
        << QStringList{"1=-37.5", "2=187.5", "3=171", "10=0"} << QStringList();
    QTest::newRow("no section: none, and no problem")
        << QByteArray("[about]\ndeveloper=Д\n") << QStringList() << QStringList();
    QTest::newRow("a full stop is no decimal separator in the lab")
        << QByteArray("[variants]\n1=171.5\n2=64\n") << QStringList{"2=64"}
        << QStringList{"2: уровень варианта 1 \"171.5\" не прочитан"};
    QTest::newRow("no level") << QByteArray("[variants]\n1=\n") << QStringList()
                              << QStringList{"2: уровень варианта 1 \"\" не прочитан"};
    // 10000 is left out, while -9999 is still taken.
    QTest::newRow("a level the lab would replace by a random one")
        << QByteArray("[variants]\n1=10000\n2=-9999\n") << QStringList{"2=-9999"}
        << QStringList{"2: уровень варианта 1 (10000) больше 9999 у.е."};
    // Here a problem does not mean a refusal: the variant is kept with the rounded level.
    QTest::newRow("more decimals than the lab keeps: rounded as it rounds, and told")
        << QByteArray("[variants]\n1=171,256\n") << QStringList{"1=171.26"}
        << QStringList{"2: уровень варианта 1 (171,256) взят как 171,26 у.е."};
    // "07" is refused although 7 is in the range, because a key must be written without a leading
    // zero. 99 shows that the upper end belongs to the range.
    QTest::newRow("numbers 1 to 99 only, as written")
        << QByteArray("[variants]\n0=1\n100=2\n07=3\nпять=4\n99=5\n") << QStringList{"99=5"}
        << QStringList{"2: неизвестный ключ \"0\" в разделе [variants] пропущен: ключами служат номера "
                       "вариантов от 1 до 99",
                       "3: неизвестный ключ \"100\"", "4: неизвестный ключ \"07\"",
                       "5: неизвестный ключ \"пять\""};
    // The problem is told at the first line, whose value is lost, and names the line that replaces
    // it.
    QTest::newRow("a number given again: the last line counts")
        << QByteArray("[variants]\n4=10\n4=20\n") << QStringList{"4=20"}
        << QStringList{"2: ключ \"4\" в разделе [variants] задан ещё раз в строке 3"};
    // The later line replaces the earlier one before its level is read, so the valid 10 does not
    // come back when "десять" fails.
    QTest::newRow("a number given again with a bad level leaves the variant out")
        << QByteArray("[variants]\n4=10\n4=десять\n") << QStringList()
        << QStringList{"2: ключ \"4\" в разделе [variants] задан ещё раз в строке 3",
                       "3: уровень варианта 4 \"десять\" не прочитан"};
    QTest::newRow("section name in any letter case, CR LF")
        << QByteArray("[Variants]\r\n5 = -0,5 \r\n") << QStringList{"5=-0.5"} << QStringList();
    // The digit 2 is written as \x32 because a plain 2 after \x01 would be read as part of that
    // escape. The bytes are "1", 0x01, "2".
    QTest::newRow("a level with control characters is not taken")
        << QByteArray("[variants]\n1=1\x01\x32\n") << QStringList()
        << QStringList{"2: значение ключа \"1\" в разделе [variants] содержит нечитаемые"};
}

void VariantSettingsTest::read()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, variants);
    QFETCH(QStringList, problems);
    const LabSettings settings = labsettings::parse(file);
    QCOMPARE(shown(settings.variants), variants);
    // The text is put in last, so a place marker such as %1 inside it would stay as it is.
    QStringList got;
    for (const LabSettings::Problem &p : settings.problems)
        got << QStringLiteral("%1: %2").arg(p.line).arg(p.text);
    // The sizes are compared first because the loop indexes both lists; a mismatch ends the test
    // here.
    QCOMPARE(got.size(), problems.size());
    for (int i = 0; i < problems.size(); ++i)
        QVERIFY2(got[i].startsWith(problems[i]), qPrintable(got[i]));
}

IKM_TEST(VariantSettingsTest)
#include "tst_variantsettings.moc"
