#include "alaworacle.h"
#include "app/forms.h"
#include "coder/numtext.h"
#include "lab/codingwalkthrough.h"
#include "lab/formlb.h"
#include "lab/formtab.h"
#include "modalscript.h"
#include "narration/codingnarration.h"
#include "narration/erroranalysis.h"
#include "testregistry.h"
#include "toolkit/canvas.h"
#include "toolkit/picturebox.h"
#include "toolkit/tabcontrol.h"

#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

namespace
{

// Red is used for the current sample and its path, teal for the weighing bars. Colours are
// compared exactly, so a blended edge pixel does not count as either.
const QColor red(255, 0, 0);
const QColor teal(0, 128, 128);

bool isRed(const Canvas &canvas, int x, int y)
{
    return canvas.pixel(x, y) == red;
}

// Number of pixels of one colour in a box: where a digit or code text was written.
int colourPixels(const Canvas &canvas, const QColor &colour, int x, int y, int w, int h)
{
    int n = 0;
    // The far edges are excluded: a box at 205, 124 of 30 by 12 covers columns 205 to 234 and rows
    // 124 to 135. Each comparison adds 0 or 1.
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            n += canvas.pixel(i, j) == colour;
    return n;
}

int redPixels(const Canvas &canvas, int x, int y, int w, int h)
{
    return colourPixels(canvas, red, x, y, w, h);
}

} // namespace

// Whole coding runs through the lab-work window, one click of "&Дальше" at a time.
class TestCodingRun : public QObject
{
    Q_OBJECT

    TFormLB *f = nullptr;

    // A new run through the window's own reset, the level typed into its input box.
    void beginRun(const QString &typed)
    {
        ModalScript script;
        script.type(typed);
        f->LabNew();
        QVERIFY(script.done());
        QCOMPARE(script.unexpected(), 0);
        QCOMPARE(f->Run.sample(), *numtext::read(f->Edit1->text()));
        QCOMPARE(f->Run.sample(), std::round(*numtext::read(typed) * 100) / 100);
    }
    void click(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            f->BitBtn1->click();
    }
    QString memo() const { return f->Memo1->toPlainText(); }

private slots:
    void init()
    {
        createForms();
        f = FormLB;
    }
    void cleanup() { destroyForms(); }

    // Every sentence of every step for one sample, and the code word against the reference coder.
    void everyStep_data()
    {
        QTest::addColumn<QString>("typed");
        const char *levels[] = {"0",      "-0,25", "0,01",    "5,5",     "-5,5",   "15,99",   "16",
                                "-16",    "31,99", "32",      "37,5",    "63,99",  "64",      "-100",
                                "127,99", "128",   "171",     "-171",    "171,37", "255,99",  "256",
                                "511,99", "512",   "-512",    "1023,99", "1024",   "1037,25", "1983,99",
                                "1984",   "-1984", "2047,99", "2048",    "-2048",  "2048,01", "2049",
                                "-2099",  "3000",  "-9999",   "-0",      "-0,004", "12,3456"};
        for (const char *level : levels)
            QTest::newRow(level) << QString::fromUtf8(level);
    }
    void everyStep()
    {
        QFETCH(QString, typed);
        beginRun(typed);
        const QString levelText = f->Edit1->text();
        const double sample = f->Run.sample();
        const QString code = alaworacle::codeWord(sample);
        const int p1 = code[0] == QLatin1Char('1');

        click();
        QCOMPARE(memo(), coding::introLines().join(QLatin1Char('\n')));

        click();
        QCOMPARE(memo(), coding::signLines(levelText, sample).join(QLatin1Char('\n')));
        QCOMPARE(f->Edit2->text(), code.left(1) + QStringLiteral("XXXXXXX"));

        for (int cycle = 1; cycle <= 3; ++cycle) {
            click();
            QCOMPARE(f->Run.cycle(), cycle + 1);
            // The trial node: the segment of the bits decided so far with the trial bit set.
            const int trialSegment =
                (code.mid(1, cycle - 1) + QStringLiteral("1")).leftJustified(3, '0').toInt(nullptr, 2);
            QCOMPARE(f->Run.lastCycle().trialReference, (p1 ? 1 : -1) * (8 << trialSegment));
            QCOMPARE(memo(),
                     coding::segmentCycleLines(cycle, levelText, sample, f->Run.lastCycle().trialReference)
                         .join(QLatin1Char('\n')));
            QCOMPARE(f->Edit2->text(), code.left(cycle + 1) + QString(7 - cycle, QLatin1Char('X')));
            QCOMPARE(f->Run.model().P(cycle + 1), code[cycle] == QLatin1Char('1') ? 1 : 0);
        }

        click(); // 6
        const int segment = code.mid(1, 3).toInt(nullptr, 2);
        QCOMPARE(int(f->Run.model().SegmentNumber), segment);
        QCOMPARE(f->Run.model().ReferenceSignal, (p1 ? 1 : -1) * (segment == 0 ? 0 : 8 << segment));
        QCOMPARE(FormTab->Panel1->y(), 198 - 20 * segment);
        QCOMPARE(FormTab->Panel2->y(), 218 - 20 * segment);
        QVERIFY(!FormTab->Panel1->isHidden() && !FormTab->Panel2->isHidden());

        click(); // 7
        QVERIFY(f->Panel1->isHidden());
        QVERIFY(!f->Panel3->isHidden());
        QCOMPARE(int(f->Run.model().QuantStep), segment == 0 ? 1 : 1 << (segment - 1));
        const int step = f->Run.model().QuantStep;
        const int lowerBoundary = segment == 0 ? 0 : 8 << segment;

        for (int bit = 5; bit <= 8; ++bit) {
            click(); // trial
            const int trial = lowerBoundary + step * (code.mid(4, bit - 5).toInt(nullptr, 2) << (9 - bit)) +
                              step * (1 << (8 - bit));
            QCOMPARE(std::abs(f->Run.lastCycle().trialReference), trial);
            QCOMPARE(f->Edit2->text().mid(bit - 1, 1), QStringLiteral("1"));
            const QString trialText =
                coding::levelTrialLines(bit - 1, levelText, sample, f->Run.lastCycle().trialReference)
                    .join(QLatin1Char('\n'));
            QCOMPARE(memo(), trialText);
            click(); // outcome
            const bool accepted = code[bit - 1] == QLatin1Char('1');
            QCOMPARE(memo(), trialText + QLatin1Char('\n') + coding::levelOutcomeLine(bit, accepted));
            QCOMPARE(f->Edit2->text(), code.left(bit) + QString(8 - bit, QLatin1Char('X')));
        }

        click(); // 16
        QCOMPARE(coder::codeWordText(f->Run.model().RegisterBits), code);
        QCOMPARE(memo(), coding::resultLines(levelText, f->Run.model()).join(QLatin1Char('\n')));
        QCOMPARE(f->Edit2->text(), code);

        click(); // 17
        QVERIFY(f->TabControl1->isHidden());
        QCOMPARE(f->Memo1->width(), 562);
        QCOMPARE(std::abs(f->Run.model().ReferenceSignal),
                 lowerBoundary + step * code.mid(4).toInt(nullptr, 2));
        QCOMPARE(memo(), erroranalysis::lines(f->Run.result(), sample, levelText).join(QLatin1Char('\n')));
        QCOMPARE(memo().contains(QStringLiteral("Произошла перегрузка")), std::fabs(sample) > 2048);
    }

    // The red path through the search tree, the decided digits and the segment's code.
    void segmentPath_data()
    {
        QTest::addColumn<QString>("levelText");
        // Five nodes, one per column: the root, the trials of P2, P3 and P4, and the end node of
        // the segment.
        QTest::addColumn<QVector<QPoint>>("path");
        QTest::addColumn<QPoint>("codeAt");
        // 171 passes 128 and moves up to the 512 node at row 90. It fails there and drops to the
        // 256 node at 110, fails again and ends at 130, the node of segment 4.
        QTest::newRow("171") << "171"
                             << QVector<QPoint>{{40, 210}, {80, 130}, {120, 90}, {160, 110}, {200, 130}}
                             << QPoint(205, 124);
        // The path is mirrored about row 210, so 130 becomes 290 and 90 becomes 330. The code text
        // is not mirrored: it still starts 6 rows above its end node.
        QTest::newRow("-171") << "-171"
                              << QVector<QPoint>{{40, 210}, {80, 290}, {120, 330}, {160, 310}, {200, 290}}
                              << QPoint(205, 284);
        // 0 and -0,25 reach the same end node from opposite sides, so their codes stand at
        // different rows, 198 and 210.
        QTest::newRow("0") << "0" << QVector<QPoint>{{40, 210}, {80, 130}, {120, 170}, {160, 190}, {200, 210}}
                           << QPoint(205, 198);
        QTest::newRow("-0,25") << "-0,25"
                               << QVector<QPoint>{{40, 210}, {80, 290}, {120, 250}, {160, 230}, {200, 210}}
                               << QPoint(205, 210);
        // The last two nodes share row 70, which makes the final branch level. An overload takes
        // the same path as any other positive sample of segment 7.
        QTest::newRow("2099") << "2099"
                              << QVector<QPoint>{{40, 210}, {80, 130}, {120, 90}, {160, 70}, {200, 70}}
                              << QPoint(205, 64);
    }
    void segmentPath()
    {
        QFETCH(QString, levelText);
        QFETCH(QVector<QPoint>, path);
        QFETCH(QPoint, codeAt);
        beginRun(levelText);
        // Six clicks go through P4 and the segment step, by which time the whole path and the code
        // have to be drawn.
        click(6);
        const Canvas &canvas = f->Image1->canvas();
        // Five nodes make four branches, each probed at its start and its middle. The end node
        // itself is not probed; the code text beside it is checked further down.
        for (int i = 0; i + 1 < path.size(); ++i) {
            const QPoint a = path[i], b = path[i + 1];
            QVERIFY2(isRed(canvas, a.x(), a.y()), qPrintable(QStringLiteral("node %1").arg(i)));
            QVERIFY2(isRed(canvas, (a.x() + b.x()) / 2, (a.y() + b.y()) / 2),
                     qPrintable(QStringLiteral("branch %1").arg(i)));
        }
        // Nothing red strays off the path between the first and the last column.
        QVERIFY(!isRed(canvas, 100, path[1].y() + (path[1].y() < 210 ? 60 : -60)));
        // The code text stands right of the end node, the digits beside each trial node.
        QVERIFY(redPixels(canvas, codeAt.x(), codeAt.y(), 30, 12) > 20);
        // Written over the blue code of the same place, which no longer shows.
        QCOMPARE(colourPixels(canvas, QColor(0, 0, 255), codeAt.x(), codeAt.y(), 30, 12), 0);
        // The sign digit is a 1 above the root, at row 194, or a 0 below it, at row 215.
        QVERIFY(redPixels(canvas, 50, levelText.startsWith('-') ? 215 : 194, 8, 12) > 3);
    }

    // 171: P5 rejected (bar erased), P6 accepted (bar stays), P7 rejected, P8 accepted.
    void levelBars()
    {
        beginRun(QStringLiteral("171"));
        // The seventh click brings up the zoomed plot, with no bit tried yet.
        click(7);
        const Canvas &plot = f->Image4->canvas();
        // 171 lies 43 above the start of segment 4, and 43 * 15 / 8 = 80.6 rounds to 81. Row 300
        // is the segment's lower boundary.
        const int sampleRow = 300 - 81;
        QVERIFY(isRed(plot, 140, sampleRow));
        // The line is two rows thick, and the second row is accepted on either side.
        QVERIFY(isRed(plot, 140, sampleRow + 1) || isRed(plot, 140, sampleRow - 1));
        QVERIFY(redPixels(plot, 5, 295 - 81, 30, 12) > 10); // the label "171"
        QCOMPARE(plot.pixel(40, 200), QColor(Qt::black));   // level axis
        QCOMPARE(plot.pixel(100, 60), QColor(Qt::black));   // upper boundary

        click(); // trial of P5: bar of 8 levels
        // The bar covers rows 180 to 299, so the two probes fall on either side of the sample line
        // at 219.
        QCOMPARE(plot.pixel(100, 250), teal);
        QCOMPARE(plot.pixel(100, 190), teal);
        QVERIFY(isRed(plot, 100, sampleRow)); // the sample line is drawn over the bar
        click();                              // rejected
        // Erasing has to clear the bar both below and above the sample line, and then leave the
        // line and the time axis in place, as the checks after it require.
        QCOMPARE(plot.pixel(100, 250), QColor(Qt::white));
        QCOMPARE(plot.pixel(100, 190), QColor(Qt::white));
        QVERIFY(isRed(plot, 100, sampleRow));
        QCOMPARE(plot.pixel(100, 300), QColor(Qt::black)); // time axis kept

        click(2); // P6: bar of 4 levels from x = 81, accepted
        // Four levels of 15 pixels reach up to row 240, so 241 is just inside the bar.
        QCOMPARE(plot.pixel(150, 280), teal);
        QCOMPARE(plot.pixel(150, 241), teal);
        // Column 60 lies left of this bar, where only the rejected P5 bar stood; it must not come
        // back.
        QCOMPARE(plot.pixel(60, 280), QColor(Qt::white));
        click(2); // P7: bar from the accepted 4 levels up by 2, rejected
        // P7's bar filled rows 210 to 239 and is gone again, while the accepted P6 bar beneath it
        // stays.
        QCOMPARE(plot.pixel(150, 230), QColor(Qt::white));
        QCOMPARE(plot.pixel(150, 280), teal);
        click(2); // P8: bar of 1 level from 4, accepted
        // P8 adds one level on top of the accepted four, rows 225 to 239, from column 161 on.
        QCOMPARE(plot.pixel(180, 235), teal);
        QCOMPARE(f->Edit2->text(), QStringLiteral("11000101"));
    }

    void overloadSampleAboveTheUpperBoundary()
    {
        beginRun(QStringLiteral("-2099"));
        click(7);
        const Canvas &plot = f->Image4->canvas();
        // The offset of 2099 is 1075 * 15 / 64, rounded to 252, so the line is at 300 - 252 = 48,
        // which is 12 rows above the upper boundary at 60.
        QVERIFY(isRed(plot, 140, 48));
        // The box is only 4 rows tall, 43 to 46, so that the red sample line at 48 and the row
        // next to it cannot be counted as part of the label.
        QVERIFY(redPixels(plot, 5, 43, 30, 4) > 0);
        click(8); // all accepted: the bars fill the segment
        // The accepted bars add up to 15 levels, 225 pixels, and so reach row 75: row 80 is inside
        // them and row 70 above.
        QCOMPARE(plot.pixel(190, 80), teal);
        QCOMPARE(plot.pixel(190, 70), QColor(Qt::white)); // the top level is never reached
        QCOMPARE(plot.pixel(190, 295), teal);
    }

    // The formula under the zoomed plot is rewritten, never written over: no stale digits remain.
    void formulaRewritten()
    {
        beginRun(QStringLiteral("5,5"));
        click(8);
        Canvas &plot = f->Image4->canvas();
        QImage before = plot.image().copy(5, 330, 306, 12);
        click(7); // to the last outcome
        QImage after = plot.image().copy(5, 330, 306, 12);
        QVERIFY(before != after);
        // A freshly drawn formula of the final register is pixel for pixel what the plot shows.
        Canvas fresh(311, 385);
        fresh.font = plot.font;
        fresh.fontColor = QColor(0, 0, 255);
        fresh.textOut(5, 330, coding::weighingFormulaLine(0, 1, f->Run.model(), 4));
        QCOMPARE(fresh.image().copy(5, 330, 306, 12), after);
    }

    // The last step ends the run and starts the next one from the amplitude plot.
    void lastStepStartsANewRun()
    {
        beginRun(QStringLiteral("171"));
        click(17);
        ModalScript script;
        script.type(QStringLiteral("-5"));
        click();
        QVERIFY(script.done());
        QCOMPARE(script.unexpected(), 0);
        QCOMPARE(f->Edit1->text(), QStringLiteral("-5"));
        QCOMPARE(f->Coding->step(), 0);
        QVERIFY(!f->Panel1->isHidden());
        QVERIFY(f->Panel3->isHidden());
        QCOMPARE(f->Memo1->width(), 225);
        QVERIFY(!f->TabControl1->isHidden());
        click(2);
        QCOMPARE(memo(), coding::signLines(QStringLiteral("-5"), -5).join(QLatin1Char('\n')));
        QCOMPARE(f->Edit2->text(), QStringLiteral("0XXXXXXX"));
    }
};

IKM_TEST(TestCodingRun)

#include "tst_codingrun.moc"
