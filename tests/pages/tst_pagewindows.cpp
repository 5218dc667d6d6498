// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/mainmenu.h"
#include "testwindows.h"
#include "pages/goalwindow.h"
#include "pages/howtowindow.h"
#include "pages/pagememo.h"
#include "pages/pagetexts.h"
#include "pages/rowtabs.h"
#include "pages/theorywindow.h"
#include "testregistry.h"
#include "toolkit/picturebox.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWheelEvent>

namespace
{

// Clicks a tab of a tab control as the user would.
void clickTab(RowTabControl *tabs, int index)
{
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

Form *window(const QString &name)
{
    if (name == QLatin1String("Form4"))
        return windows::goalWindow();
    if (name == QLatin1String("Form_O_IKM"))
        return windows::theoryWindow();
    return windows::howToWindow();
}

QPushButton *menuButton(const QString &name)
{
    if (name == QLatin1String("Form4"))
        return windows::menuButton("Button8");
    if (name == QLatin1String("Form_O_IKM"))
        return windows::menuButton("Button2");
    return windows::menuButton("Button1");
}

} // namespace

// The three reading windows as a student meets them: opened from the menu, paged by their tabs,
// left by "&Выход" or by the close box.
class PageWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { createWindows(); }
    void cleanup() { destroyWindows(); }

    void exitAndCloseBox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("goal") << QStringLiteral("Form4");
        QTest::newRow("theory") << QStringLiteral("Form_O_IKM");
        QTest::newRow("how-to") << QStringLiteral("FormKakPolz");
    }
    void exitAndCloseBox()
    {
        QFETCH(QString, name);
        Form *form = window(name);
        menuButton(name)->click();
        QVERIFY(form->isVisible());
        QVERIFY(!windows::mainMenu()->isVisible());
        form->move(33, 44);
        form->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        QVERIFY(!form->isVisible());
        QVERIFY(windows::mainMenu()->isVisible());
        QCOMPARE(windows::mainMenu()->pos(), QPoint(33, 44));

        menuButton(name)->click();
        QCOMPARE(form->pos(), QPoint(33, 44));
        form->close();
        QVERIFY(!form->isVisible());
        QVERIFY(!windows::mainMenu()->isVisible()); // the menu closed: the program ends
    }

    void goalOpensOnStoredGoal()
    {
        windows::menuButton("Button8")->click();
        QCOMPARE(windows::goalWindow()->windowTitle(), QStringLiteral("Цель работы"));
        QCOMPARE(windows::goalWindow()->TabControl1->tabIndex(), 0);
        QCOMPARE(windows::goalWindow()->Memo1->lines(), pagetexts::goalStartLines());
        QCOMPARE(windows::goalWindow()->Memo1->lines().size(), 2);
    }

    void goalTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("caption");
        QTest::newRow("questions") << 1 << QStringLiteral("Контрольные вопросы");
        QTest::newRow("report") << 2 << QStringLiteral("Содержание письменного отчета");
        QTest::newRow("calculation") << 3 << QStringLiteral("Задание на предварительный расчет");
        QTest::newRow("literature") << 4 << QStringLiteral("Список литературы");
    }
    void goalTab()
    {
        QFETCH(int, tab);
        QFETCH(QString, caption);
        windows::menuButton("Button8")->click();
        clickTab(windows::goalWindow()->TabControl1, tab);
        QCOMPARE(windows::goalWindow()->TabControl1->tabIndex(), tab);
        QCOMPARE(windows::goalWindow()->windowTitle(), caption);
        QCOMPARE(windows::goalWindow()->Memo1->lines(), pagetexts::goalPage(tab));

        // Back on the first tab the goal is one paragraph, wrapped by the box, not the stored two lines.
        clickTab(windows::goalWindow()->TabControl1, 0);
        QCOMPARE(windows::goalWindow()->windowTitle(), QStringLiteral("Цель работы"));
        QCOMPARE(windows::goalWindow()->Memo1->lines(), pagetexts::goalPage(0));
        QCOMPARE(windows::goalWindow()->Memo1->shownLineCount(), 2);

        // The window reopens on the page where it was left.
        clickTab(windows::goalWindow()->TabControl1, tab);
        windows::goalWindow()->Button1->click();
        windows::menuButton("Button8")->click();
        QCOMPARE(windows::goalWindow()->windowTitle(), caption);
        QCOMPARE(windows::goalWindow()->Memo1->lines(), pagetexts::goalPage(tab));
    }

    // Five tabs do not fit one row of the control: they take rows, each caption whole, none
    // overlapping another, all above the text box; the selected tab's row moves next to the page.
    void goalTabsInRows()
    {
        windows::menuButton("Button8")->click();
        RowTabControl *tabs = windows::goalWindow()->TabControl1;
        QCOMPARE(tabs->count(), 5);
        QVERIFY(tabs->rowCount() >= 2);
        for (int index : {0, 4}) {
            clickTab(tabs, index);
            QCOMPARE(tabs->tabIndex(), index);
            for (int i = 0; i < tabs->count(); ++i) {
                const QRect r = tabs->tabRect(i);
                QVERIFY(tabs->rect().contains(r));
                QVERIFY(r.width() >= tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)));
                QVERIFY(r.bottom() < windows::goalWindow()->Memo1->y());
                for (int j = i + 1; j < tabs->count(); ++j)
                    QVERIFY(!r.intersects(tabs->tabRect(j)));
            }
            const int selectedBottom = tabs->tabRect(index).bottom();
            for (int i = 0; i < tabs->count(); ++i)
                QVERIFY(tabs->tabRect(i).bottom() <= selectedBottom);
        }
    }

    void theoryTabShowsItsPage_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("quantisation") << 0;
        QTest::newRow("coding") << 1;
        QTest::newRow("coder") << 2;
    }
    void theoryTabShowsItsPage()
    {
        QFETCH(int, tab);
        windows::menuButton("Button2")->click();
        QScrollArea *areas[3] = {windows::theoryWindow()->ScrollBox1, windows::theoryWindow()->ScrollBox2,
                                 windows::theoryWindow()->ScrollBox3};
        QVERIFY(areas[0]->isVisible() && !areas[1]->isVisible() && !areas[2]->isVisible());
        clickTab(windows::theoryWindow()->TabControl1, tab);
        for (int page = 0; page < 3; ++page)
            QCOMPARE(areas[page]->isVisible(), page == tab);
    }

    // The pictures stand over the gaps at fixed heights, so every stored line must stay one line
    // 16 pixels high in the font the box really uses: a wrapped line would push the text under a
    // picture.
    void theoryLinesStayPut_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("quantisation") << 0;
        QTest::newRow("coding") << 1;
        QTest::newRow("coder") << 2;
    }
    void theoryLinesStayPut()
    {
        QFETCH(int, page);
        windows::menuButton("Button2")->click();
        clickTab(windows::theoryWindow()->TabControl1, page);
        PageMemo *memos[3] = {windows::theoryWindow()->Memo1, windows::theoryWindow()->Memo2,
                              windows::theoryWindow()->Memo3};
        PageMemo *memo = memos[page];
        const QStringList lines = pagetexts::theoryPage(page);
        QCOMPARE(memo->lines(), lines);
        QCOMPARE(memo->shownLineCount(), lines.size());
        QVERIFY(memo->height() >= PageMemo::kLineHeight * lines.size());
        auto *layout = memo->document()->documentLayout();
        int i = 0;
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next(), ++i)
            QCOMPARE(qRound(layout->blockBoundingRect(block).top()), PageMemo::kLineHeight * i);
    }

    void theoryPicturePlace_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("page");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("panel"); // empty: below the text
        QTest::newRow("1") << "Image1" << 0 << QRect(128, 152, 67, 39) << "Panel1";
        QTest::newRow("2") << "Image2" << 0 << QRect(70, 493, 406, 119) << "Panel2";
        QTest::newRow("3") << "Image3" << 0 << QRect(64, 680, 442, 102) << "Panel3";
        QTest::newRow("4") << "Image4" << 0 << QRect(56, 920, 433, 374) << "";
        QTest::newRow("5") << "Image5" << 0 << QRect(80, 1317, 396, 421) << "";
        QTest::newRow("6") << "Image6" << 1 << QRect(144, 462, 282, 343) << "Panel4";
        QTest::newRow("7") << "Image7" << 1 << QRect(48, 907, 455, 58) << "Panel5";
        QTest::newRow("8") << "Image8" << 1 << QRect(32, 1050, 489, 208) << "Panel6";
        QTest::newRow("9") << "Image9" << 1 << QRect(128, 1448, 285, 30) << "Panel7";
        QTest::newRow("10") << "Image10" << 1 << QRect(96, 1532, 367, 25) << "";
        QTest::newRow("11") << "Image11" << 2 << QRect(88, 24, 377, 352) << "Panel8";
    }
    void theoryPicturePlace()
    {
        QFETCH(QString, image);
        QFETCH(int, page);
        QFETCH(QRect, rect);
        QFETCH(QString, panel);
        // The pictures are drawn when the window is first shown, as a student opens it.
        windows::menuButton("Button2")->click();
        QScrollArea *areas[3] = {windows::theoryWindow()->ScrollBox1, windows::theoryWindow()->ScrollBox2,
                                 windows::theoryWindow()->ScrollBox3};
        PageMemo *memos[3] = {windows::theoryWindow()->Memo1, windows::theoryWindow()->Memo2,
                              windows::theoryWindow()->Memo3};
        QWidget *sheet = areas[page]->widget();
        auto *picture = sheet->findChild<PictureBox *>(image);
        QVERIFY(picture);
        QCOMPARE(QRect(picture->mapTo(sheet, QPoint(0, 0)), picture->size()), rect);
        QCOMPARE(picture->canvas().image().size(), rect.size());
        const QWidgetList order = [&] {
            QWidgetList list;
            for (QObject *child : sheet->children())
                if (auto *w = qobject_cast<QWidget *>(child))
                    list << w;
            return list;
        }();
        if (panel.isEmpty()) {
            // Below the text, inside the scrolled sheet.
            QVERIFY(rect.top() >= memos[page]->geometry().bottom());
            QVERIFY(sheet->height() >= rect.bottom() + 1);
        } else {
            auto *holder = sheet->findChild<QWidget *>(panel);
            QVERIFY(holder);
            QCOMPARE(picture->parentWidget(), holder);
            QCOMPARE(holder->geometry(), rect);
            // Stacked above the text box, which it stands in.
            QVERIFY(order.indexOf(holder) > order.indexOf(memos[page]));
            QVERIFY(memos[page]->geometry().contains(rect));
        }
    }

    void theoryScrollKeptPerPage()
    {
        windows::menuButton("Button2")->click();
        clickTab(windows::theoryWindow()->TabControl1, 1);
        QScrollBar *bar = windows::theoryWindow()->ScrollBox2->verticalScrollBar();
        bar->setValue(300);
        clickTab(windows::theoryWindow()->TabControl1, 0);
        QCOMPARE(windows::theoryWindow()->ScrollBox1->verticalScrollBar()->value(), 0);
        clickTab(windows::theoryWindow()->TabControl1, 1);
        QCOMPARE(bar->value(), 300);
        windows::theoryWindow()->Button1->click();
        windows::menuButton("Button2")->click();
        QCOMPARE(windows::theoryWindow()->TabControl1->tabIndex(), 1);
        QVERIFY(windows::theoryWindow()->ScrollBox2->isVisible());
        QCOMPARE(bar->value(), 300);
    }

    // The wheel over the text scrolls the page: the text box, having no range of its own, must pass
    // it on.
    void theoryWheelOverTextScrolls()
    {
        windows::menuButton("Button2")->click();
        QWidget *target = windows::theoryWindow()->Memo1->viewport();
        const QPointF at(200, 100);
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Left unaccepted, the window system's wheel event goes on to the scrolling page; the page
        // itself scrolls on the same event.
        QApplication::sendEvent(target, &wheel);
        QVERIFY(!wheel.isAccepted());
        QWidget *page = windows::theoryWindow()->ScrollBox1->viewport();
        QWheelEvent onPage(at, page->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
        QApplication::sendEvent(page, &onPage);
        QVERIFY(windows::theoryWindow()->ScrollBox1->verticalScrollBar()->value() > 0);
    }

    // At the end of its scroll range a page shows the end of its last picture, or its last line.
    void theoryScrollsToTheEnd()
    {
        windows::menuButton("Button2")->click();
        QScrollArea *area = windows::theoryWindow()->ScrollBox1;
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        const QRect figure2(windows::theoryWindow()->Image5->mapTo(area->viewport(), QPoint(0, 0)),
                            windows::theoryWindow()->Image5->size());
        // Figure 2 is taller than the view: its lower part, down to its last row, is in sight.
        QVERIFY2(area->viewport()->rect().contains(
                     QRect(figure2.left(), 0, figure2.width(), figure2.bottom() + 1)),
                 qPrintable(QStringLiteral("figure 2 at %1,%2 %3x%4 in a viewport of %5x%6")
                                .arg(figure2.x())
                                .arg(figure2.y())
                                .arg(figure2.width())
                                .arg(figure2.height())
                                .arg(area->viewport()->width())
                                .arg(area->viewport()->height())));

        clickTab(windows::theoryWindow()->TabControl1, 2);
        area = windows::theoryWindow()->ScrollBox3;
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        PageMemo *memo = windows::theoryWindow()->Memo3;
        const QRectF last =
            memo->document()->documentLayout()->blockBoundingRect(memo->document()->lastBlock());
        QCOMPARE(memo->document()->lastBlock().text(), QStringLiteral("наоборот)."));
        const QPoint top = memo->viewport()->mapTo(area->viewport(), last.topLeft().toPoint());
        QVERIFY(area->viewport()->rect().contains(QRect(top, QSize(10, PageMemo::kLineHeight))));
    }

    void howToText()
    {
        QCOMPARE(windows::howToWindow()->Memo1->lines(), pagetexts::howTo());
        windows::menuButton("Button1")->click();
        QCOMPARE(windows::howToWindow()->Memo1->shownLineCount(), 17);
    }

    // A click on the text hands the focus back to "&Выход", so Enter then returns to the menu.
    void howToClickKeepsFocusOnExit()
    {
        windows::menuButton("Button1")->click();
        windows::howToWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(windows::howToWindow()));
        QTest::mouseClick(windows::howToWindow()->Memo1->viewport(), Qt::LeftButton, {}, QPoint(100, 40));
        QCOMPARE(QApplication::focusWidget(), windows::howToWindow()->Button1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!windows::howToWindow()->isVisible());
        QVERIFY(windows::mainMenu()->isVisible());
    }

    void howToIconFollowsSeconds_data()
    {
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("bright"); // 0 up, 1 right, 2 down, 3 left
        QTest::newRow("0: up") << 0 << 0;
        QTest::newRow("37: right") << 37 << 1;
        QTest::newRow("38: down") << 38 << 2;
        QTest::newRow("39: left") << 39 << 3;
        QTest::newRow("40: up again") << 40 << 0;
        QTest::newRow("59: left") << 59 << 3;
    }
    void howToIconFollowsSeconds()
    {
        QFETCH(int, second);
        QFETCH(int, bright);
        windows::howToWindow()->setClock([second] { return QTime(10, 20, second); });
        windows::howToWindow()->Timer3Timer();
        QCOMPARE(windows::howToWindow()->windowIcon().cacheKey(),
                 windows::howToWindow()->stateIcon(bright).cacheKey());
        PictureBox *images[4] = {windows::howToWindow()->Image1, windows::howToWindow()->Image2,
                                 windows::howToWindow()->Image3, windows::howToWindow()->Image4};
        // The hidden picture of that state holds the same icon.
        PictureBox expected;
        expected.setPicture(windows::howToWindow()->windowIcon().pixmap(32, 32).toImage());
        QCOMPARE(images[bright]->canvas().image(), expected.canvas().image());
    }

    // Four distinct pictures, so the turning can be seen at all.
    void howToIconStatesDiffer()
    {
        for (int a = 0; a < 4; ++a) {
            const QImage ia = windows::howToWindow()->stateIcon(a).pixmap(32, 32).toImage();
            QVERIFY(!ia.isNull());
            for (int b = a + 1; b < 4; ++b)
                QVERIFY(ia != windows::howToWindow()->stateIcon(b).pixmap(32, 32).toImage());
        }
    }

    void howToTimerRunsWhileHidden()
    {
        QVERIFY(!windows::howToWindow()->isVisible());
        QVERIFY(windows::howToWindow()->Timer3->isActive());
        QCOMPARE(windows::howToWindow()->Timer3->interval(), 1000);
        int second = 13;
        windows::howToWindow()->setClock([&second] { return QTime(9, 0, second); });
        // A tick of the running timer, sent without waiting a second for it.
        QVERIFY(QMetaObject::invokeMethod(windows::howToWindow()->Timer3, "timeout"));
        QCOMPARE(windows::howToWindow()->windowIcon().cacheKey(),
                 windows::howToWindow()->stateIcon(1).cacheKey());
        second = 14;
        QVERIFY(QMetaObject::invokeMethod(windows::howToWindow()->Timer3, "timeout"));
        QCOMPARE(windows::howToWindow()->windowIcon().cacheKey(),
                 windows::howToWindow()->stateIcon(2).cacheKey());
    }
};

IKM_TEST(PageWindowsTest)
#include "tst_pagewindows.moc"
