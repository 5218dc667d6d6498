// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/diagram.h"
#include "testregistry.h"
#include "toolkit/canvas.h"

#include <QTest>

namespace
{

// Paints the whole diagram, or single arrows, onto an in-memory canvas and checks exact pixels, so
// the expected coordinates here are the contract for the picture's geometry. freshDiagram()
// supplies the picture, and kBlocks tells the block tests where each block stands and where its
// flood fill starts. The tests go from arrows to wires and blocks, then to what the narration does
// on top: lighting a block, releasing it, redrawing wires in red and repainting. Colours are
// compared exactly, so a blended edge pixel would count as neither colour.
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);

// Each block's bounding box (right and bottom edges excluded) and the point inside its top-left
// corner where the narration's flood fill starts.
struct BlockPlace {
    const char *name;
    QRect box;
    QPoint fill;
};
// A QRect built from two points includes both corners, so ЗУ covers x 25..54 and y 15..44, 30 by
// 30 pixels. Each fill point lies 2 pixels right of and below its box corner, which is past the
// one-pixel outline: (25, 15) gives (27, 17). A fill started on the outline would find black
// instead of blue.
const BlockPlace kBlocks[] = {
    {"ЗУ", QRect(QPoint(25, 15), QPoint(54, 44)), {27, 17}},
    {"К", QRect(QPoint(185, 15), QPoint(224, 44)), {187, 17}},
    {"ФЭС 1", QRect(QPoint(25, 75), QPoint(94, 104)), {27, 77}},
    {"ФЭС 2", QRect(QPoint(115, 75), QPoint(184, 104)), {117, 77}},
    {"Логика выбора", QRect(QPoint(25, 135), QPoint(184, 164)), {27, 137}},
    {"Экспандер", QRect(QPoint(55, 195), QPoint(184, 224)), {57, 197}},
    {"Ф", QRect(QPoint(225, 235), QPoint(254, 324)), {227, 237}},
    {"Цифр. регистр", QRect(QPoint(25, 335), QPoint(184, 364)), {27, 337}},
};

// The diagram as the first run paints it: on a blank surface of the picture's size.
Canvas freshDiagram()
{
    Canvas c(310, 382);
    diagram::drawDiagram(c);
    return c;
}

} // namespace

// QTest runs a slot ending in _data before the slot it is named after, then calls that slot once
// for each row. A Q_OBJECT class defined in a source file needs the generated .moc included at the
// end of that file.
class DiagramTest : public QObject
{
    Q_OBJECT
private slots:
    void arrowsV_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("shafts");
        // A count of zero or less has to leave the canvas blank; with an empty shaft list the test
        // expects no red in any column of the rows it samples.
        QTest::newRow("none for count 0") << 10 << 5 << 0 << QList<int>{};
        QTest::newRow("none for a negative count") << 10 << 5 << -3 << QList<int>{};
        QTest::newRow("single arrow at x") << 10 << 7 << 1 << QList<int>{10};
        // Arrow n stands at x + n * step: 6, 6 + 10 = 16 and 6 + 20 = 26.
        QTest::newRow("row by step") << 6 << 10 << 3 << QList<int>{6, 16, 26};
    }
    void arrowsV()
    {
        QFETCH(int, x);
        QFETCH(int, step);
        QFETCH(int, count);
        QFETCH(QList<int>, shafts);
        Canvas c(40, 40);
        // Pen and brush are both red, so that shaft, outline and filled head all count as the
        // arrow.
        c.pen.color = kRed;
        c.brush.color = kRed;
        diagram::drawArrowsV(c, x, 5, 30, step, count);
        // A shaft from the tip down to the end point, which is excluded.
        for (int col = 0; col < 40; ++col) {
            // Row 20 lies below the heads, whose base is at row 10, so a red pixel there can only
            // be a shaft. Comparing both truth values also catches a stray shaft in a column that
            // should be empty.
            const bool shaft = shafts.contains(col);
            QCOMPARE(c.pixel(col, 20) == kRed, shaft);
            QCOMPARE(c.pixel(col, 29) == kRed, shaft);
            QCOMPARE(c.pixel(col, 30), kWhite);
            QCOMPARE(c.pixel(col, 4), kWhite);
        }
        // The head: tip at (h, 5), base 4 pixels wide 5 pixels below it.
        for (int h : shafts) {
            QCOMPARE(c.pixel(h, 5), kRed);
            QCOMPARE(c.pixel(h - 2, 10), kRed);
            QCOMPARE(c.pixel(h + 2, 10), kRed);
            QCOMPARE(c.pixel(h - 3, 10), kWhite);
            QCOMPARE(c.pixel(h + 3, 10), kWhite);
        }
    }

    void arrowG()
    {
        Canvas c(40, 20);
        c.pen.color = kRed;
        c.brush.color = kRed;
        // The horizontal arrow runs from x = 5 to its tip at x = 25 on row 10, and here both ends
        // are painted. Its head's base stands 5 pixels behind the tip, at x = 20, and reaches 2
        // pixels up and down, rows 8 to 12.
        diagram::drawArrowG(c, 5, 10, 25);
        QCOMPARE(c.pixel(4, 10), kWhite);
        QCOMPARE(c.pixel(5, 10), kRed);
        QCOMPARE(c.pixel(25, 10), kRed); // the head's tip
        QCOMPARE(c.pixel(26, 10), kWhite);
        QCOMPARE(c.pixel(20, 8), kRed);
        QCOMPARE(c.pixel(20, 12), kRed);
        QCOMPARE(c.pixel(20, 7), kWhite);
        QCOMPARE(c.pixel(20, 13), kWhite);
    }

    // Single pixels of the diagram whose colour its geometry fixes.
    void probes_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("W1 head of the first input") << QPoint(35, 107) << kBlue;
        // The eleven inputs of ФЭС 1 start at x = 35 and stand 5 apart, so the last is at 35 + 10
        // * 5 = 85.
        QTest::newRow("W1 last shaft") << QPoint(85, 120) << kBlue;
        // A wire's shadow lies 2 pixels right and 2 down. The shaft at 35 has its shadow at 37 and
        // the next shaft is at 40, so column 39 has to stay white; a thicker shadow would close
        // the gap.
        QTest::newRow("W1 shadow beside its shaft") << QPoint(37, 122) << kBlack;
        QTest::newRow("W1 gap between two shadows") << QPoint(39, 122) << kWhite;
        QTest::newRow("W2 last shaft") << QPoint(175, 120) << kBlue;
        QTest::newRow("W3 output H1") << QPoint(70, 180) << kBlue;
        // Expander outputs stand 10 apart from x = 70, so H11 is at 70 + 10 * 10 = 170.
        QTest::newRow("W3 output H11") << QPoint(170, 180) << kBlue;
        QTest::newRow("W3 shadow of H1") << QPoint(72, 182) << kBlack;
        QTest::newRow("W3 nothing between outputs") << QPoint(75, 180) << kWhite;
        QTest::newRow("W4 wire of P1") << QPoint(40, 300) << kBlue;
        QTest::newRow("W4 head under the selection logic") << QPoint(40, 166) << kBlue;
        QTest::newRow("W5 wire of P4") << QPoint(100, 300) << kBlue;
        QTest::newRow("W6 wire of P8") << QPoint(170, 330) << kBlue;
        QTest::newRow("no wire between P4 and P5") << QPoint(115, 300) << kWhite;
        QTest::newRow("W7 input into ЗУ") << QPoint(10, 30) << kBlue;
        QTest::newRow("W7 head") << QPoint(20, 28) << kBlue;
        QTest::newRow("W8 ЗУ to К") << QPoint(100, 25) << kBlue;
        QTest::newRow("W8 shadow") << QPoint(100, 27) << kBlack;
        QTest::newRow("W9 riser") << QPoint(60, 50) << kBlue;
        QTest::newRow("W9 into К") << QPoint(100, 35) << kBlue;
        QTest::newRow("W9 shadow") << QPoint(100, 37) << kBlack;
        QTest::newRow("W10 riser") << QPoint(150, 60) << kBlue;
        QTest::newRow("W10 junction dot above the line") << QPoint(150, 33) << kBlue;
        QTest::newRow("W11 feedback wire") << QPoint(205, 200) << kBlue;
        QTest::newRow("W11 shadow") << QPoint(207, 200) << kBlack;
        QTest::newRow("W11 corner") << QPoint(205, 350) << kBlue;
        QTest::newRow("W11 run to the register") << QPoint(195, 350) << kBlue;
        QTest::newRow("W11 run's shadow") << QPoint(195, 352) << kBlack;
        // The register's box ends before x = 185 and its shadow takes columns 185 and 186. Blue at
        // 186 therefore holds only if the feedback arrow is painted after that shadow.
        QTest::newRow("W11 head over the register's shadow") << QPoint(186, 350) << kBlue;
        QTest::newRow("W11 head's wing") << QPoint(190, 348) << kBlue;
        QTest::newRow("W12 dot of P1 left of its wire") << QPoint(38, 245) << kBlue;
        QTest::newRow("W12 dot of P8 left of its wire") << QPoint(168, 315) << kBlue;
        QTest::newRow("W12 tap of P1 into Ф") << QPoint(215, 245) << kBlue;
        QTest::newRow("W12 head of P8's tap") << QPoint(220, 313) << kBlue;
        QTest::newRow("W12 tap's shadow") << QPoint(215, 247) << kBlack;
        QTest::newRow("W13 serial output") << QPoint(280, 280) << kBlue;
        QTest::newRow("W13 tip") << QPoint(300, 280) << kBlue;
        QTest::newRow("W13 shadow") << QPoint(280, 282) << kBlack;
        QTest::newRow("beyond W13") << QPoint(304, 280) << kWhite;
        QTest::newRow("background left of the register wires") << QPoint(15, 250) << kWhite;
    }
    void probes()
    {
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        // Painted once and shared by all rows, which is possible because the probes only read it.
        // Tests that paint on the diagram take a canvas of their own.
        static const Canvas c = freshDiagram();
        QCOMPARE(c.pixel(at.x(), at.y()), colour);
    }

    // Each block: a black outline, a blue inside that its flood fill can reach from the fill point,
    // and a black band 2 pixels wide outside its right and bottom edges, broken only by blue wires.
    void blocks_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QPoint>("fill");
        for (const BlockPlace &b : kBlocks)
            QTest::newRow(b.name) << b.box << b.fill;
    }
    void blocks()
    {
        QFETCH(QRect, box);
        QFETCH(QPoint, fill);
        // From here right and bottom are the first coordinates outside the box: ЗУ gives 55 and
        // 45.
        const int left = box.left(), top = box.top(), right = box.right() + 1, bottom = box.bottom() + 1;
        Canvas c = freshDiagram();

        QCOMPARE(c.pixel(left, top), kBlack);
        QCOMPARE(c.pixel(right - 1, bottom - 1), kBlack);
        // One pixel in from the corner must already be blue, which fixes the outline at one pixel
        // wide there.
        QCOMPARE(c.pixel(right - 2, bottom - 2), kBlue);
        QCOMPARE(c.pixel(fill.x(), fill.y()), kBlue);

        // The shadow starts 2 pixels down and right of the block's corners.
        QCOMPARE(c.pixel(right, top), kWhite);
        // Together with the pixel at (right, top) this shows that the shadow is shifted and not a
        // frame around the block: next to the top-right and bottom-left corners the background is
        // still white.
        QCOMPARE(c.pixel(left, bottom), kWhite);
        QCOMPARE(c.pixel(right + 1, bottom + 1), kBlack);
        QCOMPARE(c.pixel(right + 2, bottom + 2), kWhite);
        int black = 0;
        int band = 0;
        // QVERIFY2 returns from the lambda, not from the test, when it fails. The failure is
        // recorded, but the loops below go on and the bad pixel is left out of both counters.
        auto bandPixel = [&](int x, int y) {
            const QColor p = c.pixel(x, y);
            QVERIFY2(p == kBlack || p == kBlue, qPrintable(QStringLiteral("band pixel %1,%2").arg(x).arg(y)));
            black += p == kBlack;
            ++band;
        };
        // The two columns right of the box include the shadow's bottom-right corner, so the rows
        // below stop before x = right and no pixel is counted twice. For ЗУ that is 30 * 2 + 28 *
        // 2 = 116 band pixels.
        for (int y = top + 2; y < bottom + 2; ++y) {
            bandPixel(right, y);
            bandPixel(right + 1, y);
        }
        for (int x = left + 2; x < right; ++x) {
            bandPixel(x, bottom);
            bandPixel(x, bottom + 1);
        }
        // Blue is accepted anywhere in the band because wires cross it, so a band painted wholly
        // blue would pass the pixel check. Asking for a black majority rules that out.
        QVERIFY2(black * 2 > band,
                 qPrintable(QStringLiteral("%1 of %2 band pixels black").arg(black).arg(band)));

        // The red caption stands inside the block.
        int red = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                red += c.pixel(x, y) == kRed;
        QVERIFY(red > 20);

        // Highlighting floods the block's inside only, and releasing gives the diagram back.
        Canvas lit = c;
        // The fill paints with the brush colour and spreads over the colour given as its last
        // argument. The test relies on c keeping the unlit picture for the comparison at the end.
        lit.brush.color = kYellow;
        lit.floodFill(fill.x(), fill.y(), kBlue);
        int yellow = 0;
        for (int y = 0; y < lit.height(); ++y)
            for (int x = 0; x < lit.width(); ++x) {
                if (lit.pixel(x, y) != kYellow)
                    continue;
                QVERIFY2(x > left && x < right - 1 && y > top && y < bottom - 1,
                         qPrintable(QStringLiteral("yellow at %1,%2").arg(x).arg(y)));
                ++yellow;
            }
        // More than half the area within the outline must turn yellow, for ЗУ more than 392 of 28
        // * 28 = 784 pixels. Full cover cannot be asked for: the caption stays red, and blue
        // enclosed by its letters is out of the fill's reach.
        QVERIFY(yellow * 2 > (right - left - 2) * (bottom - top - 2));
        // Releasing is the same fill with the colours swapped, so it restores the picture exactly
        // as long as the yellow area is the one that was blue.
        lit.brush.color = kBlue;
        lit.floodFill(fill.x(), fill.y(), kYellow);
        QCOMPARE(lit.image(), c.image());
    }

    void captionsNeverLeaveTheirBlocks()
    {
        const Canvas c = freshDiagram();
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                if (c.pixel(x, y) != kRed)
                    continue;
                bool inside = false;
                // Shrinking the box by one pixel on each side takes the outline away, so red on
                // the outline counts as outside too. For ЗУ the allowed range is x 26..53.
                for (const BlockPlace &b : kBlocks)
                    inside |= b.box.adjusted(1, 1, -1, -1).contains(x, y);
                QVERIFY2(inside, qPrintable(QStringLiteral("red at %1,%2").arg(x).arg(y)));
            }
    }

    // Each call paints over what is there: drawing twice changes nothing, and a block the
    // narration left yellow turns blue again.
    void repaintRestoresTheDiagram()
    {
        Canvas c = freshDiagram();
        const QImage first = c.image();
        c.brush.color = kYellow;
        c.floodFill(27, 337, kBlue);
        // Yellow brush and red pen are left set on the canvas, so the repaint below also shows
        // that drawDiagram does not depend on the tools it finds.
        c.pen.color = kRed;
        diagram::drawArrowsV(c, diagram::expanderOutputArrow(3));
        // Without this check the last comparison would also pass if the two calls above had
        // painted nothing.
        QVERIFY(c.image() != first);
        diagram::drawDiagram(c);
        QCOMPARE(c.image(), first);
    }

    // The arrows the narration redraws in red stand on the diagram's own wires: H1..H11 of the
    // expander, the inputs of ФЭС 1 and of ФЭС 2.
    void arrowRowsOfTheNarration_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("expanderX");
        QTest::addColumn<int>("fes1X");
        QTest::addColumn<int>("fes2X");
        QTest::newRow("H1") << 1 << 70 << 35 << 125;
        // With i = 4 the expander gives 70 + 3 * 10 = 100, ФЭС 1 gives 35 + 3 * 5 = 50 and ФЭС 2
        // gives 125 + 3 * 5 = 140.
        QTest::newRow("H4") << 4 << 100 << 50 << 140;
        QTest::newRow("H11") << 11 << 170 << 85 << 175;
    }
    void arrowRowsOfTheNarration()
    {
        QFETCH(int, i);
        QFETCH(int, expanderX);
        QFETCH(int, fes1X);
        QFETCH(int, fes2X);
        const diagram::ArrowsV expander = diagram::expanderOutputArrow(i);
        // The tip's y is the first row below the block the arrow points at: 165 under the
        // selection logic, 105 under the shapers.
        QCOMPARE(QPoint(expander.x, expander.y), QPoint(expanderX, 165));
        QCOMPARE(expander.count, 1);
        // The second argument is the sign bit: 1 picks ФЭС 1 and 0 picks ФЭС 2. selectedShaper,
        // checked at the end, has to follow the same convention, or the lit block and the red
        // inputs would belong to different shapers.
        const diagram::ArrowsV fes1 = diagram::fesInputArrow(i, 1);
        QCOMPARE(QPoint(fes1.x, fes1.y), QPoint(fes1X, 105));
        const diagram::ArrowsV fes2 = diagram::fesInputArrow(i, 0);
        QCOMPARE(QPoint(fes2.x, fes2.y), QPoint(fes2X, 105));
        // Each lies on a blue wire of the fresh diagram.
        const Canvas c = freshDiagram();
        QCOMPARE(c.pixel(expanderX, 180), kBlue);
        QCOMPARE(c.pixel(fes1X, 120), kBlue);
        QCOMPARE(c.pixel(fes2X, 120), kBlue);
        QCOMPARE(diagram::fillPoint(diagram::selectedShaper(1)), QPoint(27, 77));
        QCOMPARE(diagram::fillPoint(diagram::selectedShaper(0)), QPoint(117, 77));
    }
};

IKM_TEST(DiagramTest)
#include "tst_diagram.moc"
