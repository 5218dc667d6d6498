// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The quantisation explorer as a student meets it: from the menu, tab by tab, zoomed, saved, and
// a sample taken over into the lab.

#include "modalscript.h"

#include "app/labaccess.h"
#include "app/mainmenu.h"
#include "coder/codingrun.h"
#include "explorer/chartview.h"
#include "explorer/explorercharts.h"
#include "explorer/explorerwindow.h"
#include "explorer/vectorchart.h"
#include "lab/labwindow.h"
#include "testregistry.h"
#include "testwindows.h"
#include "toolkit/guarded.h"
#include "toolkit/tabcontrol.h"

#include <QAbstractSeries>
#include <QChart>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

#include <algorithm>

namespace
{

// Takes the first axis of that orientation, so on a chart with two vertical axes only the first is
// seen. The chart must already have one: first() needs a list that is not empty. An axis of
// another class comes back as null from the cast.
QValueAxis *axis(ExplorerChartView *view, Qt::Orientation orientation)
{
    return qobject_cast<QValueAxis *>(view->chart()->axes(orientation).first());
}

// The tick labels the chart shows along one side, left to right or bottom to top; with two axes
// on a side, one axis after the other.
QStringList axisLabels(ExplorerChartView *view, Qt::Orientation orientation)
{
    // Label positions are read from the scene below, so a pending layout has to be carried out
    // first and queued events delivered; otherwise the plot area and the labels could be those of
    // the previous range.
    view->chart()->layout()->activate();
    QApplication::processEvents();
    QList<QGraphicsTextItem *> shown;
    for (QGraphicsItem *item : view->scene()->items()) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        bool number = false;
        if (text && text->isVisible())
            QString(text->toPlainText()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
        if (number)
            shown << text;
    }
    // The plot area is in the chart's coordinates and the label centres are in the scene's, so the
    // comparison relies on the chart lying at the scene's origin.
    const QRectF area = view->chart()->plotArea();
    QStringList labels;
    // Appends one side's labels in reading order. For the vertical orientation true means left of
    // the plot and false right of it; the horizontal one has labels only for true.
    auto side = [&](bool first) {
        QList<QGraphicsTextItem *> items;
        for (QGraphicsTextItem *t : shown) {
            const QPointF c = t->mapToScene(t->boundingRect().center());
            // A label stands beside its tick: under the plot for the horizontal axis, left or right
            // of it for the vertical ones.
            const bool across = c.x() >= area.left() - 1 && c.x() <= area.right() + 1;
            // The margin of one pixel keeps the labels of the end ticks, whose centres lie right
            // at the plot's edge and may be rounded just past it.
            const bool along = c.y() >= area.top() - 1 && c.y() <= area.bottom() + 1;
            const bool below = across && c.y() > area.bottom() + 1;
            const bool left = along && c.x() < area.left() - 1, right = along && c.x() > area.right() + 1;
            if (orientation == Qt::Horizontal ? below && first : (first ? left : right))
                items << t;
        }
        // Scene y grows downwards, so the vertical labels are sorted by falling y to come out
        // bottom to top.
        std::sort(items.begin(), items.end(), [orientation](QGraphicsTextItem *a, QGraphicsTextItem *b) {
            const QPointF pa = a->mapToScene(a->boundingRect().center());
            const QPointF pb = b->mapToScene(b->boundingRect().center());
            return orientation == Qt::Horizontal ? pa.x() < pb.x() : pa.y() > pb.y();
        });
        for (QGraphicsTextItem *t : items)
            labels << t->toPlainText();
    };
    side(true);
    if (orientation == Qt::Vertical)
        side(false);
    return labels;
}

// Names come in the order the chart holds its series, and repeated names are kept, so a test can
// compare both the order and the number of curves.
QStringList seriesNames(ExplorerChartView *view)
{
    QStringList names;
    for (QAbstractSeries *s : view->chart()->series())
        names << s->name();
    return names;
}

// The explorer's controls, found as tools find them: by their objectNames.
template <class Control> Control *control(const QString &name)
{
    // The search is by class and name together, through the window's whole tree of children. A
    // miss ends the run with qFatal, so callers use the result without a null check.
    auto *found = windows::explorerWindow()->findChild<Control *>(name);
    if (!found)
        qFatal("the explorer has no %s", qPrintable(name));
    return found;
}

// The chart of a tab, once it is made.
ExplorerChartView *chart(int tab)
{
    // Tabs count from 0 and object names from 1: tab 2 is "Chart3". Unlike control(), this returns
    // null while there is no such chart, so that tests can poll it with QTRY_VERIFY.
    return windows::explorerWindow()->findChild<ExplorerChartView *>(QStringLiteral("Chart%1").arg(tab + 1));
}

QWidget *page(int tab)
{
    // Pages follow the same numbering from 1 as the charts, but a missing page is fatal here.
    return control<QWidget>(QStringLiteral("Page%1").arg(tab + 1));
}

QDoubleSpinBox *signalBox(const char *name)
{
    return control<QDoubleSpinBox>(QLatin1String(name));
}

QTableWidget *sampleTable()
{
    return control<QTableWidget>(QStringLiteral("Table1"));
}

void click(const char *button)
{
    // QPushButton::click() runs the connected slots before it returns. A button that opens a modal
    // dialog therefore holds the test here until the dialog closes, and whatever answers the
    // dialog has to be set up beforehand.
    control<QPushButton>(QLatin1String(button))->click();
}

// As the student picks a tab: by its tab bar.
void pickTab(int tab)
{
    // The bar emits currentChanged only when the index differs, so picking the tab that is already
    // current triggers nothing.
    control<TabControl>(QStringLiteral("TabControl1"))->tabBar()->setCurrentIndex(tab);
}

// A file that cannot be opened yields a text no export starts with, so the failure shows up in the
// comparison and is not mistaken for an empty file.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

// Each test drives the real windows through their named controls and reads results back from
// widgets, chart items or saved files. Since the windows are made anew for every test function and
// data row, a changed signal, a zoomed axis or an unlocked lab does not reach the next one.
class ExplorerWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init() before and cleanup() after every test function, and for a data-driven
    // test around each row, so no window pointer may be kept from one row to the next.
    void init() { createWindows(); }
    void cleanup() { destroyWindows(); }

    // The eight designed buttons keep their places, captions and order; the ninth stands below.
    void menuButtonBelowTheEight()
    {
        // Listed from top to bottom as they stand on the form, which is not the order of their
        // names: Button8 comes second. The index is used below to work out the position.
        const QList<QPushButton *> buttons{windows::menuButton("Button1"), windows::menuButton("Button8"),
                                           windows::menuButton("Button2"), windows::menuButton("Button3"),
                                           windows::menuButton("Button4"), windows::menuButton("Button5"),
                                           windows::menuButton("Button6"), windows::menuButton("Button7")};
        const QStringList captions{"&Как пользоваться программой",
                                   "&Цель работы",
                                   "&Общие сведения об ИКМ-30",
                                   "&Тестирование",
                                   "&Выполнение работы",
                                   "&Результат тестирования",
                                   "Об &авторах",
                                   "В&ыход"};
        for (int i = 0; i < buttons.size(); ++i) {
            // Buttons are 40 pixels apart: index 0 is at y = 8 and index 7 at 8 + 40 * 7 = 288.
            // The ninth carries the spacing on at 328.
            QCOMPARE(buttons[i]->geometry(), QRect(8, 8 + 40 * i, 217, 33));
            QCOMPARE(buttons[i]->text(), captions[i]);
        }
        QCOMPARE(windows::mainMenu()->size(), QSize(576, 416));
        QCOMPARE(windows::menuButton("Button9")->objectName(), QStringLiteral("Button9"));
        // The letter after the ampersand is the Cyrillic И, whose lower case is U+0438; the loop
        // at the end looks for it among the mnemonics of the other eight.
        QCOMPARE(windows::menuButton("Button9")->text(), QStringLiteral("&Исследование квантования"));
        QCOMPARE(windows::menuButton("Button9")->geometry(), QRect(8, 328, 217, 33));
        // The Tab key goes on from the last designed button to the new one, as the eye does.
        QCOMPARE(windows::menuButton("Button7")->nextInFocusChain(), windows::menuButton("Button9"));
        // Its Alt letter is nobody else's.
        for (QPushButton *b : buttons)
            QVERIFY(b->text().at(b->text().indexOf(QLatin1Char('&')) + 1).toLower() != QChar(0x0438));
    }

    void opensFromTheMenuAndReturns()
    {
        // Name and title are read before the button is clicked: the window object exists while it
        // is still hidden.
        QCOMPARE(windows::explorerWindow()->objectName(), QStringLiteral("FormExplorer"));
        QCOMPARE(windows::explorerWindow()->windowTitle(), QStringLiteral("Исследование квантования"));
        windows::menuButton("Button9")->click();
        QVERIFY(windows::explorerWindow()->isVisible());
        QVERIFY(!windows::mainMenu()->isVisible());
        // The chart need not be there as soon as the window is visible; QTRY_VERIFY keeps the
        // event loop running until it is found or the wait times out.
        QTRY_VERIFY(chart(ExplorerWindow::Characteristic));
        click("ExitButton");
        QVERIFY(!windows::explorerWindow()->isVisible());
        QVERIFY(windows::mainMenu()->isVisible());
    }

    // The series lists are compared whole and in order, so a curve added, renamed or moved in a
    // chart needs its row changed here too.
    void everyTabShowsItsChart_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("series");
        QTest::addColumn<QString>("xTitle");
        QTest::addColumn<QString>("yTitle");
        QTest::newRow("characteristic")
            << 0
            << QStringList{"Кодер ИКМ-30, характеристика A-87,6/13", "A-закон, A = 87,6", "Границы сегментов"}
            << "Уровень отсчёта, у.е."
            << "Выходной код";
        QTest::newRow("error") << 1
                               << QStringList{"Ошибка Uдек − Uотсчета", "Шаг квантования сегмента",
                                              "Границы сегментов"}
                               << "Уровень отсчёта, у.е."
                               << "Ошибка и шаг, у.е.";
        // The same speech name stands three times because the chart draws the test phrase once for
        // each of the three coders; only the position tells them apart.
        QTest::newRow("protection") << 2
                                    << QStringList{"Кодер ИКМ-30",
                                                   "Равномерный 8 бит (шаг 16 у.е.)",
                                                   "Равномерный 12 бит (шаг 1 у.е.)",
                                                   "Требование: 26 дБ",
                                                   "Пределы G.712",
                                                   "Пределы G.712, канал",
                                                   "Речь (фраза)",
                                                   "Речь (фраза)",
                                                   "Речь (фраза)"}
                                    << "Уровень сигнала, дБм0"
                                    << "Защищённость, дБ";
        QTest::newRow("signal") << 3
                                << QStringList{"Аналоговый сигнал", "Отсчёты АИМ", "Декодированные уровни",
                                               "Ошибка квантования (правая шкала)"}
                                << "Время, мс"
                                << "Уровень, у.е.";
    }
    void everyTabShowsItsChart()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, series);
        QFETCH(QString, xTitle);
        QFETCH(QString, yTitle);
        windows::menuButton("Button9")->click();
        pickTab(tab);
        QTRY_VERIFY(chart(tab));
        // Of the four chart pages just the picked one may be visible; the sound page is not looked
        // at here.
        for (int k = 0; k < 4; ++k)
            QCOMPARE(page(k)->isVisible(), k == tab);
        ExplorerChartView *view = chart(tab);
        QVERIFY(view && view->isVisible());
        QCOMPARE(seriesNames(view), series);
        QCOMPARE(axis(view, Qt::Horizontal)->titleText(), xTitle);
        // The title compared is that of the first vertical axis. On the signal tab the second one,
        // which carries the error scale, goes unchecked.
        QCOMPARE(axis(view, Qt::Vertical)->titleText(), yTitle);
        QVERIFY(view->chart()->legend()->isVisible());
    }

    void protectionRangesUnderTheChart()
    {
        windows::menuButton("Button9")->click();
        pickTab(ExplorerWindow::Protection);
        const QString text = control<QLabel>(QStringLiteral("RangeLabel"))->text();
        const QStringList lines = text.split(QLatin1Char('\n'));
        // One heading and one line for each of the three coders.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("Защищённость не ниже 26 дБ обеспечивает:"));
        // The companded coder from somewhere near -45 dBm0, the 8-bit one from near -20.
        QVERIFY2(lines[1].startsWith(QStringLiteral("  кодер ИКМ-30 - от -4")), qPrintable(lines[1]));
        // Comparing prefixes leaves room for small shifts of the measured curves: "-1" or "-2"
        // takes in any two-digit level from -10 to -29 dBm0, as "-4" above takes in -40 to -49.
        QVERIFY2(lines[2].startsWith(QStringLiteral("  равномерный 8 бит - от -1")) ||
                     lines[2].startsWith(QStringLiteral("  равномерный 8 бит - от -2")),
                 qPrintable(lines[2]));
        QVERIFY(lines[3].endsWith(QLatin1Char('.')));
    }

    // The crossings of 26 dB lie between the rows, by straight lines. A-law: -50 + 10 * (26 - 16)
    // / (36 - 16) = -45 at the bottom and 6 * (38 - 26) / (38 - 21) = 4,2 at the top, a range of
    // 49,2 dB. The 8-bit column peaks at 22 and never gets there. The 12-bit one starts at -50 +
    // 10 * 6 / 10 = -44 and is still above at the last row, so its range ends there, at +6.
    void rangeLinesOfAFixture()
    {
        // Arguments are the level in dBm0, then the ratios of the A-law, the 8-bit and the 12-bit
        // coder in dB.
        auto row = [](double l, double a, double u8, double u12) {
            quantisation::SnrRow r;
            r.dbm0 = l;
            r.alaw = a;
            r.uniform8 = u8;
            r.uniform12 = u12;
            return r;
        };
        const std::vector<quantisation::SnrRow> rows{row(-50, 16, 0, 20), row(-40, 36, 10, 30),
                                                     row(0, 38, 20, 70), row(6, 21, 22, 60)};
        QCOMPARE(explorercharts::rangeLines(rows),
                 (QStringList{"Защищённость не ниже 26 дБ обеспечивает:",
                              "  кодер ИКМ-30 - от -45 до +4,2 дБм0, диапазон 49,2 дБ;",
                              "  равномерный 8 бит - ни при одном уровне;",
                              "  равномерный 12 бит - от -44 до +6 дБм0, диапазон 50 дБ."}));
    }

    // Wheel and rubber band zoom in, reset returns to the whole range; segment numbers appear
    // where their segments become wide enough.
    void zoomAndReset()
    {
        windows::menuButton("Button9")->click();
        QTRY_VERIFY(chart(ExplorerWindow::Characteristic));
        ExplorerChartView *view = chart(ExplorerWindow::Characteristic);
        QValueAxis *x = axis(view, Qt::Horizontal);
        QCOMPARE(x->min(), -2048.0);
        // At the whole range segment 1, 16 units wide out of 4096, has no room for its number,
        // while segment 7 takes 1024 units on each side.
        QVERIFY(!view->visibleMarks().contains(QStringLiteral("1")));
        QVERIFY(view->visibleMarks().contains(QStringLiteral("7")));

        // Wheel notches over the middle of segment 0 close in on it: the level under the pointer
        // stays there but for the plot's shift as the axis labels change width.
        QAbstractSeries *stairs = view->chart()->series().first();
        // The value goes to a chart position, then to the scene, then to the viewport, since mouse
        // and wheel events are given in viewport pixels. Level 8 is the middle of segment 0, which
        // spans 0 to 16. The series tells the chart which axes to map by.
        const QPoint at8 = view->mapFromScene(
            view->chart()->mapToScene(view->chart()->mapToPosition(QPointF(8, 0), stairs)));
        for (int notch = 0; notch < 30; ++notch) {
            // An angle delta of 120 is one notch of an ordinary wheel, and a positive one turns
            // away from the user. The event goes to the viewport because a scroll area takes its
            // input there.
            QWheelEvent wheel(at8, view->mapToGlobal(at8), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(view->viewport(), &wheel);
        }
        const QString range = QStringLiteral("%1..%2").arg(x->min()).arg(x->max());
        // The bounds are loose because the level under the pointer drifts a little at each notch:
        // the view must be narrower than 20 units and still touch the stretch 0 to 32, that is
        // segments 0 and 1.
        QVERIFY2(x->max() - x->min() < 20 && x->max() > 0 && x->min() < 32, qPrintable(range));
        const QStringList marks = view->visibleMarks();
        // After the zoom the marks at both ends of the list must belong to segment 0 or 1; the
        // range goes into the message to make a failure readable.
        QVERIFY2(!marks.isEmpty() && QStringList({"0", "1"}).contains(marks.first()) &&
                     QStringList({"0", "1"}).contains(marks.last()),
                 qPrintable(marks.join(' ') + QLatin1Char(' ') + range));

        click("ResetButton");
        QCOMPARE(x->min(), -2048.0);
        QCOMPARE(x->max(), 2048.0);

        // A rubber band over the right half of the plot.
        const QRectF area = view->chart()->plotArea();
        // Takes a point in the chart's coordinates, as plotArea() gives them, to the viewport
        // pixel for the mouse events.
        auto at = [view](QPointF p) { return view->mapFromScene(view->chart()->mapToScene(p)); };
        const QPoint from = at(QPointF(area.center().x() + 10, area.top() + 10));
        const QPoint to = at(QPointF(area.right() - 10, area.bottom() - 10));
        // The band starts 10 pixels right of the plot's centre, where the level is 0, and ends 10
        // pixels inside its right edge. The new range must therefore lie strictly between 0 and
        // 2048, which is what the check after the release asks.
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(view->viewport(), to);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, to);
        QVERIFY2(x->min() > 0 && x->max() < 2048,
                 qPrintable(QStringLiteral("%1..%2").arg(x->min()).arg(x->max())));
        click("ResetButton");
        QCOMPARE(x->min(), -2048.0);
    }

    void crosshairReadsTheAxes()
    {
        windows::menuButton("Button9")->click();
        QTRY_VERIFY(chart(ExplorerWindow::Characteristic));
        ExplorerChartView *view = chart(ExplorerWindow::Characteristic);
        // Level 1024 is where segment 7 begins, and its code is 16 * 7 = 64.
        const QPointF origin =
            view->chart()->mapToPosition(QPointF(1024, 64), view->chart()->series().first());
        const QPoint at = view->mapFromScene(view->chart()->mapToScene(origin));
        const QString text = view->readoutAt(at);
        // The point was rounded to a whole pixel, and a pixel covers several units of a 4096-unit
        // axis, so only the leading digits of the level and the code are compared.
        QVERIFY2(text.startsWith(QStringLiteral("U = 10")) && text.contains(QStringLiteral(" у.е.; код = 6")),
                 qPrintable(text));
        // The view's corner lies outside the plot, where there is no level to read and the text
        // stays empty.
        QVERIFY(view->readoutAt(QPoint(1, 1)).isEmpty());
    }

    // Pictures and data of every tab; the data are the tool's, byte for byte in the one CSV
    // dialect.
    // The table of each tab: its header, its rows, and the first rows worked out by hand (the
    // coder's top interval 1984..2048 у.е.; A-law 128 * (1 + ln(87,6 * 1984 / 2048)) / (1 + ln 87,6);
    // a tone of -70 dBm0 has 2048 * 10^((-70 - 3,14) / 20) у.е.; the signal's second sample
    // 2500 * sin(2pi * 1500,5 / 8000) overloads).
    void exportEveryTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("first"); // the beginnings of the first rows
        // 512 rows are 256 code words with two ends each. A boundary between words therefore
        // appears twice, once with each code: -1984 ends word -127 and begins word -126, which
        // draws the vertical edge of the step.
        QTest::newRow("characteristic")
            << 0 << "Uвх, у.е.;Код;Кодовая комбинация;A-закон (A=87,6)" << 512
            << QStringList{"-2048;-127;01111111;-128", "-1984;-127;01111111;-127,2574464",
                           "-1984;-126;01111110;-127,2574464"};
        // The error is the decoded level less the input. The interval -2048 to -1984 decodes to
        // its middle, -2016, so the error is +32 at one end and -32 at the other, and jumps back
        // to +32 where the next interval begins.
        QTest::newRow("error") << 1 << "Uвх, у.е.;Uдек, у.е.;Ошибка, у.е.;Шаг, у.е." << 512
                               << QStringList{"-2048;-2016;32;64", "-1984;-2016;-32;64", "-1984;-1952;32;64"};
        // 77 rows at 1 dB apart run from -70 to +6 dBm0. The expected beginnings close with a
        // semicolon, so the amplitude has to match to its last digit while the ratios after it are
        // left open.
        QTest::newRow("protection")
            << 2 << "L, дБм0;Амплитуда, у.е.;ИКМ-30, дБ;Равномерный 8 бит, дБ;Равномерный 12 бит, дБ" << 77
            << QStringList{"-70;0,4511593396;", "-69;0,5062091049;"};
        // 16 rows are the default 2 ms at 8 kHz. The second sample, 2310,07, is beyond 2048 and
        // keeps the top word: reference 1984, decoded 2016, error 2016 - 2310,07 = -294,07. The
        // zero sample decodes to the middle of the first unit step, 0,5.
        QTest::newRow("signal")
            << 3
            << "№;t, мс;Uотсчета, у.е.;Кодовая комбинация;Код;Сегмент;Uэ.с., у.е.;Uдек, у.е.;Ошибка, у.е."
            << 16
            << QStringList{"0;0;0;10000000;0;0;0;0,5;0,5",
                           "1;0,125;2310,074351757;11111111;127;7;1984;2016;-294,074351757"};
    }
    void exportEveryTab()
    {
        QFETCH(int, tab);
        QFETCH(QString, header);
        QFETCH(int, rows);
        QFETCH(QStringList, first);
        QTemporaryDir dir;
        windows::menuButton("Button9")->click();
        pickTab(tab);
        // These values put a sample into overload; the duration stays at its default, which the
        // row count relies on.
        if (tab == ExplorerWindow::Signal) {
            signalBox("AmplitudeEdit")->setValue(2500);
            signalBox("FrequencyEdit")->setValue(1500.5);
        }
        // The three saves of this test differ only in the file name's suffix, and that alone
        // decides what is written.
        windows::explorerWindow()->saveTab(tab, dir.filePath(QStringLiteral("chart.png")));
        const QImage png(dir.filePath(QStringLiteral("chart.png")));
        // The picture has the size of the chart on the screen, pixel for pixel.
        QCOMPARE(png.size(), chart(tab)->size());
        // The build's vector drawing: SVG with Qt Svg, PDF without it (the Windows cross-build).
        const QString vector = dir.filePath(QStringLiteral("chart.") + vectorchart::suffix());
        windows::explorerWindow()->saveTab(tab, vector);
        const QByteArray drawing = readFile(vector);
        if (vectorchart::suffix() == QLatin1String("svg"))
            QVERIFY(drawing.contains("<svg") && drawing.contains("</svg>"));
        else
            QVERIFY(drawing.startsWith("%PDF-") && drawing.trimmed().endsWith("%%EOF"));
        windows::explorerWindow()->saveTab(tab, dir.filePath(QStringLiteral("chart.csv")));
        const QByteArray csv = readFile(dir.filePath(QStringLiteral("chart.csv")));
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        // Equal counts mean that no line feed stands without its carriage return.
        QCOMPARE(csv.count("\r\n"), csv.count('\n'));
        QVERIFY(csv.endsWith("\r\n"));
        // The three bytes skipped are the UTF-8 byte order mark checked above; left in, they would
        // be part of the first header cell.
        const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.value(0), header);
        QCOMPARE(lines.size() - 2, rows); // after the last row's CR LF comes nothing
        // Only the beginnings are compared, so a row of the table may name just the columns worked
        // out by hand.
        for (int i = 0; i < first.size(); ++i)
            QVERIFY2(lines.value(i + 1).startsWith(first[i]), qPrintable(lines.value(i + 1)));
    }

    // A save that cannot be written says why, in Russian, whatever the kind of file.
    void failedSaveSaysWhy_data()
    {
        QTest::addColumn<QString>("target"); // in a fresh folder; "@" stands for that folder
        QTest::addColumn<QString>("reason");
        QTest::newRow("picture over a folder") << "@/folder.png"
                                               << "это папка, а не файл";
        QTest::newRow("data over a folder") << "@/folder.csv"
                                            << "это папка, а не файл";
        QTest::newRow("into a missing folder") << "@/gone/chart.svg"
                                               << "файл не найден";
        // On Linux /sys takes no new files even from root, so this row gives the same refusal
        // whichever user runs the tests.
        QTest::newRow("into a folder nobody may write") << "/sys/chart.csv"
                                                        << "нет доступа к файлу";
    }
    void failedSaveSaysWhy()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // Folders that bear the very names to be saved: opening such a path for writing fails
        // although the name looks like a file's.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.csv")));
        if (target.startsWith(QLatin1String("/sys/")) && !QFileInfo(QStringLiteral("/sys")).isDir())
            QSKIP("no /sys on this system");
        // The /sys target has no "@" and passes through unchanged.
        const QString fileName = QString(target).replace(QLatin1Char('@'), dir.path());
        windows::menuButton("Button9")->click();
        // The script has to exist before the save, because the error message is modal and
        // something must press its OK.
        ModalScript script;
        script.press(QStringLiteral("OK"));
        // guarded() returns false here: the failure was reported in the message box and went no
        // further than this call.
        QVERIFY(!guarded([&] { windows::explorerWindow()->saveTab(ExplorerWindow::Error, fileName); }));
        QTRY_VERIFY(script.done());
        QCOMPARE(script.unexpected(), 0);
        QCOMPARE(script.seen().first().title, QStringLiteral("Error"));
        // Both values go into one arg() call, which replaces the two places in a single pass; a
        // "%2" inside the file name would not be taken for a place.
        QCOMPARE(script.seen().first().text,
                 QStringLiteral("Ошибка ввода-вывода в файле \"%1\": %2").arg(fileName, reason));
    }

    void signalTableAndTheLab()
    {
        windows::menuButton("Button9")->click();
        pickTab(ExplorerWindow::Signal);
        QTableWidget *table = sampleTable();
        QCOMPARE(table->rowCount(), 16); // 2 ms at 8 kHz
        // The default signal is 1000 units at 1000 Hz, so sample 1 is 1000 * sin 45° = 707,11. It
        // falls into segment 6, from 512 in steps of 32: level 6 begins at 704 and decodes to 720,
        // an error of 12,89.
        QCOMPARE(table->item(1, 2)->text(), QStringLiteral("707,11"));
        QCOMPARE(table->item(1, 8)->text(), QStringLiteral("12,89"));
        QCOMPARE(table->item(2, 2)->text(), QStringLiteral("1000,00"));
        // Sample 2 is the peak, 1000: (1000 - 512) / 32 = 15,25 gives level 15 of segment 6, hence
        // sign 1, segment 110, level 1111.
        QCOMPARE(table->item(2, 3)->text(), QStringLiteral("11101111"));
        // Half a period on, the sine is zero, and so is the sample.
        QCOMPARE(table->item(4, 2)->text(), QStringLiteral("0,00"));
        // The sign bit is 1 for zero, so this also shows that the sample is not a tiny negative
        // number left over from computing the sine, which would have made it 0.
        QCOMPARE(table->item(4, 3)->text(), QStringLiteral("10000000"));
        QCOMPARE(table->item(4, 8)->text(), QStringLiteral("0,50"));
        // The columns fill the table's width.
        int width = 0;
        for (int c = 0; c < table->columnCount(); ++c)
            width += table->columnWidth(c);
        // An exact match leaves neither a gap at the right nor a need to scroll sideways.
        QCOMPARE(width, table->viewport()->width());
        signalBox("DurationEdit")->setValue(1);
        QCOMPARE(table->rowCount(), 8);

        // Locked: the program says why and stays.
        {
            // The braces end this script's life before the second one below is made, so each
            // answers only the dialog of its own step.
            ModalScript script;
            script.press(QStringLiteral("OK"));
            // The signal is emitted directly instead of clicking twice on a cell. Row 2 is the
            // sample of 1000 units, and column 0 shows that the number column works as well as
            // any.
            emit table->cellDoubleClicked(2, 0);
            QTRY_VERIFY(script.done());
            QCOMPARE(script.unexpected(), 0);
            QVERIFY(script.seen().first().text.contains(QStringLiteral("пройдите тестирование")));
            QVERIFY(windows::explorerWindow()->isVisible());
            QVERIFY(!windows::labWindow()->isVisible());
        }
        // Unlocked: the lab opens and offers the sample's level for its run.
        windows::labAccess()->setUnlocked(true);
        ModalScript script;
        // The typed value is the one already offered, so the lab's run can be compared with the
        // table's sample exactly.
        script.type(QStringLiteral("1000"));
        emit table->cellDoubleClicked(2, 0);
        QVERIFY(windows::labWindow()->isVisible());
        QVERIFY(!windows::explorerWindow()->isVisible());
        QTRY_VERIFY(script.done());
        QCOMPARE(script.unexpected(), 0);
        QVERIFY(script.seen().first().input);
        // The level is offered without the table's two decimals: "1000", where the cell shows
        // "1000,00".
        QCOMPARE(script.seen().first().defaultText, QStringLiteral("1000"));
        QCOMPARE(windows::labWindow()->session().run().sample(), 1000.0);
    }

    // A sample that is zero is offered to the lab as 0, which the lab codes as the table does.
    void aZeroSampleIsCodedInTheLabAsInTheTable()
    {
        windows::labAccess()->setUnlocked(true);
        windows::menuButton("Button9")->click();
        pickTab(ExplorerWindow::Signal);
        QCOMPARE(sampleTable()->item(4, 3)->text(), QStringLiteral("10000000"));
        ModalScript script;
        // The offered text is accepted as it stands, so it is the explorer's own value that
        // reaches the lab.
        script.accept();
        emit sampleTable()->cellDoubleClicked(4, 0);
        QTRY_VERIFY(script.done());
        QCOMPARE(script.unexpected(), 0);
        QCOMPARE(script.seen().first().defaultText, QStringLiteral("0"));
        // The run is held in a variable of the test's own and stepped there to its end; the code
        // word is read only once it has finished.
        coder::CodingRun run = windows::labWindow()->session().run();
        QCOMPARE(run.sample(), 0.0);
        while (!run.finished())
            run.step();
        QCOMPARE(run.result().codeWord(), QStringLiteral("10000000"));
    }

    // Ticks at round numbers, written as the program writes numbers: no exponent, zero as 0.
    void axisLabelsAreRoundNumbers_data()
    {
        QTest::addColumn<double>("amplitude");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<QStringList>("labels"); // both vertical axes, bottom to top
        // The first five labels are the level axis on the left, the next five the error axis on
        // the right. Up to 10 units the coder is in segment 0 with a step of 1, so the error stays
        // within half a unit.
        QTest::newRow("small amplitude")
            << 10.0 << 1000.0 << QStringList{"-10",  "-5",    "0", "5",    "10", // level
                                             "-0,5", "-0,25", "0", "0,25", "0,5"};
        // At 4000 Hz the 8 kHz sampling meets the sine at its zeros only, so each sample decodes
        // to 0,5 and the error axis is as small as for an amplitude of 10. The level axis still
        // follows the drawn sine, to a round 10000.
        QTest::newRow("largest amplitude at 4000 Hz")
            << 9999.0 << 4000.0
            << QStringList{"-10000", "-5000", "0", "5000", "10000", "-0,5", "-0,25", "0", "0,25", "0,5"};
    }
    void axisLabelsAreRoundNumbers()
    {
        QFETCH(double, amplitude);
        QFETCH(double, frequency);
        QFETCH(QStringList, labels);
        windows::menuButton("Button9")->click();
        pickTab(ExplorerWindow::Signal);
        signalBox("AmplitudeEdit")->setValue(amplitude);
        signalBox("FrequencyEdit")->setValue(frequency);
        ExplorerChartView *view = chart(ExplorerWindow::Signal);
        // Joined into one string, the two lists appear whole in the message when they differ.
        QCOMPARE(axisLabels(view, Qt::Vertical).join(QLatin1Char(' ')), labels.join(QLatin1Char(' ')));
    }

    // Zoomed, the ticks follow at a round step; at the whole range they are the chart's own.
    void zoomedTicksStayRound_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<QStringList>("labels");
        // The whole range keeps its step of 512, an eighth of 4096, so that the ticks meet the
        // ends and the segment bounds at 512 and 1024.
        QTest::newRow("whole range") << -2048.0 << 2048.0
                                     << QStringList{"-2048", "-1536", "-1024", "-512", "0",
                                                    "512",   "1024",  "1536",  "2048"};
        // Ticks are multiples of the step that lie inside the range, not fractions of the range:
        // with a step of 0,25 the first one above -0,9 is -0,75 and the last one below 0,7 is 0,5.
        QTest::newRow("across zero") << -0.9 << 0.7
                                     << QStringList{"-0,75", "-0,5", "-0,25", "0", "0,25", "0,5"};
        // The range begins at 0,5, but with a step of 0,2 the first multiple is 0,6.
        QTest::newRow("above zero") << 0.5 << 2.1
                                    << QStringList{"0,6", "0,8", "1", "1,2", "1,4", "1,6", "1,8", "2"};
        // A range wider than the chart's own gets round ticks too; -10000 would be the next one
        // down and lies outside.
        QTest::newRow("zoomed out") << -9000.0 << 11000.0 << QStringList{"-5000", "0", "5000", "10000"};
    }
    void zoomedTicksStayRound()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(QStringList, labels);
        windows::menuButton("Button9")->click();
        QTRY_VERIFY(chart(ExplorerWindow::Characteristic));
        ExplorerChartView *view = chart(ExplorerWindow::Characteristic);
        // The range is set on the axis itself, without wheel or band, and the labels may follow
        // later; QTRY_COMPARE reads them afresh at each attempt.
        axis(view, Qt::Horizontal)->setRange(from, to);
        QTRY_COMPARE(axisLabels(view, Qt::Horizontal).join(QLatin1Char(' ')), labels.join(QLatin1Char(' ')));
    }

    // The segment numbers stand on both sides of zero or on neither.
    void segmentNumbersInPairs()
    {
        windows::menuButton("Button9")->click();
        for (int tab : {ExplorerWindow::Characteristic, ExplorerWindow::Error}) {
            pickTab(tab);
            QTRY_VERIFY(chart(tab));
            const QStringList marks = chart(tab)->visibleMarks();
            // Finding segment 7 first makes sure that the loop below has marks to check and does
            // not pass on an empty list.
            QVERIFY2(marks.contains(QStringLiteral("7")), qPrintable(marks.join(' ')));
            for (const QString &mark : marks) {
                // The mirror of "7" is "-7" and the other way round.
                const QString mirror =
                    mark.startsWith(QLatin1Char('-')) ? mark.mid(1) : QLatin1Char('-') + mark;
                QVERIFY2(marks.contains(mirror), qPrintable(marks.join(' ')));
            }
        }
    }
    // The sine is one value, the window's signal: set whole, it shows in all three boxes, to their
    // decimals and within their ranges, and the samples, the table and the chart are made of it.
    void aSignalSetShowsInTheBoxes_data()
    {
        QTest::addColumn<QList<double>>("set");  // amplitude, frequency, milliseconds
        QTest::addColumn<QList<double>>("kept"); // as the boxes keep them
        QTest::addColumn<QStringList>("shown");  // the boxes' texts
        QTest::addColumn<int>("samples");
        QTest::addColumn<QString>("title");
        // 3,5 ms at 8 samples a millisecond make 28.
        QTest::newRow("as given") << QList<double>{1234.5, 2000, 3.5} << QList<double>{1234.5, 2000, 3.5}
                                  << QStringList{"1234,50", "2000,0", "3,50"} << 28
                                  << "Дискретизация и квантование синусоиды, 2000 Гц, 1234,5 у.е.";
        // The signal takes on the rounded values, not the ones given: 0,333 ms becomes 0,33, which
        // holds the samples at 0, 0,125 and 0,25 ms, so three.
        QTest::newRow("to the boxes' decimals")
            << QList<double>{1234.567, 1020.04, 0.333} << QList<double>{1234.57, 1020, 0.33}
            << QStringList{"1234,57", "1020,0", "0,33"} << 3
            << "Дискретизация и квантование синусоиды, 1020 Гц, 1234,57 у.е.";
        // Each value is brought to the nearest end of its box's range: 20000 down to 9999, 0 Hz up
        // to 1, 100 ms down to 20, which makes 160 samples.
        QTest::newRow("within the boxes' ranges")
            << QList<double>{20000, 0, 100} << QList<double>{9999, 1, 20}
            << QStringList{"9999,00", "1,0", "20,00"} << 160
            << "Дискретизация и квантование синусоиды, 1 Гц, 9999 у.е.";
    }
    void aSignalSetShowsInTheBoxes()
    {
        QFETCH(QList<double>, set);
        QFETCH(QList<double>, kept);
        QFETCH(QStringList, shown);
        QFETCH(int, samples);
        QFETCH(QString, title);
        windows::menuButton("Button9")->click();
        pickTab(ExplorerWindow::Signal);
        quantisation::SignalParameters signal;
        signal.amplitude = set[0];
        signal.frequency = set[1];
        signal.milliseconds = set[2];
        // All three fields are handed over in one call, then read back from the window, since what
        // it keeps may differ from what it was given.
        windows::explorerWindow()->setSignal(signal);
        const quantisation::SignalParameters &now = windows::explorerWindow()->signal();
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments; the comparison of the texts below needs them too.
        QCOMPARE((QList<double>{now.amplitude, now.frequency, now.milliseconds}), kept);
        QCOMPARE((QStringList{signalBox("AmplitudeEdit")->text(), signalBox("FrequencyEdit")->text(),
                              signalBox("DurationEdit")->text()}),
                 shown);
        // The sample list, the table's rows and the chart's title are checked separately, because
        // each could be left behind by an update that reached only the others.
        QCOMPARE(static_cast<int>(windows::explorerWindow()->samples().size()), samples);
        QCOMPARE(sampleTable()->rowCount(), samples);
        QCOMPARE(chart(ExplorerWindow::Signal)->chart()->title(), title);
    }

    // A box the student changes changes its field of the signal alone, and what is drawn of it.
    void aBoxChangesItsFieldAlone()
    {
        windows::menuButton("Button9")->click();
        pickTab(ExplorerWindow::Signal);
        // The defaults are pinned first: the checks that amplitude and frequency stayed at 1000
        // mean something only if they started there.
        QCOMPARE(signalBox("AmplitudeEdit")->text(), QStringLiteral("1000,00"));
        QCOMPARE(signalBox("FrequencyEdit")->text(), QStringLiteral("1000,0"));
        QCOMPARE(signalBox("DurationEdit")->text(), QStringLiteral("2,00"));
        QDoubleSpinBox *duration = signalBox("DurationEdit");
        // Selecting the old text makes the typed one replace it. The comma is the program's
        // decimal sign, and Return completes the entry.
        duration->selectAll();
        QTest::keyClicks(duration, QStringLiteral("1,5"));
        QTest::keyClick(duration, Qt::Key_Return);
        // A reference, read again after the frequency changes below: the later checks hold only if
        // signal() gives out the window's own object and not a copy.
        const quantisation::SignalParameters &now = windows::explorerWindow()->signal();
        QCOMPARE(now.milliseconds, 1.5);
        QCOMPARE(now.amplitude, 1000.0);
        QCOMPARE(now.frequency, 1000.0);
        // 1,5 ms at 8 samples a millisecond.
        QCOMPARE(sampleTable()->rowCount(), 12);
        signalBox("FrequencyEdit")->setValue(2000);
        QCOMPARE(now.frequency, 2000.0);
        QCOMPARE(now.milliseconds, 1.5);
        QCOMPARE(chart(ExplorerWindow::Signal)->chart()->title(),
                 QStringLiteral("Дискретизация и квантование синусоиды, 2000 Гц, 1000 у.е."));
        // A quarter period on, the sine of 2000 Hz is at its peak.
        QCOMPARE(sampleTable()->item(1, 2)->text(), QStringLiteral("1000,00"));
    }

    // Each filter of the save dialog writes its kind of file; a name with a suffix of its own keeps
    // it whatever the filter. The vector drawing is the build's: SVG with Qt Svg, else PDF.
    void eachFilterWritesItsKind_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("magic");
        // The byte order mark and the beginning of the characteristic's header, which tell this
        // tab's data from any other file.
        const QByteArray csv = QByteArray("\xEF\xBB\xBF") + QStringLiteral("Uвх, у.е.;").toUtf8();
        QTest::newRow("PNG") << "Рисунок PNG (*.png)"
                             << "chart"
                             << "chart.png" << QByteArray("\x89PNG\r\n\x1a\n");
        // A build offers either this filter or the PDF one, so one of the two rows is skipped in
        // every run.
        QTest::newRow("SVG") << "Рисунок SVG (*.svg)"
                             << "chart"
                             << "chart.svg" << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"");
        QTest::newRow("PDF") << "Рисунок PDF (*.pdf)"
                             << "chart"
                             << "chart.pdf" << QByteArray("%PDF-");
        QTest::newRow("CSV") << "Данные графика CSV (*.csv)"
                             << "chart"
                             << "chart.csv" << csv;
        // The PNG filter is chosen, yet the typed suffix wins: the file holds CSV data, and the
        // name keeps its capitals.
        QTest::newRow("a suffix of its own") << "Рисунок PNG (*.png)"
                                             << "chart.CSV"
                                             << "chart.CSV" << csv;
    }
    void eachFilterWritesItsKind()
    {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QByteArray, magic);
        QTemporaryDir dir;
        windows::menuButton("Button9")->click();
        QTRY_VERIFY(chart(ExplorerWindow::Characteristic));
        // The list also serves as the sign that the dialog has been answered: once it is filled,
        // later ticks of the timer do nothing.
        QStringList offered;
        QString first;
        QTimer answer;
        answer.setInterval(2);
        connect(&answer, &QTimer::timeout, this, [&] {
            // The save dialog runs its own event loop inside the click, so the timer's tick is
            // where the test gets to act. Ticks before the dialog is up find no modal file dialog
            // and return.
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !offered.isEmpty())
                return;
            offered = dialog->nameFilters();
            first = dialog->selectedNameFilter();
            // Without this filter there is nothing to choose, but the dialog still has to be
            // closed, or the click below would never return. The test is skipped afterwards.
            if (!offered.contains(filter)) {
                dialog->reject();
                return;
            }
            dialog->selectNameFilter(filter);
            dialog->selectFile(dir.filePath(typed));
            // QFileDialog declares accept() protected, so it is called by name through the
            // meta-object, as the slot QDialog made of it.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        // Started before the click, which does not return until the dialog has closed.
        answer.start();
        click("SaveButton");
        // The picture, this build's one vector drawing and the data; the order is checked as well,
        // with the picture chosen at first.
        QCOMPARE(offered.size(), 3);
        QCOMPARE(offered.first(), QStringLiteral("Рисунок PNG (*.png)"));
        QCOMPARE(offered.last(), QStringLiteral("Данные графика CSV (*.csv)"));
        QCOMPARE(first, offered.first());
        if (!offered.contains(filter))
            QSKIP("this build writes the other vector drawing");
        // The folder must hold this one file and no other, so a second file under the bare name or
        // with a doubled suffix would fail the test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
        const QByteArray bytes = readFile(dir.filePath(written));
        QVERIFY2(bytes.startsWith(magic), bytes.left(40).constData());
    }
};

IKM_TEST(ExplorerWindowTest)
#include "tst_explorerwindow.moc"
