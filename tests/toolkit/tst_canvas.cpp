#include "testregistry.h"
#include "toolkit/canvas.h"

#include <QTest>

#include <algorithm>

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
} // namespace

class TestCanvas : public QObject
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

    void lineExcludesEndPoint_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("pixels");
        QTest::newRow("horizontal") << QPoint(1, 5) << QPoint(11, 5) << 10;
        QTest::newRow("vertical upwards") << QPoint(4, 12) << QPoint(4, 2) << 10;
        QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(6, 6) << 6;
        QTest::newRow("steep") << QPoint(3, 1) << QPoint(5, 13) << 12;
        QTest::newRow("single point is nothing") << QPoint(3, 3) << QPoint(3, 3) << 0;
    }
    void lineExcludesEndPoint()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, pixels);
        Canvas c(16, 16);
        c.pen.color = kRed;
        c.line(from.x(), from.y(), to.x(), to.y());
        QCOMPARE(countColour(c, kRed), pixels);
        if (pixels > 0)
            QCOMPARE(c.pixel(from.x(), from.y()), kRed);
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
};

IKM_TEST(TestCanvas)
#include "tst_canvas.moc"
