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

// A picture of a theory page ("Image<n>"): where it stands on the page and, when it stands
// inside the text, the panel ("Panel<n>") that holds it.
struct PicturePlace {
    int image; // n of Image<n>
    int page;
    int panelNumber; // n of Panel<n>; 0: below the text, straight on the page
    QRect rect;
};

const PicturePlace kPlaces[] = {
    {1, 0, 1, {128, 152, 67, 39}},   // noise power of uniform quantisation
    {2, 0, 2, {70, 493, 406, 119}},  // the normalised compression law
    {3, 0, 3, {64, 680, 442, 102}},  // the step law of the segments
    {4, 0, 0, {56, 920, 433, 374}},  // fig. 1, the coder's characteristic
    {5, 0, 0, {80, 1317, 396, 421}}, // fig. 2, the decoder's characteristic
    {6, 1, 4, {144, 462, 282, 343}}, // search tree of the main reference signal
    {7, 1, 5, {48, 907, 455, 58}},   // the additional reference law
    {8, 1, 6, {32, 1050, 489, 208}}, // table 1 of reference signals
    {9, 1, 7, {128, 1448, 285, 30}}, // the example's additional reference
    {10, 1, 0, {96, 1532, 367, 25}}, // the example's reference signal
    {11, 2, 8, {88, 24, 377, 352}},  // the coder's block diagram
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
void placePicture(const PicturePlace &place, QWidget *sheet)
{
    const bool inText = place.panelNumber != 0;
    QWidget *holder = sheet;
    QPoint at = place.rect.topLeft();
    if (inText) {
        auto *panel = new QWidget(sheet);
        panel->setObjectName(QStringLiteral("Panel%1").arg(place.panelNumber));
        panel->setGeometry(place.rect);
        panel->raise();
        holder = panel;
        at = QPoint(0, 0);
    }
    auto *image = new PictureBox(holder);
    image->setObjectName(QStringLiteral("Image%1").arg(place.image));
    image->setGeometry(QRect(at, place.rect.size()));
    image->setPictureWhenNeeded([n = place.image](qreal ratio) { return theoryfigures::picture(n, ratio); },
                                inText);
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

    m_tabs = new RowTabControl(this);
    m_tabs->setObjectName(QStringLiteral("TabControl1"));
    m_tabs->setFont(fonts::sans(12, true));
    m_tabs->setGeometry(2, 8, 574, 371);
    m_tabs->addTab(QStringLiteral("Неравномерное квантование"));
    m_tabs->addTab(QStringLiteral("   Нелинейное кодирование   "));
    m_tabs->addTab(QStringLiteral("         Кодер СП ИКМ-30         "));
    connect(m_tabs, &RowTabControl::changed, this, &TheoryWindow::showSelectedPage);

    TheoryPage pages[3];
    for (int page = 0; page < 3; ++page) {
        pages[page] = makePage(m_tabs, page);
        m_pageAreas[page] = pages[page].area;
    }
    for (const PicturePlace &place : kPlaces)
        placePicture(place, pages[place.page].sheet);
    for (const TheoryPage &page : pages)
        fitSheet(page.area, page.sheet);
    m_pageAreas[1]->hide();
    m_pageAreas[2]->hide();

    auto *exitButton = new QPushButton(QStringLiteral("&Выход"), this);
    exitButton->setObjectName(QStringLiteral("Button1"));
    exitButton->setGeometry(440, 382, 129, 33);
    exitButton->setFont(fonts::sans(13, true));
    exitButton->setAutoDefault(true);
    connect(exitButton, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

void TheoryWindow::showSelectedPage()
{
    // Each page is its own scrolling area, so hiding one keeps its scroll position.
    const int tab = m_tabs->tabIndex();
    for (int page = 0; page < 3; ++page)
        if (page != tab)
            m_pageAreas[page]->hide();
    if (tab >= 0 && tab < 3)
        m_pageAreas[tab]->show();
}
