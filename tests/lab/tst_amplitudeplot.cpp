// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/amplitudeplot.h"
#include "testregistry.h"
#include "toolkit/canvas.h"
#include "toolkit/fonts.h"

#include <QTest>

namespace
{

// Qt compares QColor values by colour spec as well as by channels, so a pixel must come back as
// exactly this opaque RGB colour. A shade blended by smoothing would not match.
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

// Draws the static picture alone, with no sample line under it. The rows that expect white count
// on everything drawStatic leaves undrawn being white on this canvas.
Canvas staticPlot()
{
    Canvas canvas(313, 385);
    amplitudeplot::drawStatic(canvas);
    return canvas;
}

// A blue text as the plot writes it, alone on white, cut to its cell.
QImage textCell(const QString &text)
{
    // The text's size must be known before the cell canvas can be constructed, so a throwaway
    // canvas measures it first. Both canvases need the same font, or the cell would cut the glyphs
    // or leave a margin.
    Canvas probe(1, 1);
    probe.font = fonts::sans(11);
    const QSize size = probe.textExtent(text);
    Canvas cell(size.width(), size.height());
    cell.font = fonts::sans(11);
    cell.fontColor = kBlue;
    cell.brush.color = kWhite;
    cell.textOut(0, 0, text);
    return cell.image();
}

} // namespace

// The coding tab's static picture checked pixel by pixel at its fixed coordinates and colours.
class AmplitudePlotTest : public QObject
{
    Q_OBJECT

private slots:
    void pixels_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        // Axes with arrows, frame and grid.
        QTest::newRow("signal axis top") << QPoint(40, 30) << kBlack;
        // Lines stop one pixel short of their end point: the axis that ends at row 380 still
        // paints row 379, and the next row of the table expects 380 to be white.
        QTest::newRow("signal axis below the frame") << QPoint(40, 379) << kBlack;
        QTest::newRow("signal axis end excluded") << QPoint(40, 380) << kWhite;
        QTest::newRow("left arrow stroke end excluded") << QPoint(37, 40) << kWhite;
        // On a straight line from (40, 30) to (37, 40), row 37 lies 3 * 7 / 10 = 2.1 pixels to the
        // side. That rounds to column 38 here and, mirrored, to 42 on the right.
        QTest::newRow("left arrow stroke") << QPoint(38, 37) << kBlack;
        QTest::newRow("right arrow stroke") << QPoint(42, 37) << kBlack;
        QTest::newRow("frame top") << QPoint(100, 50) << kBlack;
        QTest::newRow("frame right") << QPoint(240, 300) << kBlack;
        QTest::newRow("frame bottom") << QPoint(100, 370) << kBlack;
        QTest::newRow("clock-cycle line") << QPoint(80, 60) << kBlack;
        QTest::newRow("last clock-cycle line") << QPoint(200, 360) << kBlack;
        QTest::newRow("time axis beyond the frame") << QPoint(255, 210) << kBlack;
        QTest::newRow("nothing past the arrow tip") << QPoint(261, 210) << kWhite;
        QTest::newRow("time arrow upper stroke") << QPoint(255, 208) << kBlack;
        QTest::newRow("time arrow lower stroke") << QPoint(255, 212) << kBlack;
        QTest::newRow("outside the grid") << QPoint(250, 100) << kWhite;
        // Fifteen rows, 20 pixels apart, between the frame's rows 50 and 370. Column 235 is clear
        // of the codes that start at 205 and lies just inside the frame's right side at 240.
        for (int y = 70; y <= 350; y += 20)
            QTest::newRow(qPrintable(QStringLiteral("grid row %1").arg(y))) << QPoint(235, y) << kBlack;
        QTest::newRow("between grid rows") << QPoint(235, 80) << kWhite;
        // The tree, width 2, over the grid.
        QTest::newRow("root to +128") << QPoint(60, 170) << kBlue;
        QTest::newRow("root to -128") << QPoint(60, 250) << kBlue;
        QTest::newRow("+128 to +512") << QPoint(100, 110) << kBlue;
        QTest::newRow("+32 to segment 0") << QPoint(160, 190) << kBlue;
        QTest::newRow("+1024 to segment 7") << QPoint(180, 70) << kBlue;
        QTest::newRow("wide pen's second row") << QPoint(180, 69) << kBlue;
        QTest::newRow("+1024 to segment 6") << QPoint(180, 80) << kBlue;
        QTest::newRow("+256 to segment 5") << QPoint(180, 110) << kBlue;
        QTest::newRow("-64 to segment -3") << QPoint(180, 270) << kBlue;
        QTest::newRow("-1024 to segment -6") << QPoint(180, 340) << kBlue;
        // At column 140 the nearest branches pass rows 100 and 160, and the grid has rows 130 and
        // 150, so row 140 belongs to neither.
        QTest::newRow("no branch between +512 and +32") << QPoint(140, 140) << kWhite;
    }

    void pixels()
    {
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        // Drawn once, when the first row runs, and shared by the later rows. It is const, so no
        // row can change what the next one reads.
        static const Canvas plot = staticPlot();
        QCOMPARE(plot.pixel(at.x(), at.y()), colour);
    }

    // Every bit label and end code is its own text in blue on an opaque white cell, so the lines
    // below it are hidden: the cell matches the same text written alone.
    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("rows"); // of the cell to compare; a later text may cover the rest
        QTest::newRow("sign 1") << "1" << QPoint(50, 194) << 0;
        QTest::newRow("sign 0") << "0" << QPoint(50, 215) << 0;
        // "Away" and "towards" are seen from the time axis at row 210. For +128, whose node is at
        // row 130, away is upwards (109) and towards is downwards (139); for -128 the two sides
        // swap.
        QTest::newRow("+128 away") << "1" << QPoint(81, 109) << 0;
        QTest::newRow("+128 towards") << "0" << QPoint(81, 139) << 0;
        QTest::newRow("-128 away is below") << "1" << QPoint(81, 299) << 0;
        QTest::newRow("-128 towards is above") << "0" << QPoint(81, 269) << 0;
        QTest::newRow("+512 towards") << "0" << QPoint(121, 97) << 0;
        QTest::newRow("-32 away") << "1" << QPoint(121, 257) << 0;
        QTest::newRow("+1024 away") << "1" << QPoint(161, 55) << 0;
        QTest::newRow("+16 towards") << "0" << QPoint(161, 195) << 0;
        QTest::newRow("-16 away") << "1" << QPoint(161, 233) << 0;
        QTest::newRow("-16 towards") << "0" << QPoint(161, 213) << 0;
        QTest::newRow("-1024 away") << "1" << QPoint(161, 353) << 0;
        // A code's text starts 6 pixels above the row of its end node: 70 gives 64. The two codes
        // of segment 0 share the node at row 210 and are moved apart to 198 and 210.
        QTest::newRow("code 1111") << "1111" << QPoint(205, 64) << 0;
        QTest::newRow("code 0111") << "0111" << QPoint(205, 344) << 0;
        QTest::newRow("code 1100") << "1100" << QPoint(205, 124) << 0;
        QTest::newRow("code 0001") << "0001" << QPoint(205, 224) << 0;
        // The next code starts 210 - 198 = 12 rows lower and covers what follows, so the
        // comparison stops after 12 rows.
        QTest::newRow("code 1000, partly under 0000") << "1000" << QPoint(205, 198) << 12;
        QTest::newRow("code 0000 drawn last") << "0000" << QPoint(205, 210) << 0;
    }

    void texts()
    {
        QFETCH(QString, text);
        QFETCH(QPoint, at);
        QFETCH(int, rows);
        static const Canvas plot = staticPlot();
        QImage expected = textCell(text);
        // Cropping the expected image also shrinks the area cut from the plot below, which takes
        // its size from it.
        if (rows > 0)
            expected = expected.copy(0, 0, expected.width(), rows);
        QCOMPARE(plot.image().copy(QRect(at, expected.size())), expected);
    }

    // The sample line goes down first, so the grid and the tree lie over it.
    void gridLiesOverTheSample_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<int>("row");
        QTest::newRow("0 on the time axis") << 0.0 << 210;
        // Segment 4 runs from row 130 (128) to row 110 (256), so 171 lies 43 / 128 * 20 = 6.7 rows
        // up, at 123.
        QTest::newRow("171") << 171.0 << 123;
        QTest::newRow("-16 on a grid row") << -16.0 << 230;
        QTest::newRow("2099 on the frame") << 2099.0 << 50;
        // At segment 7's slope of 20 rows per 1024 this level would fall far below the 385-row
        // canvas. The expected row 374 is only four below the frame.
        QTest::newRow("-9999 below the frame") << -9999.0 << 374;
    }

    void gridLiesOverTheSample()
    {
        QFETCH(double, level);
        QFETCH(int, row);
        Canvas canvas(313, 385);
        amplitudeplot::drawSampleLine(canvas, level);
        amplitudeplot::drawStatic(canvas);
        // Horizontal black lines lie on 50, 70 and so on to 370, frame and time axis included. Row
        // 210 gives 160 % 20 = 0 and is covered; row 123 gives 13 and stays red.
        const bool onGrid = row >= 50 && row <= 370 && (row - 50) % 20 == 0;
        QCOMPARE(canvas.pixel(235, row), onGrid ? kBlack : kRed);
        // The sample line is two pixels thick, its row and the one above. A one-pixel grid line
        // hides just the lower one, so red must remain here, and the row below must stay white.
        QCOMPARE(canvas.pixel(235, row - 1), kRed);
        QCOMPARE(canvas.pixel(60, row + 1), kWhite);
        if (row > 50 && row < 370)
            QCOMPARE(canvas.pixel(120, row), kBlack);
    }
};

IKM_TEST(AmplitudePlotTest)
#include "tst_amplitudeplot.moc"
