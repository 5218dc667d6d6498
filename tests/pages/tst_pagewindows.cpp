// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/mainmenu.h"
#include "app/windows.h"
#include "findcontrol.h"
#include "pages/goalwindow.h"
#include "pages/howtowindow.h"
#include "pages/pagememo.h"
#include "pages/rowtabs.h"
#include "pages/theorywindow.h"
#include "testregistry.h"
#include "toolkit/picturebox.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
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
    // The rectangle is asked for at the moment of the click, because choosing a tab can move the
    // rows, and one kept from before could then hit another tab.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

// The stored lines of a page as the source file under content/pages/ holds them: one line a
// paragraph, the file's last line feed ending the last one.
QStringList storedLines(const QString &name)
{
    QFile file(QStringLiteral(IKM_SOURCE_DIR "/content/pages/%1.txt").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no page text %s", qPrintable(file.fileName()));
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

} // namespace

// The three reading windows as a student meets them: opened from the menu, paged by their tabs,
// left by "&Выход" or by the close box.
class PageWindowsTest : public QObject
{
    Q_OBJECT

    AppWindows m_windows;

    Form *window(const QString &name) const
    {
        if (name == QLatin1String("Form4"))
            return m_windows.goalWindow();
        if (name == QLatin1String("Form_O_IKM"))
            return m_windows.theoryWindow();
        return m_windows.howToWindow();
    }
    // The menu's button that opens the window.
    QPushButton *menuButton(const QString &name) const
    {
        return findControl<QPushButton>(m_windows.mainMenu(), name == QLatin1String("Form4") ? "Button8"
                                                              : name == QLatin1String("Form_O_IKM")
                                                                  ? "Button2"
                                                                  : "Button1");
    }
    Form *goal() const { return m_windows.goalWindow(); }
    Form *theory() const { return m_windows.theoryWindow(); }
    HowToWindow *howTo() const { return m_windows.howToWindow(); }
    RowTabControl *tabs(const Form *form) const { return findControl<RowTabControl>(form, "TabControl1"); }
    PageMemo *memo(const Form *form, int n = 1) const
    {
        return findControl<PageMemo>(form, QStringLiteral("Memo%1").arg(n));
    }
    QScrollArea *theoryPage(int page) const
    {
        return findControl<QScrollArea>(theory(), QStringLiteral("ScrollBox%1").arg(page + 1));
    }
    QPushButton *exitButton(const Form *form) const { return findControl<QPushButton>(form, "Button1"); }
    QTimer *iconTimer() const { return findControl<QTimer>(howTo(), "Timer3"); }

private slots:
    void init() { m_windows.create(); }
    void cleanup() { m_windows.destroy(); }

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
        QVERIFY(!m_windows.mainMenu()->isVisible());
        form->move(33, 44);
        form->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        QVERIFY(!form->isVisible());
        QVERIFY(m_windows.mainMenu()->isVisible());
        QCOMPARE(m_windows.mainMenu()->pos(), QPoint(33, 44));

        menuButton(name)->click();
        QCOMPARE(form->pos(), QPoint(33, 44));
        form->close();
        QVERIFY(!form->isVisible());
        QVERIFY(!m_windows.mainMenu()->isVisible()); // the menu closed: the program ends
    }

    void goalOpensOnStoredGoal()
    {
        menuButton("Form4")->click();
        QCOMPARE(goal()->windowTitle(), QStringLiteral("Цель работы"));
        QCOMPARE(tabs(goal())->tabIndex(), 0);
        QCOMPARE(memo(goal())->lines(), storedLines(QStringLiteral("goal-start")));
        QCOMPARE(memo(goal())->lines().size(), 2);
    }

    void goalTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("caption");
        // The page's paragraphs; the literature's only begin with the lecture course, whose
        // entries a department's settings may replace.
        QTest::addColumn<QStringList>("page");
        QTest::addColumn<bool>("whole");
        QTest::newRow("questions") << 1 << QStringLiteral("Контрольные вопросы") << storedLines("goal-1")
                                   << true;
        QTest::newRow("report") << 2 << QStringLiteral("Содержание письменного отчета")
                                << storedLines("goal-2") << true;
        QTest::newRow("calculation") << 3 << QStringLiteral("Задание на предварительный расчет")
                                     << storedLines("goal-3") << true;
        QTest::newRow("literature") << 4 << QStringLiteral("Список литературы")
                                    << QStringList{QStringLiteral(
                                           " 1) Лекции по курсу \"Многоканальные системы передачи\".")}
                                    << false;
    }
    void goalTab()
    {
        QFETCH(int, tab);
        QFETCH(QString, caption);
        QFETCH(QStringList, page);
        QFETCH(bool, whole);
        auto shows = [&] {
            const QStringList shown = memo(goal())->lines();
            return whole ? shown == page : shown.size() > 1 && shown.first() == page.first();
        };
        menuButton("Form4")->click();
        clickTab(tabs(goal()), tab);
        QCOMPARE(tabs(goal())->tabIndex(), tab);
        QCOMPARE(goal()->windowTitle(), caption);
        QVERIFY(shows());

        // Back on the first tab the goal is one paragraph, wrapped by the box, not the stored two lines.
        clickTab(tabs(goal()), 0);
        QCOMPARE(goal()->windowTitle(), QStringLiteral("Цель работы"));
        QCOMPARE(memo(goal())->lines(), storedLines(QStringLiteral("goal-0")));
        QCOMPARE(memo(goal())->shownLineCount(), 2);

        // The window reopens on the page where it was left.
        clickTab(tabs(goal()), tab);
        exitButton(goal())->click();
        menuButton("Form4")->click();
        QCOMPARE(goal()->windowTitle(), caption);
        QVERIFY(shows());
    }

    // Five tabs do not fit one row of the control: they take rows, each caption whole, none
    // overlapping another, all above the text box; the selected tab's row moves next to the page.
    void goalTabsInRows()
    {
        menuButton("Form4")->click();
        RowTabControl *tabs = this->tabs(goal());
        QCOMPARE(tabs->count(), 5);
        QVERIFY(tabs->rowCount() >= 2);
        for (int index : {0, 4}) {
            clickTab(tabs, index);
            QCOMPARE(tabs->tabIndex(), index);
            for (int i = 0; i < tabs->count(); ++i) {
                const QRect r = tabs->tabRect(i);
                QVERIFY(tabs->rect().contains(r));
                QVERIFY(r.width() >= tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)));
                QVERIFY(r.bottom() < memo(goal())->y());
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
        menuButton("Form_O_IKM")->click();
        QScrollArea *areas[3] = {theoryPage(0), theoryPage(1), theoryPage(2)};
        QVERIFY(areas[0]->isVisible() && !areas[1]->isVisible() && !areas[2]->isVisible());
        clickTab(tabs(theory()), tab);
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
        menuButton("Form_O_IKM")->click();
        clickTab(tabs(theory()), page);
        PageMemo *memos[3] = {memo(theory(), 1), memo(theory(), 2), memo(theory(), 3)};
        PageMemo *memo = memos[page];
        const QStringList lines = storedLines(QStringLiteral("theory%1").arg(page));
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
        menuButton("Form_O_IKM")->click();
        QScrollArea *areas[3] = {theoryPage(0), theoryPage(1), theoryPage(2)};
        PageMemo *memos[3] = {memo(theory(), 1), memo(theory(), 2), memo(theory(), 3)};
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
        menuButton("Form_O_IKM")->click();
        clickTab(tabs(theory()), 1);
        QScrollBar *bar = theoryPage(1)->verticalScrollBar();
        bar->setValue(300);
        clickTab(tabs(theory()), 0);
        QCOMPARE(theoryPage(0)->verticalScrollBar()->value(), 0);
        clickTab(tabs(theory()), 1);
        QCOMPARE(bar->value(), 300);
        exitButton(theory())->click();
        menuButton("Form_O_IKM")->click();
        QCOMPARE(tabs(theory())->tabIndex(), 1);
        QVERIFY(theoryPage(1)->isVisible());
        QCOMPARE(bar->value(), 300);
    }

    // The wheel over the text scrolls the page: the text box, having no range of its own, must pass
    // it on.
    void theoryWheelOverTextScrolls()
    {
        menuButton("Form_O_IKM")->click();
        QWidget *target = memo(theory(), 1)->viewport();
        const QPointF at(200, 100);
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Left unaccepted, the window system's wheel event goes on to the scrolling page; the page
        // itself scrolls on the same event.
        QApplication::sendEvent(target, &wheel);
        QVERIFY(!wheel.isAccepted());
        QWidget *page = theoryPage(0)->viewport();
        QWheelEvent onPage(at, page->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
        QApplication::sendEvent(page, &onPage);
        QVERIFY(theoryPage(0)->verticalScrollBar()->value() > 0);
    }

    // At the end of its scroll range a page shows the end of its last picture, or its last line.
    void theoryScrollsToTheEnd()
    {
        menuButton("Form_O_IKM")->click();
        QScrollArea *area = theoryPage(0);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        const QRect figure2(
            findControl<PictureBox>(theory(), "Image5")->mapTo(area->viewport(), QPoint(0, 0)),
            findControl<PictureBox>(theory(), "Image5")->size());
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

        clickTab(tabs(theory()), 2);
        area = theoryPage(2);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        PageMemo *memo = this->memo(theory(), 3);
        const QRectF last =
            memo->document()->documentLayout()->blockBoundingRect(memo->document()->lastBlock());
        QCOMPARE(memo->document()->lastBlock().text(), QStringLiteral("наоборот)."));
        const QPoint top = memo->viewport()->mapTo(area->viewport(), last.topLeft().toPoint());
        QVERIFY(area->viewport()->rect().contains(QRect(top, QSize(10, PageMemo::kLineHeight))));
    }

    void howToText()
    {
        QCOMPARE(memo(howTo())->lines(), storedLines(QStringLiteral("howto")));
        menuButton("FormKakPolz")->click();
        QCOMPARE(memo(howTo())->shownLineCount(), 17);
    }

    // A click on the text hands the focus back to "&Выход", so Enter then returns to the menu.
    void howToClickKeepsFocusOnExit()
    {
        menuButton("FormKakPolz")->click();
        howTo()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(howTo()));
        QTest::mouseClick(memo(howTo())->viewport(), Qt::LeftButton, {}, QPoint(100, 40));
        QCOMPARE(QApplication::focusWidget(), exitButton(howTo()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!howTo()->isVisible());
        QVERIFY(m_windows.mainMenu()->isVisible());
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
        howTo()->setClock([second] { return QTime(10, 20, second); });
        QVERIFY(QMetaObject::invokeMethod(iconTimer(), "timeout"));
        QCOMPARE(howTo()->windowIcon().cacheKey(), howTo()->stateIcon(bright).cacheKey());
        PictureBox *images[4] = {
            findControl<PictureBox>(howTo(), "Image1"), findControl<PictureBox>(howTo(), "Image2"),
            findControl<PictureBox>(howTo(), "Image3"), findControl<PictureBox>(howTo(), "Image4")};
        // The hidden picture of that state holds the same icon.
        PictureBox expected;
        expected.setPicture(howTo()->windowIcon().pixmap(32, 32).toImage());
        QCOMPARE(images[bright]->canvas().image(), expected.canvas().image());
    }

    // Four distinct pictures, so the turning can be seen at all.
    void howToIconStatesDiffer()
    {
        for (int a = 0; a < 4; ++a) {
            const QImage ia = howTo()->stateIcon(a).pixmap(32, 32).toImage();
            QVERIFY(!ia.isNull());
            for (int b = a + 1; b < 4; ++b)
                QVERIFY(ia != howTo()->stateIcon(b).pixmap(32, 32).toImage());
        }
    }

    void howToTimerRunsWhileHidden()
    {
        QVERIFY(!howTo()->isVisible());
        QVERIFY(iconTimer()->isActive());
        QCOMPARE(iconTimer()->interval(), 1000);
        int second = 13;
        howTo()->setClock([&second] { return QTime(9, 0, second); });
        // A tick of the running timer, sent without waiting a second for it.
        QVERIFY(QMetaObject::invokeMethod(iconTimer(), "timeout"));
        QCOMPARE(howTo()->windowIcon().cacheKey(), howTo()->stateIcon(1).cacheKey());
        second = 14;
        QVERIFY(QMetaObject::invokeMethod(iconTimer(), "timeout"));
        QCOMPARE(howTo()->windowIcon().cacheKey(), howTo()->stateIcon(2).cacheKey());
    }
};

IKM_TEST(PageWindowsTest)
#include "tst_pagewindows.moc"
