// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/mainmenu.h"
#include "lab/labwindow.h"
#include "scheme/schemetab.h"
#include "scheme/schemeview.h"
#include "testregistry.h"
#include "testwindows.h"
#include "toolkit/apphint.h"
#include "toolkit/picturebox.h"
#include "toolkit/shape.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

namespace
{

// Colours are compared for exact equality. The balloon's fill differs from white by 7 in the red
// channel alone, yet that is enough for nonWhite() to count it and for the tests to tell a filled
// pointer from an empty overlay.
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kBalloon(248, 255, 255);

// A point of the diagram panel that no hint area covers.
const QPoint kBackground(290, 10);

// White stands for an unpainted pixel. Each comparison adds 0 or 1, so a result of 0 means the
// canvas is blank over its whole area, which is how the tests prove that no trace of a pointer is
// left.
int nonWhite(const Canvas &c)
{
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            n += c.pixel(x, y) != kWhite;
    return n;
}

// Middle of the pointer triangle at window column 244, in the narrow gap between the balloon and
// the tab control where the window's face shows.
QPoint faceWedgePoint(QPoint target)
{
    // The triangle has its base on window column 100, between rows 100 and 200, and its tip at the
    // target, which is given in panel coordinates and lies (250, 22) further on in the window. t
    // is the share of the way from base to tip reached at column 244. For target (30, 30) it is
    // 144 / 180 = 0.8, the edges are at 61.6 and 81.6, and the point returned is (244, 71).
    const double t = (244 - 100) / double(target.x() + 150);
    const double upper = 100 + (target.y() + 22 - 100) * t;
    const double lower = 200 + (target.y() + 22 - 200) * t;
    return {244, int((upper + lower) / 2)};
}

// What the screen shows at a point of the lab window's client area (on a real X server the screen
// itself, not the window's backing store).
QColor shownPixel(QPoint p)
{
    QCoreApplication::processEvents(); // the repaints the last action posted
    const QPoint g = windows::labWindow()->mapToGlobal(p);
    // Window id 0 grabs from the screen itself, so another window lying over the spot would be
    // read instead. That is why initTestCase() hides the main menu and waits for the lab window to
    // be exposed.
    return windows::labWindow()->screen()->grabWindow(0, g.x(), g.y(), 1, 1).toImage().pixelColor(0, 0);
}

} // namespace

// Drives the lab window with a real pointer and checks the scheme panel from three sides: widget
// visibility and text, the pixels of the overlay canvas, and what the screen shows. The windows
// are created once and shared by the tests, so whatever a test moves or draws stays until
// something redraws it; several tests therefore end by drawing the scene's own values again. The
// hint is brought back to empty by init() before each test and each data row. The later tests
// leave the pointer alone and check the register's labels through SchemeView.
class SchemeViewTest : public QObject
{
    Q_OBJECT
    SchemeView *scheme() const { return &windows::labWindow()->schemeTab().view(); }
    // Searches the whole lab window, while label() searches the scheme panel alone. Both give null
    // for an unknown name, and most callers dereference the result directly, so the names must
    // match the object names exactly.
    PictureBox *image(const char *name) const
    {
        return windows::labWindow()->findChild<PictureBox *>(QLatin1String(name));
    }
    QLabel *label(const char *name) const
    {
        return windows::labWindow()->schemePanel->findChild<QLabel *>(QLatin1String(name));
    }

    // Moves the pointer and lets the window system deliver the move (asynchronous on a real X
    // server) until the application's hint is the expected one.
    static bool pointAt(QWidget *w, QPoint p, const QString &expected)
    {
        // The position is relative to w. The wait gives up after 3 seconds, and the function then
        // returns false.
        QTest::mouseMove(w, p);
        const bool arrived = QTest::qWaitFor([&] { return windows::appHint()->hint() == expected; }, 3000);
        QCoreApplication::processEvents(); // and what the move posted changes nothing more
        // The hint is compared a second time because the events just processed may have changed
        // it. This matters most when the expected hint was already set before the move: the wait
        // then ends at once, and this comparison is the one that can notice a change.
        return arrived && windows::appHint()->hint() == expected;
    }

    // Counts hintChanged signals over the whole run and is not reset between tests, so a test has
    // to save the value first and compare against that.
    int m_hintEvents = 0;

private slots:
    // The order matters: the windows must exist before the hint object is connected and the lab
    // window placed, and the window must be exposed before pointer moves and screen grabs mean
    // anything. The plot panel is swapped for the scheme panel, and the diagram is drawn once for
    // the tests that follow.
    void initTestCase()
    {
        createWindows();
        windows::mainMenu()->hide();
        connect(windows::appHint(), &AppHint::hintChanged, this, [this] { ++m_hintEvents; });
        windows::labWindow()->move(0, 0);
        windows::labWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(windows::labWindow()));
        windows::labWindow()->plotPanel->hide();
        windows::labWindow()->schemePanel->show();
        scheme()->drawDiagram();
    }
    void cleanupTestCase() { destroyWindows(); }
    // Qt Test calls this before each test function and each data row. Starting from an empty hint
    // means that the next pointAt() to an area has to cause a real change; if this check fails,
    // the test itself is skipped.
    void init() { QVERIFY(pointAt(windows::labWindow()->schemePanel, kBackground, QString())); }

    // Each row gives its values in the order of the columns added here. The target is where the
    // pointer's tip must end, in the coordinates of the panel's overlay, and it need not be the
    // middle of the area.
    void hintAreas_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QPoint>("target");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("marker"); // "2", "5" or none
        QTest::newRow("ЗУ") << "Label34"
                            << "ZU" << QPoint(30, 30)
                            << "  Запоминающее устройство.\n"
                               "  Предназначено для запоминания уровня отсчета и удержания его значения на "
                               "своем выходе в течение всего времени кодирования."
                            << "";
        QTest::newRow("К") << "Label35"
                           << "Komporator" << QPoint(190, 30)
                           << "  Компаратор.\n"
                              "  Предназначен для сравнения эталонного сигнала Uэ.с., поступающего от ФЭС, с "
                              "уровнем отсчета Uо., поступающего с ЗУ.\n"
                              "По результату сравнения компаратор по обратной связи выдает сигнал управления "
                              "цифровым регистром (ЦР)."
                           << "";
        QTest::newRow("ФЭС 1") << "Label36"
                               << "A-FES" << QPoint(30, 90)
                               << "  Формирователь положительных эталонных сигналов."
                               << "";
        QTest::newRow("ФЭС 2") << "Label37"
                               << "B-FES" << QPoint(120, 90)
                               << "  Формирователь отрицательных эталонных сигналов."
                               << "";
        QTest::newRow("selection logic")
            << "Label38"
            << "LV FES" << QPoint(30, 150)
            << "  Логика выбора ФЭС.\n"
               "  Предназначена для включения нужного ФЭС в зависимости от полярности отсчета "
               "(управляется знаковым разрядом цифрового регистра Р1)."
            << "";
        QTest::newRow("expander") << "Label39"
                                  << "Ekspander" << QPoint(60, 210)
                                  << "  Цифровой экспандер.\n"
                                     "  Предназначен для реализации неравномерного квантования кодируемого "
                                     "отсчета. Это осуществляется путем преобразования 7-символьного кода "
                                     "Р2...Р8 в 11-символьный код управления ФЭС."
                                  << "";
        QTest::newRow("shaping device") << "Label40"
                                        << "Preobrazovatel" << QPoint(230, 250)
                                        << "  Формирующее устройство.\n"
                                           "  Предназначено для преобразования параллельного кода в "
                                           "последовательный, то есть для формирования выходной кодовой "
                                           "комбинации."
                                        << "";
        QTest::newRow("register") << "Label41"
                                  << "CR" << QPoint(30, 350)
                                  << "  Цифровой регистр.\n"
                                     "  Предназначен для записи и хранения информации, поступающей от "
                                     "компаратора по цепи обратной связи, в соответствии с которой "
                                     "формируются сигналы управления и кодовая комбинация."
                                  << "";
        QTest::newRow("wire of P1") << "Label63"
                                    << "1P" << QPoint(40, 330)
                                    << "  Разряд Р1 - знаковый разряд.\n"
                                       "  Управляет логикой выбора ФЭС."
                                    << "";
        QTest::newRow("wires of P2..P4")
            << "Label64"
            << "2P-4P" << QPoint(85, 315)
            << "  Разряды Р2-Р4 - двоичный код сегмента, в который попал отсчет.\n"
               "  По этим разрядам цифровой экспандер определяет номер сегмента, а значит и величину "
               "основного эталонного сигнала Uо.э."
            << "2";
        QTest::newRow("wires of P5..P8")
            << "Label65"
            << "5P-8P" << QPoint(145, 315)
            << "  Разряды Р5-Р8 - двоичный код уровня квантования, которого достиг отсчет внутри "
               "сегмента.\n"
               "  По этим разрядам цифровой экспандер определяет номер уровня квантования, а значит и "
               "величину дополнительного эталонного сигнала Uд.э."
            << "5";
        // Shared by the last two rows, which also have the same hint and the same target: the two
        // areas of this wire must give identical results. feedbackAreasAreOneHint() relies on that
        // when it moves between them.
        const QString feedback = "  Цепь обратной связи.\n"
                                 "  По этой цепи компаратор передает в цифровой регистр управляющие сигналы, "
                                 "соответствующие результату сравнения уровня отсчета Uо и эталонного "
                                 "сигнала Uэ.с.";
        QTest::newRow("feedback, vertical") << "Label66"
                                            << "OS" << QPoint(205, 120) << feedback << "";
        QTest::newRow("feedback, horizontal") << "Label67"
                                              << "OS" << QPoint(205, 120) << feedback << "";
    }
    // Runs once per row in two halves: entering the area must show the balloon, its text and the
    // pointer and hide the narration box, then leaving for the background must undo all of it.
    void hintAreas()
    {
        QFETCH(QString, area);
        QFETCH(QString, hint);
        QFETCH(QPoint, target);
        QFETCH(QString, text);
        QFETCH(QString, marker);
        QLabel *spot = windows::labWindow()->schemePanel->findChild<QLabel *>(area);
        QVERIFY(spot);
        // The area carries neither a tooltip nor a text of its own, so the words checked below
        // have to reach the balloon by another way.
        QVERIFY(spot->toolTip().isEmpty());
        QVERIFY(spot->text().isEmpty());

        QVERIFY(pointAt(spot, spot->rect().center(), hint));
        QVERIFY(windows::labWindow()->hintBalloon->isVisible());
        QVERIFY(windows::labWindow()->balloonText->isVisible());
        QVERIFY(!windows::labWindow()->narrationBox->isVisible());
        QCOMPARE(windows::labWindow()->balloonText->toPlainText(), text);

        // Kept by reference over both halves of the test: the tip is read from it now, and the
        // same object must count no painted pixels once the pointer has left.
        const Canvas &overlay = image("Image3")->canvas();
        QCOMPARE(overlay.pixel(target.x(), target.y()), kBlack); // the tip, on the outline
        // Steps 20 columns back from the tip and takes the middle between the triangle's edges.
        // The base rows 100 and 200 of the window are 78 and 178 here, because the panel starts 22
        // rows down. For target (30, 30), t is 20 / 180, midY is 30 + 196 * t / 2 = 40.9, cut to
        // 40, and the pixel tested is (10, 40).
        const double t = 20.0 / (target.x() + 150);
        const int midY = int(target.y() + ((78 - target.y()) + (178 - target.y())) * t / 2);
        QCOMPARE(overlay.pixel(target.x() - 20, midY), kBalloon);
        // Adding (250, 22) turns the overlay position into a window position. The check above
        // proves that the pixel was painted on the canvas, this one that it reached the screen.
        QCOMPARE(shownPixel(QPoint(target.x() - 20, midY) + QPoint(250, 22)), kBalloon);
        // Tested in both directions: the spot must be painted in the row that names the marker and
        // blank in the others. The pointer cannot be mistaken for it; in the "5" row, for
        // instance, the triangle crosses column 100 at about rows 279 to 294, well above 327.
        QCOMPARE(overlay.pixel(100, 327) != kWhite, marker == "2");
        QCOMPARE(overlay.pixel(170, 328) != kWhite, marker == "5");
        // Column 244 lies left of the panel, which starts at 250, so this part of the pointer is
        // not on the overlay canvas and has to be checked on the screen.
        QCOMPARE(shownPixel(faceWedgePoint(target)), kBalloon);

        QVERIFY(pointAt(windows::labWindow()->schemePanel, kBackground, QString()));
        QVERIFY(!windows::labWindow()->hintBalloon->isVisible());
        QVERIFY(!windows::labWindow()->balloonText->isVisible());
        QVERIFY(windows::labWindow()->narrationBox->isVisible());
        QCOMPARE(nonWhite(overlay), 0);
        QVERIFY(shownPixel(faceWedgePoint(target)) != kBalloon);
    }

    // The wedge on the window's face is not kept: the window's next repaint wipes it, while the
    // balloon and the overlay's part of the pointer stay.
    void faceWedgeGoesAtTheNextRepaint()
    {
        QVERIFY(pointAt(label("Label34"), QPoint(5, 5), QStringLiteral("ZU")));
        const QPoint wedge = faceWedgePoint(QPoint(30, 30));
        QCOMPARE(shownPixel(wedge), kBalloon);
        // repaint() paints at once, unlike update(), so the next grab already shows the window
        // after its own painting.
        windows::labWindow()->repaint();
        QVERIFY(shownPixel(wedge) != kBalloon);
        QVERIFY(windows::labWindow()->hintBalloon->isVisible());
        QCOMPARE(image("Image3")->canvas().pixel(30, 30), kBlack);
    }

    // The two areas of the feedback wire overlap and carry one hint: crossing from one to the
    // other is no change, so the balloon is not touched.
    void feedbackAreasAreOneHint()
    {
        QVERIFY(pointAt(label("Label66"), QPoint(5, 250), QStringLiteral("OS")));
        // Saved after the first area has been reached, so the change from the empty hint to this
        // one is not counted.
        const int events = m_hintEvents;
        const QString text = windows::labWindow()->balloonText->toPlainText();
        QVERIFY(pointAt(windows::labWindow()->schemePanel, QPoint(205, 350),
                        QStringLiteral("OS"))); // where they overlap
        QVERIFY(pointAt(windows::labWindow()->schemePanel, QPoint(190, 350),
                        QStringLiteral("OS"))); // the horizontal one alone
        QCOMPARE(m_hintEvents, events);
        QCOMPARE(windows::labWindow()->balloonText->toPlainText(), text);
        QVERIFY(windows::labWindow()->hintBalloon->isVisible());
    }

    // A bit digit standing on the wire of P1 still yields the wire's balloon.
    void digitOnAWireKeepsTheWiresHint()
    {
        // The label is 8 by 13 pixels, so at (37, 250) it covers columns 37 to 44 and rows 250 to
        // 262. The point (40, 256) used below is therefore on the digit as well as on the wire.
        label("Label45")->move(37, 250);
        label("Label45")->show();
        QVERIFY(pointAt(windows::labWindow()->schemePanel, QPoint(40, 256), QStringLiteral("1P")));
        QVERIFY(windows::labWindow()->balloonText->toPlainText().startsWith(
            QStringLiteral("  Разряд Р1 - знаковый разряд.")));
        // The label was moved directly, without touching the scene's values, so drawing those
        // values hides it again and leaves the panel in order for later tests.
        scheme()->draw(windows::labWindow()->schemeTab().scene().values);
        QVERIFY(label("Label45")->isHidden());
    }

    // Going over to another window of the program empties the hint: the lab window's balloon goes
    // and its narration box comes back, even though the lab window is no longer under the pointer.
    void anotherWindowClearsTheBalloon()
    {
        QVERIFY(pointAt(label("Label34"), QPoint(10, 10), QStringLiteral("ZU")));
        QVERIFY(windows::labWindow()->hintBalloon->isVisible());
        windows::mainMenu()->move(600, 0);
        windows::mainMenu()->show();
        QVERIFY(QTest::qWaitForWindowExposed(windows::mainMenu()));
        QVERIFY(pointAt(windows::mainMenu(), QPoint(20, 20), QString()));
        // Hidden before the checks below, because a failing check returns from the function at
        // once and would leave the menu on the screen for the tests that follow.
        windows::mainMenu()->hide();
        // isHidden() reports the widget's own state, whereas isVisible() also depends on its
        // parents being shown.
        QVERIFY(windows::labWindow()->hintBalloon->isHidden());
        QVERIFY(windows::labWindow()->balloonText->isHidden());
        QVERIFY(!windows::labWindow()->narrationBox->isHidden());
        QCOMPARE(nonWhite(image("Image3")->canvas()), 0);
    }

    // Checks the fixed coordinate of each label: a column keeps its x and a branch its y, while
    // the other coordinate is the one that registerGoesHome() changes. The wider steps in left,
    // after 37 and after 97, separate bit 1, bits 2 to 4 and bits 5 to 8.
    void registerLabelsAsDesigned()
    {
        const int left[] = {37, 67, 82, 97, 122, 137, 152, 167};
        const int branchTop[] = {239, 249, 259, 269, 279, 289, 299, 309};
        const char *names[] = {"Label45", "Label46", "Label47", "Label48", "Label49", "Label50",
                               "Label51", "Label52", "Label53", "Label54", "Label55", "Label56",
                               "Label57", "Label58", "Label59", "Label60"};
        for (int k = 1; k <= 8; ++k) {
            QLabel *col = scheme()->column(k);
            QLabel *br = scheme()->branch(k);
            // Bits are numbered from 1, and names alternates column and branch. For k = 3 the
            // indices are 4 and 5, which gives Label49 and Label50.
            QCOMPARE(col, label(names[2 * k - 2]));
            QCOMPARE(br, label(names[2 * k - 1]));
            for (QLabel *l : {col, br}) {
                QVERIFY(l->font().bold());
                QCOMPARE(l->palette().color(QPalette::WindowText), QColor(255, 0, 0));
                QVERIFY(!l->autoFillBackground());
                QCOMPARE(l->size(), QSize(8, 13));
            }
            QCOMPARE(col->x(), left[k - 1]);
            QCOMPARE(br->y(), branchTop[k - 1]);
        }
        // The hint areas lie above the digits; the overlay above the diagram.
        const QObjectList children = windows::labWindow()->schemePanel->children();
        // Siblings are stacked in the order of the children list, later ones on top, so comparing
        // two indices compares their heights.
        QVERIFY(children.indexOf(label("Label63")) > children.indexOf(label("Label45")));
        QVERIFY(children.indexOf(label("Label67")) > children.indexOf(label("Label60")));
        QVERIFY(children.indexOf(image("Image3")) > children.indexOf(image("Image2")));
    }

    // The view draws the labels where the values stand; going home puts labels that an animation
    // left half-way back to their starts, hidden, and their digits and marks stay.
    void registerGoesHome()
    {
        // This is a copy, so the changes below do not reach the scene, and drawing the scene's
        // values at the end restores the panel.
        SchemeValues values = windows::labWindow()->schemeTab().scene().values;
        for (std::size_t i = 0; i < 8; ++i) {
            // Each bit gets its own offset, so labels drawn from the wrong index would show. Bit 3
            // has i = 2, hence the expected (82, 203) for its column and (183, 259) for its
            // branch.
            values.columns[i] = {{values.columns[i].at.x(), 201 + int(i)}, true};
            values.branches[i] = {{181 + int(i), values.branches[i].at.y()}, true};
            values.marks[i] = SchemeValues::Mark::TakenOff;
        }
        scheme()->draw(values);
        QCOMPARE(scheme()->column(3)->pos(), QPoint(82, 203));
        QCOMPARE(scheme()->branch(3)->pos(), QPoint(183, 259));
        QVERIFY(!scheme()->column(3)->isHidden());
        const QString digit = scheme()->column(1)->text();
        values.homeRegister();
        scheme()->draw(values);
        const int left[] = {37, 67, 82, 97, 122, 137, 152, 167};
        const int branchTop[] = {239, 249, 259, 269, 279, 289, 299, 309};
        for (int k = 1; k <= 8; ++k) {
            QLabel *col = scheme()->column(k);
            QLabel *br = scheme()->branch(k);
            QCOMPARE(col->pos(), QPoint(left[k - 1], 313));
            QCOMPARE(br->pos(), QPoint(left[k - 1], branchTop[k - 1]));
            QVERIFY(col->isHidden());
            QVERIFY(br->isHidden());
            // The TakenOff mark set above is drawn as a strike-through without an underline. It
            // must survive the return home, and bold must not be lost when the font is changed for
            // it.
            QVERIFY(br->font().strikeOut());
            QVERIFY(!br->font().underline());
            QVERIFY(br->font().bold());
        }
        QCOMPARE(scheme()->column(1)->text(), digit);
        scheme()->draw(windows::labWindow()->schemeTab().scene().values);
        // The scene's own values do not strike out bit 1, so drawing must also remove a
        // strike-through left by an earlier draw.
        QVERIFY(!scheme()->branch(1)->font().strikeOut());
    }

    // The labels are first set to the opposite of what a new run must show: bit 1 to 0 and the
    // rest to 1, with the other labels shown and Label43 moved away. A reset that skipped one of
    // them would then be noticed.
    void resetShowsTheStartingRegister()
    {
        label("Label43")->move(150, 20);
        for (QLabel *l : {label("Label43"), label("Label44"), label("Label61")})
            l->show();
        for (int k = 1; k <= 8; ++k) {
            scheme()->column(k)->setText(k == 1 ? QStringLiteral("0") : QStringLiteral("1"));
            scheme()->branch(k)->setText(k == 1 ? QStringLiteral("0") : QStringLiteral("1"));
        }
        // A new run's reset, as the lab window makes it once the level is known.
        windows::labWindow()->session().restart();
        // The level is negative here, and bit 1 is still expected to start as 1 with the other
        // seven bits at 0. newRun() comes last, since the labels are checked directly after it.
        windows::labWindow()->session().startRun(-171);
        windows::labWindow()->schemeTab().newRun();
        QCOMPARE(label("Label43")->pos(), QPoint(57, 20));
        for (QLabel *l : {label("Label43"), label("Label44"), label("Label61")})
            QVERIFY(l->isHidden());
        for (int k = 1; k <= 8; ++k) {
            const QString digit = k == 1 ? QStringLiteral("1") : QStringLiteral("0");
            QCOMPARE(scheme()->column(k)->text(), digit);
            QCOMPARE(scheme()->branch(k)->text(), digit);
        }
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the code generated by moc has to be included
// after its definition; without it the meta-object would be missing at link time.
IKM_TEST(SchemeViewTest)
#include "tst_schemeview.moc"
