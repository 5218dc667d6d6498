#include "toolkit/canvas.h"
#include "testregistry.h"

#include <QTest>

namespace {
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

class TestCanvas : public QObject {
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
        QCOMPARE(c.pixel(2, 7), kBlack);  // closing edge back to the first point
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
