/*
 * Draws the table of reference signals as a patchwork of read-only text boxes and frames one
 * segment's row with two red lines. The constructor lays out the boxes, then the two hidden
 * markers over them; markSegment() moves and shows the markers and unmark() hides them. Closing
 * hides the window and emits closed(), so the same table and its marked row can be shown again.
 */
#include "lab/formtab.h"

#include "toolkit/fonts.h"

#include <QFrame>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace
{

// One box of the table: read-only centred lines of 20 pixels in a flat one-pixel border, on the
// button face. Neighbouring boxes overlap by a pixel so their borders coincide.
QTextEdit *makeBox(QWidget *parent, const char *name, int x, int y, int w, int h, const QStringList &lines)
{
    auto *box = new QTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(x, y, w, h);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    box->setLineWrapMode(QTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setLineWidth(1);
    box->setFont(fonts::sans(16));
    QPalette palette = box->palette();
    // The text area takes the button colour through Base; WindowText is what a plain frame is
    // drawn with, so it gives the black border.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, Qt::black);
    box->setPalette(palette);
    // Without the document's default margin the first line starts right below the border, which
    // keeps the rows of neighbouring boxes level.
    box->document()->setDocumentMargin(0);
    box->setPlainText(lines.join(QLatin1Char('\n')));
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignHCenter);
    format.setLineHeight(20, QTextBlockFormat::FixedHeight);
    QTextCursor cursor(box->document());
    // Each line of the joined text is a block of its own, so the format is merged over the whole
    // document, after the text is in.
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
    return box;
}

QFrame *makeMarker(QWidget *parent, const char *name, int y)
{
    auto *marker = new QFrame(parent);
    marker->setObjectName(QLatin1String(name));
    marker->setGeometry(1, y, 573, 1);
    // A bare QFrame does not paint its background by itself; without this the red Window colour
    // would not show.
    marker->setAutoFillBackground(true);
    QPalette palette = marker->palette();
    palette.setColor(QPalette::Window, QColor(255, 0, 0));
    marker->setPalette(palette);
    marker->hide();
    return marker;
}

} // namespace

// The rows run from segment 7 down to 0. In each row the four additional signals are 8, 4, 2 and 1
// times the quantisation step and the correction is half of it: 512, 256, 128, 64 and 32 for step
// 64.
TFormTab::TFormTab(QWidget *parent)
    : Form(QStringLiteral("FormTab"), QStringLiteral("Таблица эталонных сигналов"), 576, 294, parent)
{
    // Creation order decides which border lies on top where two boxes overlap.
    makeBox(this, "Memo1", 1, 16, 77, 209,
            {QStringLiteral("Номер"), QStringLiteral("сегмента"), "7", "6", "5", "4", "3", "2", "1", "0"});
    makeBox(this, "Memo9", 477, 16, 97, 209,
            {QStringLiteral("Шаг кванто-"), QStringLiteral("вания, у.е."), "64", "32", "16", "8", "4", "2",
             "1", "1"});
    makeBox(this, "Memo10", 77, 16, 77, 209,
            {QStringLiteral("Код"), QStringLiteral("сегмента"), "111", "110", "101", "100", "011", "010",
             "001", "000"});
    makeBox(this, "Memo11", 153, 16, 325, 37, {QStringLiteral("Эталонные сигналы, у.е.")});
    makeBox(this, "Memo3", 229, 36, 161, 33, {QStringLiteral("дополнительные")});
    // A box with fewer heading lines starts 20 pixels lower for each one missing: y = 16 with two,
    // 36 with one, 56 with none. Segment 7 thus stands at the same height in each column, and the
    // boxes all end at y = 225.
    makeBox(this, "Memo2", 153, 36, 77, 189,
            {QStringLiteral("основной"), "1024", "512", "256", "128", "64", "32", "16", "_"});
    makeBox(this, "Memo4", 229, 56, 41, 169, {"512", "256", "128", "64", "32", "16", "8", "8"});
    makeBox(this, "Memo5", 269, 56, 41, 169, {"256", "128", "64", "32", "16", "8", "4", "4"});
    makeBox(this, "Memo6", 309, 56, 41, 169, {"128", "64", "32", "16", "8", "4", "2", "2"});
    makeBox(this, "Memo7", 349, 56, 41, 169, {"64", "32", "16", "8", "4", "2", "1", "1"});
    makeBox(this, "Memo8", 389, 36, 89, 189,
            {QStringLiteral("коррекции"), "32", "16", "8", "4", "2", "1", QStringLiteral("0,5"),
             QStringLiteral("0,5")});

    // Made after the boxes so that the lines lie on top of them.
    Panel1 = makeMarker(this, "Panel1", 198);
    Panel2 = makeMarker(this, "Panel2", 218);

    Button1 = new QPushButton(QStringLiteral("&Выход"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(448, 256, 121, 33);
    Button1->setFont(fonts::sans(13, true));
    connect(Button1, &QPushButton::clicked, this, &TFormTab::Button1Click);
}

void TFormTab::Button1Click()
{
    close();
}

void TFormTab::markSegment(int s)
{
    // Rows are 20 pixels high and segment 0 is the lowest: s = 0 puts the lines at 198 and 218, s
    // = 7 at 58 and 78.
    Panel1->move(1, 198 - 20 * s);
    Panel2->move(1, 218 - 20 * s);
    Panel1->show();
    Panel2->show();
}

void TFormTab::unmark()
{
    Panel1->hide();
    Panel2->hide();
}

void TFormTab::FormClose()
{
    // Unlike the other windows, closing the table returns to the lab work, which keeps its run.
    hide();
    // Sent once the table is hidden, so a listener can bring its own window forward.
    emit closed();
}
