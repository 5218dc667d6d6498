// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testregistry.h"
#include "toolkit/canvas.h"

#include <QTest>
#include <QtMath>

#include <algorithm>
#include <functional>

namespace
{
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);

int countColour(const Canvas &canvas, QColor colour)
{
    int n = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            n += canvas.pixel(x, y) == colour;
    return n;
}

// Every pixel of one colour, row by row.
QVector<QPoint> pixelsOf(const Canvas &canvas, QColor colour)
{
    QVector<QPoint> found;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) == colour)
                found << QPoint(x, y);
    return found;
}

QVector<QPoint> rowByRow(QVector<QPoint> points)
{
    std::sort(points.begin(), points.end(),
              [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    return points;
}
} // namespace

class CanvasTest : public QObject
{
    Q_OBJECT
private slots:
    void rectangleExcludesRightAndBottom()
    {
        Canvas c(20, 20);
        c.pen.color = kBlack;
        c.brush.color = kBlue;
        c.rectangle(2, 3, 8, 7);
        QCOMPARE(c.pixel(2, 3), kBlack);
        QCOMPARE(c.pixel(7, 6), kBlack);
        QCOMPARE(c.pixel(8, 6), kWhite);
        QCOMPARE(c.pixel(7, 7), kWhite);
        QCOMPARE(c.pixel(3, 4), kBlue);
        QCOMPARE(countColour(c, kBlue), 4 * 2);
        QCOMPARE(countColour(c, kBlack), 2 * 6 + 2 * 2);
    }

    // A box one pixel across is all outline: the pen's colour, none of the brush's.
    void thinRectangleIsAllOutline_data()
    {
        QTest::addColumn<QRect>("box"); // left, top, right, bottom as passed to rectangle()
        QTest::addColumn<QVector<QPoint>>("pixels");
        QTest::newRow("one pixel wide")
            << QRect(QPoint(2, 3), QPoint(3, 7)) << QVector<QPoint>{{2, 3}, {2, 4}, {2, 5}, {2, 6}};
        QTest::newRow("one pixel high")
            << QRect(QPoint(4, 5), QPoint(8, 6)) << QVector<QPoint>{{4, 5}, {5, 5}, {6, 5}, {7, 5}};
        QTest::newRow("one pixel") << QRect(QPoint(6, 6), QPoint(7, 7)) << QVector<QPoint>{{6, 6}};
    }
    void thinRectangleIsAllOutline()
    {
        QFETCH(QRect, box);
        QFETCH(QVector<QPoint>, pixels);
        Canvas c(12, 12);
        c.pen.color = kBlack;
        c.brush.color = kBlue;
        c.rectangle(box.left(), box.top(), box.right(), box.bottom());
        QCOMPARE(pixelsOf(c, kBlack), pixels);
        QCOMPARE(countColour(c, kBlue), 0);
    }

    // The bounding box's right column and bottom row lie outside the ellipse, and the outline
    // touches the other four edges of the box.
    void ellipseExcludesRightAndBottom_data()
    {
        QTest::addColumn<QRect>("box"); // left, top, right, bottom as passed to ellipse()
        QTest::newRow("odd sizes") << QRect(QPoint(2, 3), QPoint(13, 10));
        QTest::newRow("even sizes") << QRect(QPoint(4, 1), QPoint(12, 17));
        QTest::newRow("at the origin") << QRect(QPoint(0, 0), QPoint(9, 9));
    }
    void ellipseExcludesRightAndBottom()
    {
        QFETCH(QRect, box);
        const int x1 = box.left(), y1 = box.top(), x2 = box.right(), y2 = box.bottom();
        Canvas c(20, 20);
        c.pen.color = kBlack;
        c.brush.color = kBlue;
        c.ellipse(x1, y1, x2, y2);
        int minX = 99, minY = 99, maxX = -1, maxY = -1;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x)
                if (c.pixel(x, y) != kWhite) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        QCOMPARE(minX, x1);
        QCOMPARE(minY, y1);
        QCOMPARE(maxX, x2 - 1);
        QCOMPARE(maxY, y2 - 1);
        const QPoint centre((x1 + x2) / 2, (y1 + y2) / 2);
        QCOMPARE(c.pixel(centre.x(), centre.y()), kBlue);
        QCOMPARE(c.pixel(x2 - 1, centre.y()), kBlack);
        QCOMPARE(c.pixel(centre.x(), y2 - 1), kBlack);
    }

    // The pixels of a line, named: where a slanted line steps sideways, and on which side of a
    // tie (the exact line passing halfway between two pixels) the step falls.
    void lineExcludesEndPoint_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QVector<QPoint>>("pixels");
        QTest::newRow("horizontal") << QPoint(1, 5) << QPoint(11, 5)
                                    << QVector<QPoint>{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5},
                                                       {6, 5}, {7, 5}, {8, 5}, {9, 5}, {10, 5}};
        QTest::newRow("vertical upwards")
            << QPoint(4, 12) << QPoint(4, 2) << QVector<QPoint>{{4, 12}, {4, 11}, {4, 10}, {4, 9}, {4, 8},
                                                                {4, 7},  {4, 6},  {4, 5},  {4, 4}, {4, 3}};
        QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(6, 6)
                                  << QVector<QPoint>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
        // Ties at rows 3.5 and 9.5: the line steps right at rows 4 and 10.
        QTest::newRow("steep") << QPoint(3, 1) << QPoint(5, 13)
                               << QVector<QPoint>{{3, 1}, {3, 2}, {3, 3}, {4, 4},  {4, 5},  {4, 6},
                                                  {4, 7}, {4, 8}, {4, 9}, {5, 10}, {5, 11}, {5, 12}};
        // Ties at columns 3.5 and 9.5: the line steps down at columns 4 and 10.
        QTest::newRow("shallow") << QPoint(1, 3) << QPoint(13, 5)
                                 << QVector<QPoint>{{1, 3}, {2, 3}, {3, 3}, {4, 4},  {5, 4},  {6, 4},
                                                    {7, 4}, {8, 4}, {9, 4}, {10, 5}, {11, 5}, {12, 5}};
        QTest::newRow("single point is nothing") << QPoint(3, 3) << QPoint(3, 3) << QVector<QPoint>{};
    }
    void lineExcludesEndPoint()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QVector<QPoint>, pixels);
        Canvas c(16, 16);
        c.pen.color = kRed;
        c.line(from.x(), from.y(), to.x(), to.y());
        QCOMPARE(pixelsOf(c, kRed), rowByRow(pixels));
        QCOMPARE(c.pixel(to.x(), to.y()), kWhite);
    }

    void polylineJoinsWithoutGaps()
    {
        Canvas c(20, 20);
        c.pen.color = kRed;
        c.polyline({{2, 2}, {10, 2}, {10, 10}});
        QCOMPARE(countColour(c, kRed), 16);
        QCOMPARE(c.pixel(10, 2), kRed);
        QCOMPARE(c.penPos(), QPoint(10, 10));
    }

    void widePenCoversBothSides()
    {
        Canvas c(30, 30);
        c.pen.color = kBlue;
        c.pen.width = 2;
        c.line(5, 10, 25, 10);
        // Two rows thick along the middle of the line, nothing three rows away.
        QCOMPARE(c.pixel(15, 10), kBlue);
        QVERIFY(c.pixel(15, 9) == kBlue || c.pixel(15, 11) == kBlue);
        QCOMPARE(c.pixel(15, 13), kWhite);
        QCOMPARE(c.pixel(15, 7), kWhite);
    }

    void polygonIsClosedAndFilled()
    {
        Canvas c(20, 20);
        c.pen.color = kBlack;
        c.brush.color = kRed;
        c.polygon({{2, 2}, {12, 2}, {12, 12}, {2, 12}});
        QCOMPARE(c.pixel(2, 7), kBlack); // closing edge back to the first point
        QCOMPARE(c.pixel(12, 7), kBlack);
        QCOMPARE(c.pixel(7, 7), kRed);
        QCOMPARE(c.pixel(14, 7), kWhite);
    }

    void floodFillStopsAtAnotherColour()
    {
        Canvas c(20, 20);
        c.pen.color = kBlack;
        c.brush.clear = true;
        c.rectangle(2, 2, 12, 12);
        c.brush = {kRed, false};
        c.floodFill(5, 5, kWhite);
        QCOMPARE(c.pixel(5, 5), kRed);
        QCOMPARE(c.pixel(10, 10), kRed);
        QCOMPARE(c.pixel(2, 2), kBlack);
        QCOMPARE(c.pixel(15, 15), kWhite);
        QCOMPARE(countColour(c, kRed), 8 * 8); // inside the outline of 2..11
        // Starting on a pixel of another colour than the surface changes nothing.
        c.brush.color = kBlue;
        c.floodFill(5, 5, kWhite);
        QCOMPARE(countColour(c, kBlue), 0);
    }

    // A cleared brush paints nothing, a fill included.
    void clearedBrushFillsNothing()
    {
        Canvas c(20, 20);
        c.pen.color = kBlack;
        c.brush.clear = true;
        c.rectangle(2, 2, 12, 12);
        c.brush.color = kRed;
        c.floodFill(5, 5, kWhite);
        c.floodFill(15, 15, kWhite);
        QCOMPARE(countColour(c, kRed), 0);
        QCOMPARE(countColour(c, kWhite), 20 * 20 - 36); // all but the outline
    }

    // A region that runs to the image's last column is filled there too, whether the seed lies
    // inside it or on that column.
    void floodFillReachesTheRightEdge_data()
    {
        QTest::addColumn<QPoint>("seed");
        QTest::newRow("seed inside") << QPoint(10, 5);
        QTest::newRow("seed on the last column") << QPoint(19, 9);
    }
    void floodFillReachesTheRightEdge()
    {
        QFETCH(QPoint, seed);
        Canvas c(20, 10);
        c.pen.color = kBlack;
        c.line(5, 0, 5, 10); // the wall: column 5, rows 0..9
        c.brush = {kRed, false};
        c.floodFill(seed.x(), seed.y(), kWhite);
        for (int y = 0; y < c.height(); ++y)
            QCOMPARE(c.pixel(19, y), kRed);
        QCOMPARE(countColour(c, kRed), 14 * 10); // columns 6..19, every row
        QCOMPARE(c.pixel(4, 5), kWhite);
    }

    void opaqueAndTransparentText()
    {
        Canvas c(60, 20, kBlue);
        c.brush.color = kWhite;
        c.textOut(2, 2, QStringLiteral("1"));
        QCOMPARE(c.pixel(2, 2), kWhite); // the text cell is painted in the brush colour
        Canvas t(60, 20, kBlue);
        t.brush.clear = true;
        t.textOut(2, 2, QStringLiteral("1"));
        QCOMPARE(t.pixel(2, 2), kBlue);
        QCOMPARE(countColour(t, kWhite), 0);
    }

    // A screen with more device pixels per pixel gets the same drawing finer: boxes, straight lines
    // and fills cover the same pixels, each now `ratio` device pixels across.
    void finerRenderingKeepsThePlaces_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("125 %") << 1.25;
        QTest::newRow("150 %") << 1.5;
        QTest::newRow("200 %") << 2.0;
        QTest::newRow("300 %") << 3.0;
    }
    void finerRenderingKeepsThePlaces()
    {
        QFETCH(qreal, ratio);
        Canvas c(40, 30);
        c.pen.color = kBlack;
        c.brush.clear = true;
        c.rectangle(2, 2, 20, 14); // an outline 2..19 x 2..13
        c.line(20, 8, 30, 8);      // 20..29 on row 8
        c.line(35, 25, 35, 5);     // 25 down to 6 in column 35
        c.pen.width = 3;
        c.line(5, 22, 15, 22);
        c.brush = {kBlue, false};
        c.fillRect(24, 16, 32, 28);
        c.brush = {kRed, false};
        c.floodFill(10, 10, kWhite);
        c.setPixel(0, 29, kBlue);

        Canvas::Rendering finer;
        c.render(finer, ratio);
        QCOMPARE(finer.image.devicePixelRatio(), ratio);
        QCOMPARE(finer.image.size(), QSize(qCeil(40 * ratio), qCeil(30 * ratio)));
        // Every pixel's centre has the pixel's colour; the wide pen's round ends and edges are
        // the one place a centre may fall either way.
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                if (y >= 20 && y <= 24 && x >= 3 && x <= 17)
                    continue;
                const QPoint centre(int((x + 0.5) * ratio), int((y + 0.5) * ratio));
                QVERIFY2(finer.image.pixelColor(centre) == c.pixel(x, y),
                         qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
            }
        QCOMPARE(countColour(c, kRed), 16 * 10);
    }

    // The outline's pixels of small ellipses, named: at one device pixel per pixel the outline is
    // the classic one, not the band a finer screen gets.
    void ellipseOutlinePixels_data()
    {
        QTest::addColumn<QRect>("box"); // left, top, right, bottom as passed to ellipse()
        QTest::addColumn<QVector<QPoint>>("pixels");
        QTest::newRow("7 x 5") << QRect(QPoint(1, 1), QPoint(8, 6))
                               << QVector<QPoint>{{3, 1}, {4, 1}, {5, 1}, {2, 2}, {6, 2}, {1, 3},
                                                  {7, 3}, {2, 4}, {6, 4}, {3, 5}, {4, 5}, {5, 5}};
        QTest::newRow("4 x 9") << QRect(QPoint(2, 0), QPoint(6, 9))
                               << QVector<QPoint>{{3, 0}, {4, 0}, {2, 1}, {5, 1}, {2, 2}, {5, 2},
                                                  {2, 3}, {5, 3}, {2, 4}, {5, 4}, {2, 5}, {5, 5},
                                                  {2, 6}, {5, 6}, {2, 7}, {5, 7}, {3, 8}, {4, 8}};
    }
    void ellipseOutlinePixels()
    {
        QFETCH(QRect, box);
        QFETCH(QVector<QPoint>, pixels);
        Canvas c(12, 12);
        c.pen.color = kBlack;
        c.brush.clear = true;
        c.ellipse(box.left(), box.top(), box.right(), box.bottom());
        QCOMPARE(pixelsOf(c, kBlack), rowByRow(pixels));
    }

    // Reading the bitmap between drawing calls, as the flood fill and the windows do, leaves the
    // same picture as reading it once at the end, on the bitmap and on a finer rendering carried on
    // between the readings.
    void readingBetweenStepsChangesNothing()
    {
        const auto draw = [](Canvas &c, const std::function<void()> &between) {
            c.pen.color = kBlack;
            c.brush.clear = true;
            c.rectangle(1, 1, 30, 20);
            between();
            c.line(1, 10, 30, 10);
            between();
            c.brush = {kRed, false};
            c.floodFill(5, 5, kWhite);
            between();
            c.ellipse(8, 12, 20, 19);
            between();
            c.brush = {kBlue, false};
            c.floodFill(25, 15, kWhite);
            c.setPixel(0, 0, kRed);
            between();
            c.font.setPixelSize(11);
            c.textOut(3, 2, QStringLiteral("P5"));
            c.pen.width = 2;
            c.line(31, 0, 39, 20);
        };
        Canvas once(40, 24);
        draw(once, [] {});
        Canvas::Rendering fresh;
        once.render(fresh, 1.5);

        Canvas read(40, 24);
        Canvas::Rendering carried;
        draw(read, [&] {
            QVERIFY(read.pixel(2, 2).isValid());
            read.render(carried, 1.5);
        });
        read.render(carried, 1.5);
        QCOMPARE(read.image(), once.image());
        QCOMPARE(carried.image, fresh.image);
        QCOMPARE(read.pixel(24, 5), kRed);
        QCOMPARE(read.pixel(25, 15), kBlue);
    }

    // A line one pixel wide is one pixel wide on the finer screen too, not a blurred band.
    void fineLineIsSharp()
    {
        Canvas c(10, 10);
        c.pen.color = kBlack;
        c.line(0, 4, 10, 4);
        Canvas::Rendering finer;
        c.render(finer, 2);
        for (int y = 0; y < finer.image.height(); ++y)
            for (int x = 0; x < finer.image.width(); ++x)
                QCOMPARE(finer.image.pixelColor(x, y), y == 8 || y == 9 ? kBlack : kWhite);
    }

    // What was drawn after a rendering is added to it; a cleared canvas starts afresh.
    void renderingCarriesOn()
    {
        Canvas c(30, 20);
        c.pen.color = kBlack;
        c.ellipse(2, 2, 18, 16);
        Canvas::Rendering carried;
        c.render(carried, 1.5);
        c.brush = {kRed, false};
        c.floodFill(9, 9, kWhite);
        c.font.setPixelSize(11);
        c.textOut(19, 2, QStringLiteral("7"));
        c.render(carried, 1.5);
        Canvas::Rendering fresh;
        c.render(fresh, 1.5);
        QCOMPARE(carried.image, fresh.image);
        QVERIFY(carried.image.pixelColor(int(9.5 * 1.5), int(9.5 * 1.5)) == kRed);

        c.clear(kBlue);
        c.render(carried, 1.5);
        QCOMPARE(carried.image.pixelColor(int(9.5 * 1.5), int(9.5 * 1.5)), kBlue);
        QCOMPARE(carried.image.pixelColor(int(19.5 * 1.5), int(4.5 * 1.5)), kBlue);
    }

    // The bitmap is made at its first use, of the size and on the ground the latest resize and
    // clear asked for.
    void bitmapMadeAtFirstUse()
    {
        Canvas c;
        c.resize(20, 10, kRed);
        QCOMPARE(c.width(), 20);
        QCOMPARE(c.height(), 10);
        c.clear(kBlue);
        c.pen.color = kBlack;
        c.line(0, 0, 5, 0);
        QCOMPARE(c.pixel(4, 0), kBlack);
        QCOMPARE(c.pixel(5, 0), kBlue);
        QCOMPARE(countColour(c, kBlue), 20 * 10 - 5);

        c.resize(6, 4, kRed);
        QCOMPARE(c.image().size(), QSize(6, 4));
        QCOMPARE(countColour(c, kRed), 6 * 4);
        Canvas::Rendering finer;
        c.render(finer, 2);
        QCOMPARE(finer.image.pixelColor(11, 7), kRed);
    }

    // A canvas drawn over for very long without a clear still renders all of its drawing.
    void longDrawingKeepsEverything()
    {
        Canvas c(300, 200);
        for (int i = 0; i < 60000; ++i)
            c.setPixel(i % 300, (i / 300) % 200, (i / 60000.0) < 0.5 ? kRed : kBlue);
        c.setPixel(299, 199, kBlack);
        Canvas::Rendering finer;
        c.render(finer, 2);
        for (const QPoint &p :
             {QPoint(0, 0), QPoint(150, 100), QPoint(298, 199), QPoint(10, 50), QPoint(299, 199)})
            QCOMPARE(finer.image.pixelColor(2 * p.x() + 1, 2 * p.y() + 1), c.pixel(p.x(), p.y()));
    }

    // A picture with a source is drawn afresh at the ratio; one without is enlarged.
    void picturesDrawnForTheRatio()
    {
        QImage plain(4, 4, QImage::Format_RGB32);
        plain.fill(kRed);
        Canvas c;
        c.setPicture(plain, [](qreal ratio) {
            QImage fine(qCeil(4 * ratio), qCeil(4 * ratio), QImage::Format_RGB32);
            fine.setDevicePixelRatio(ratio);
            fine.fill(kBlue);
            return fine;
        });
        QCOMPARE(c.pixel(1, 1), kRed);
        Canvas::Rendering finer;
        c.render(finer, 2);
        QCOMPARE(finer.image.size(), QSize(8, 8));
        QCOMPARE(finer.image.pixelColor(7, 7), kBlue);

        Canvas enlarged;
        enlarged.setPicture(plain);
        enlarged.render(finer, 2);
        QCOMPARE(finer.image.pixelColor(0, 0), kRed);
        QCOMPARE(finer.image.pixelColor(7, 7), kRed);
    }
};

IKM_TEST(CanvasTest)
#include "tst_canvas.moc"
