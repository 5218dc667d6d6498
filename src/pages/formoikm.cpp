#include "pages/formoikm.h"

#include "toolkit/artwork.h"
#include "toolkit/fonts.h"
#include "toolkit/picturebox.h"
#include "pages/pagememo.h"
#include "pages/pagetexts.h"
#include "pages/rowtabs.h"
#include "pages/theoryfigures.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace
{

// A picture of a theory page: where it stands on the page and, when it stands inside the text,
// the panel that holds it.
struct PicturePlace {
    int image; // n of Image<n>
    PictureBox *TForm_O_IKM::*member;
    int page;
    int panelNumber; // n of Panel<n>; 0: below the text, straight on the page
    QWidget *TForm_O_IKM::*panel;
    QRect rect;
};

using F = TForm_O_IKM;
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

} // namespace

TForm_O_IKM::TForm_O_IKM(QWidget *parent)
    : Form(QStringLiteral("Form_O_IKM"), QStringLiteral("Общие сведения о ЦСП ИКМ-30"), 576, 416, parent)
{
    setWindowIcon(artwork::booksIcon());

    TabControl1 = new RowTabControl(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->setFont(fonts::sans(12, true));
    TabControl1->setGeometry(2, 8, 574, 371);
    TabControl1->addTab(QStringLiteral("Неравномерное квантование"));
    TabControl1->addTab(QStringLiteral("   Нелинейное кодирование   "));
    TabControl1->addTab(QStringLiteral("         Кодер СП ИКМ-30         "));
    connect(TabControl1, &RowTabControl::changed, this, &TForm_O_IKM::TabControl1Change);

    QScrollArea *areas[3] = {};
    PageMemo *memos[3] = {};
    QWidget *pages[3] = {};
    for (int page = 0; page < 3; ++page) {
        auto *area = new QScrollArea(TabControl1);
        area->setObjectName(QStringLiteral("ScrollBox%1").arg(page + 1));
        area->setGeometry(2, 21, 570, 349);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setWidgetResizable(false);
        // Pages 0 and 1 are white sheets; the coder's page keeps the window's face colour.
        QPalette palette = area->palette();
        if (page < 2)
            palette.setColor(QPalette::Window, Qt::white);
        area->setPalette(palette);
        area->setBackgroundRole(QPalette::Window);
        area->viewport()->setAutoFillBackground(true);

        auto *content = new QWidget;
        content->setObjectName(QStringLiteral("ScrollBox%1Page").arg(page + 1));
        content->setAutoFillBackground(true);
        content->setPalette(palette);

        auto *memo = new PageMemo(content);
        memo->setObjectName(QStringLiteral("Memo%1").arg(page + 1));
        memo->setFont(fonts::sans(13));
        if (page == 2) {
            memo->setFrameStyle(QFrame::Box | QFrame::Plain);
            memo->setLineWidth(1);
        }
        memo->setGeometry(0, 0, 550, kMemoHeight[page]);
        memo->setLines(pagetexts::theoryPage(page));

        areas[page] = area;
        memos[page] = memo;
        pages[page] = content;
    }
    ScrollBox1 = areas[0];
    ScrollBox2 = areas[1];
    ScrollBox3 = areas[2];
    Memo1 = memos[0];
    Memo2 = memos[1];
    Memo3 = memos[2];

    for (const PicturePlace &place : kPlaces) {
        QWidget *page = pages[place.page];
        QWidget *holder = page;
        QPoint at = place.rect.topLeft();
        if (place.panel) {
            // A panel of the picture's own size lifts it above the text box, over the gap of
            // blank lines left for it.
            auto *panel = new QWidget(page);
            panel->setObjectName(QStringLiteral("Panel%1").arg(place.panelNumber));
            panel->setGeometry(place.rect);
            panel->raise();
            this->*place.panel = panel;
            holder = panel;
            at = QPoint(0, 0);
        }
        // Drawn when the window is first shown (drawPictures), so start-up does not pay for them.
        auto *image = new PictureBox(holder);
        image->setObjectName(QStringLiteral("Image%1").arg(place.image));
        image->setGeometry(QRect(at, place.rect.size()));
        this->*place.member = image;
    }

    for (int page = 0; page < 3; ++page) {
        // The page scrolls over the text box and every picture below it.
        int bottom = 0;
        for (const QObject *child : pages[page]->children())
            if (const auto *widget = qobject_cast<const QWidget *>(child))
                bottom = std::max(bottom, widget->geometry().bottom() + 1);
        pages[page]->resize(550, bottom);
        areas[page]->setWidget(pages[page]);
        areas[page]->verticalScrollBar()->setSingleStep(PageMemo::kLineHeight);
    }
    ScrollBox2->hide();
    ScrollBox3->hide();

    Button1 = new QPushButton(QStringLiteral("&Выход"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(440, 382, 129, 33);
    Button1->setFont(fonts::sans(13, true));
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm_O_IKM::Button1Click);
}

void TForm_O_IKM::TabControl1Change()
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

void TForm_O_IKM::Button1Click()
{
    returnToMenu();
}

void TForm_O_IKM::drawPictures()
{
    if (m_picturesDrawn)
        return;
    m_picturesDrawn = true;
    for (const PicturePlace &place : kPlaces) {
        PictureBox *image = this->*place.member;
        const QImage picture = theoryfigures::picture(place.image);
        // A white background lets a descender of the line just above the gap show through,
        // where the font's line is a pixel or two deeper than the gap allows for.
        const bool whiteGround =
            !picture.isNull() && (picture.pixel(0, picture.height() - 1) | 0xff000000u) == 0xffffffffu;
        image->setTransparent(place.panel && whiteGround);
        image->setPicture(picture);
    }
}

void TForm_O_IKM::showEvent(QShowEvent *event)
{
    drawPictures();
    Form::showEvent(event);
}
