// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The built-in variants: what the table promises a class (every sign, segment and half of a
// segment, a threshold, zero and the overload, no two alike), held against the independent coder,
// and the department's list taking the table's place.

#include "testregistry.h"

#include "alaworacle.h"
#include "coder/variants.h"

#include <QSet>
#include <QTest>

#include <cmath>

class VariantsTest : public QObject
{
    Q_OBJECT

private slots:
    void builtInTableCoversTheCoder();
    void builtInLevelsAreTheLabsLevels();
    void neighboursDiffer();
    void departmentListTakesThePlace();
};

void VariantsTest::builtInTableCoversTheCoder()
{
    const QList<variants::Variant> &table = variants::builtIn();
    QCOMPARE(table.size(), 30);
    QSet<QString> words;
    QSet<int> signs;
    QSet<QString> segmentHalves;
    bool zero = false, overload = false, threshold = false;
    for (int i = 0; i < table.size(); ++i) {
        const variants::Variant &v = table.at(i);
        QCOMPARE(v.number, i + 1);
        const alaworacle::Code code = alaworacle::code(v.level);
        QVERIFY2(!words.contains(code.word),
                 qPrintable(QStringLiteral("variant %1 repeats %2").arg(v.number).arg(code.word)));
        words.insert(code.word);
        signs.insert(code.sign);
        segmentHalves.insert(QStringLiteral("%1/%2").arg(code.segment).arg(code.level >= 8));
        zero = zero || v.level == 0;
        overload = overload || std::fabs(v.level) > alaworacle::limit;
        // On a threshold: the magnitude equals a trial reference of one of the clock cycles 2..8.
        threshold =
            threshold || (v.level != 0 && alaworacle::trials(v.level).contains(int(std::fabs(v.level))) &&
                          std::fabs(v.level) == std::floor(std::fabs(v.level)));
    }
    QCOMPARE(signs.size(), 2);
    QCOMPARE(segmentHalves.size(), 16); // segments 0..7, each with P5 = 0 and P5 = 1
    QVERIFY(zero);
    QVERIFY(overload);
    QVERIFY(threshold);
}

// Every level is one the lab's field would show unchanged: at most two decimals, within what the
// lab codes as typed.
void VariantsTest::builtInLevelsAreTheLabsLevels()
{
    for (const variants::Variant &v : variants::builtIn()) {
        const double hundredths = v.level * 100;
        QVERIFY2(std::fabs(hundredths - std::round(hundredths)) < 1e-6, qPrintable(QString::number(v.level)));
        QVERIFY(std::fabs(v.level) <= 9999);
    }
}

// Students side by side get variants of other signs and segments, so no one copies a neighbour.
void VariantsTest::neighboursDiffer()
{
    const QList<variants::Variant> &table = variants::builtIn();
    for (int i = 1; i < table.size(); ++i) {
        const alaworacle::Code a = alaworacle::code(table.at(i - 1).level);
        const alaworacle::Code b = alaworacle::code(table.at(i).level);
        QVERIFY2(a.segment != b.segment && a.sign != b.sign,
                 qPrintable(QStringLiteral("variants %1 and %2").arg(i).arg(i + 1)));
    }
}

void VariantsTest::departmentListTakesThePlace()
{
    QCOMPARE(variants::inUse({}), variants::builtIn());
    const QList<variants::Variant> department{{7, 100}, {2, -5.5}};
    const QList<variants::Variant> expected{{2, -5.5}, {7, 100}};
    QCOMPARE(variants::inUse(department), expected);
    QCOMPARE(variants::find(expected, 7)->level, 100.0);
    QVERIFY(!variants::find(expected, 3));
}

IKM_TEST(VariantsTest)
#include "tst_variants.moc"
