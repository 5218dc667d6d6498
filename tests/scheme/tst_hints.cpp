// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/hints.h"
#include "testregistry.h"

#include <QTest>

// The balloon's text is the one of the block or wire whose area carries the hint code; the pointer is
// one triangle given in the window's and in the diagram panel's coordinates.
class HintsTest : public QObject
{
    Q_OBJECT
private slots:
    void hintByAreaCode_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QPoint>("target");
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<bool>("marker");
        QTest::newRow("feedback") << "OS" << QPoint(205, 120) << 2 << false;
        QTest::newRow("a code no area carries, though its first letter is one's")
            << "Ozzz" << QPoint(0, 0) << 0 << false;
        QTest::newRow("expander") << "Ekspander" << QPoint(60, 210) << 2 << false;
        QTest::newRow("comparator, three paragraphs") << "Komporator" << QPoint(190, 30) << 3 << false;
        QTest::newRow("P2..P4 with its marker") << "2P-4P" << QPoint(85, 315) << 2 << true;
        QTest::newRow("P5..P8 with its marker") << "5P-8P" << QPoint(145, 315) << 2 << true;
        QTest::newRow("P1 without a marker") << "1P" << QPoint(40, 330) << 2 << false;
        QTest::newRow("unknown code") << "X" << QPoint(0, 0) << 0 << false;
        QTest::newRow("lower case is another code") << "zu" << QPoint(0, 0) << 0 << false;
        QTest::newRow("empty") << "" << QPoint(0, 0) << 0 << false;
    }
    void hintByAreaCode()
    {
        QFETCH(QString, hint);
        QFETCH(QPoint, target);
        QFETCH(int, paragraphs);
        QFETCH(bool, marker);
        const hints::BlockHint h = hints::blockHint(hint);
        QCOMPARE(h.target, target);
        QCOMPARE(h.paragraphs.size(), paragraphs);
        QCOMPARE(!h.marker.isEmpty(), marker);
        if (marker)
            QCOMPARE(h.marker.first(), target); // the notched arrowhead's tip is the target
    }

    // Every block has its own text, pointed at inside the block.
    void everyBlockHasAHint()
    {
        for (const diagram::BlockShape &shape : diagram::Blocks) {
            const hints::BlockHint h = hints::blockHint(shape.block);
            QVERIFY(!h.paragraphs.isEmpty());
            QVERIFY(h.target.x() >= shape.box.left && h.target.x() < shape.box.right);
            QVERIFY(h.target.y() >= shape.box.top && h.target.y() < shape.box.bottom);
        }
        QCOMPARE(hints::blockHint(diagram::Block::NegativeShaper).paragraphs,
                 QStringList{QStringLiteral("  Формирователь отрицательных эталонных сигналов.")});
    }

    void pointerIsOneTriangle()
    {
        const QPoint target(30, 350);
        // The two triangles differ by the shift (250, 22): the tip 30 + 250 = 280, 350 + 22 = 372;
        // the base 100 - 250 = -150, 100 - 22 = 78.
        QCOMPARE(hints::facePointer(target), QPolygon({{100, 100}, {280, 372}, {100, 200}}));
        QCOMPARE(hints::overlayPointer(target), QPolygon({{-150, 78}, {30, 350}, {-150, 178}}));
    }
};

IKM_TEST(HintsTest)
#include "tst_hints.moc"
