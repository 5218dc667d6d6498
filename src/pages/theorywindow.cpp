// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/theorywindow.h"

#include "pages/pagememo.h"
#include "pages/pagetexts.h"
#include "pages/rowtabs.h"
#include "pages/theoryfigures.h"
#include "toolkit/artwork.h"
#include "toolkit/fonts.h"
#include "toolkit/picturebox.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace
{

// A picture of a theory page: where it stands on the page and, when it stands inside the text,
// the panel that holds it.
struct PicturePlace {
    int image; // n of Image<n>
    PictureBox *TheoryWindow::*member;
    int page;
    int panelNumber; // n of Panel<n>; 0: below the text, straight on the page
    QWidget *TheoryWindow::*panel;
    QRect rect;
};

using F = TheoryWindow;
const PicturePlace kPlaces[] = {
    {1, &F::Image1, 0, 1, &F::Panel1, {128, 152, 67, 39}},
    {2, &F::Image2, 0, 2, &F::Panel2, {70, 493, 406, 119}},
    {3, &F::Image3, 0, 3, &F::Panel3, {64, 680, 442, 102}},
    {4, &F::Image4, 0, 0, nullptr, {56, 920, 433, 374}},
    {5, &F::Image5, 0, 0, nullptr, {80, 1317, 396, 421}},
    {6, &F::Image6, 1, 4, &F::Panel4, {144, 462, 282, 343}},
    {7, &F::Image7, 1, 5, &F::Panel5, {48, 907, 455, 58}},
    {8, &F::Image8, 1, 6, &F::Panel6, {32, 1050, 489, 208}},
    {9, &F::Image9, 1, 7, &F::Panel7, {128, 1448, 285, 30}},
    {10, &F::Image10, 1, 0, nullptr, {96, 1532, 367, 25}},
    {11, &F::Image11, 2, 8, &F::Panel8, {88, 24, 377, 352}},
};

// Text box heights: the pages' lines at 16 pixels; the third box has a one-pixel border.
constexpr int kMemoHeight[3] = {913, 1525, 2112 + 2};
constexpr int kSheetWidth = 550;

// One page of the theory: a vertically scrolling area over a sheet that holds the text box.
struct TheoryPage {
    QScrollArea *area = nullptr;
    QWidget *sheet = nullptr;
    PageMemo *memo = nullptr;
};

TheoryPage makePage(QWidget *tabs, int page)
{
    TheoryPage made;
    made.area = new QScrollArea(tabs);
    made.area->setObjectName(QStringLiteral("ScrollBox%1").arg(page + 1));
    made.area->setGeometry(2, 21, 570, 349);
    made.area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    made.area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    made.area->setWidgetResizable(false);
    // Pages 0 and 1 are white sheets; the coder's page keeps the window's face colour.
    QPalette palette = made.area->palette();
    if (page < 2)
        palette.setColor(QPalette::Window, Qt::white);
    made.area->setPalette(palette);
    made.area->setBackgroundRole(QPalette::Window);
    made.area->viewport()->setAutoFillBackground(true);

    made.sheet = new QWidget;
    made.sheet->setObjectName(QStringLiteral("ScrollBox%1Page").arg(page + 1));
    made.sheet->setAutoFillBackground(true);
    made.sheet->setPalette(palette);

    made.memo = new PageMemo(made.sheet);
    made.memo->setObjectName(QStringLiteral("Memo%1").arg(page + 1));
    made.memo->setFont(fonts::sans(13));
    if (page == 2) {
        made.memo->setFrameStyle(QFrame::Box | QFrame::Plain);
        made.memo->setLineWidth(1);
    }
    made.memo->setGeometry(0, 0, kSheetWidth, kMemoHeight[page]);
    made.memo->setLines(pagetexts::theoryPage(page));
    return made;
}

// The picture's box on its sheet. The figure is drawn when it first comes into view, so neither
// start-up nor the window's opening pays for the figures further down the pages. Inside the text,
// a panel of the picture's own size lifts it above the text box, over the gap of blank lines left
// for it; there a white background lets a descender of the line just above the gap show through,
// where the font's line is a pixel or two deeper than the gap allows for.
void placePicture(TheoryWindow *form, const PicturePlace &place, QWidget *sheet)
{
    QWidget *holder = sheet;
    QPoint at = place.rect.topLeft();
    if (place.panel) {
        auto *panel = new QWidget(sheet);
        panel->setObjectName(QStringLiteral("Panel%1").arg(place.panelNumber));
        panel->setGeometry(place.rect);
        panel->raise();
        form->*place.panel = panel;
        holder = panel;
        at = QPoint(0, 0);
    }
    auto *image = new PictureBox(holder);
    image->setObjectName(QStringLiteral("Image%1").arg(place.image));
    image->setGeometry(QRect(at, place.rect.size()));
    image->setPictureWhenNeeded([n = place.image](qreal ratio) { return theoryfigures::picture(n, ratio); },
                                place.panel != nullptr);
    form->*place.member = image;
}

// The page scrolls over the text box and every picture below it.
void fitSheet(QScrollArea *area, QWidget *sheet)
{
    int bottom = 0;
    for (const QObject *child : sheet->children())
        if (const auto *widget = qobject_cast<const QWidget *>(child))
            bottom = std::max(bottom, widget->geometry().bottom() + 1);
    sheet->resize(kSheetWidth, bottom);
    area->setWidget(sheet);
    area->verticalScrollBar()->setSingleStep(PageMemo::kLineHeight);
}

} // namespace

TheoryWindow::TheoryWindow(QWidget *parent)
    : Form(QLatin1String(kObjectName), QStringLiteral("Общие сведения о ЦСП ИКМ-30"), kFormWidth, kFormHeight,
           parent)
{
    setWindowIcon(artwork::booksIcon());

    TabControl1 = new RowTabControl(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->setFont(fonts::sans(12, true));
    TabControl1->setGeometry(2, 8, 574, 371);
    TabControl1->addTab(QStringLiteral("Неравномерное квантование"));
    TabControl1->addTab(QStringLiteral("   Нелинейное кодирование   "));
    TabControl1->addTab(QStringLiteral("         Кодер СП ИКМ-30         "));
    connect(TabControl1, &RowTabControl::changed, this, &TheoryWindow::TabControl1Change);

    TheoryPage pages[3];
    for (int page = 0; page < 3; ++page)
        pages[page] = makePage(TabControl1, page);
    ScrollBox1 = pages[0].area;
    ScrollBox2 = pages[1].area;
    ScrollBox3 = pages[2].area;
    Memo1 = pages[0].memo;
    Memo2 = pages[1].memo;
    Memo3 = pages[2].memo;
    for (const PicturePlace &place : kPlaces)
        placePicture(this, place, pages[place.page].sheet);
    for (const TheoryPage &page : pages)
        fitSheet(page.area, page.sheet);
    ScrollBox2->hide();
    ScrollBox3->hide();

    Button1 = new QPushButton(QStringLiteral("&Выход"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(440, 382, 129, 33);
    Button1->setFont(fonts::sans(13, true));
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TheoryWindow::Button1Click);
}

void TheoryWindow::TabControl1Change()
{
    // Each page is its own scrolling area, so hiding one keeps its scroll position.
    const int tab = TabControl1->tabIndex();
    QScrollArea *areas[3] = {ScrollBox1, ScrollBox2, ScrollBox3};
    for (int page = 0; page < 3; ++page)
        if (page != tab)
            areas[page]->hide();
    if (tab >= 0 && tab < 3)
        areas[tab]->show();
}

void TheoryWindow::Button1Click()
{
    returnToMenu();
}
