// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/referencetablewindow.h"

#include "coder/codermodel.h"
#include "coder/numtext.h"
#include "toolkit/fonts.h"
#include "toolkit/palette.h"

#include <QFrame>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QWindow>

#include <functional>

namespace
{

// Every line of the table is 20 pixels high; the rows run from segment 7 at the top down to
// segment 0, whose row lies between y = 198 and 218.
constexpr int kLineHeight = 20;
constexpr int kSegment0Top = 198;
// The marker lines span the window's client width but for a pixel at each side.
constexpr int kMarkerLeft = 1;
constexpr int kMarkerWidth = 573;

// One box of the table: read-only centred lines of 20 pixels in a flat one-pixel border, on the
// button face. Neighbouring boxes overlap by a pixel so their borders coincide.
QTextEdit *makeBox(QWidget *parent, const char *name, const QRect &geometry, const QStringList &lines)
{
    auto *box = new QTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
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
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, colours::kBlack);
    box->setPalette(palette);
    box->document()->setDocumentMargin(0);
    box->setPlainText(lines.join(QLatin1Char('\n')));
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignHCenter);
    format.setLineHeight(kLineHeight, QTextBlockFormat::FixedHeight);
    QTextCursor cursor(box->document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
    return box;
}

QFrame *makeMarker(QWidget *parent, const char *name, int y)
{
    auto *marker = new QFrame(parent);
    marker->setObjectName(QLatin1String(name));
    marker->setGeometry(kMarkerLeft, y, kMarkerWidth, 1);
    marker->setAutoFillBackground(true);
    QPalette palette = marker->palette();
    palette.setColor(QPalette::Window, colours::kRed);
    marker->setPalette(palette);
    marker->hide();
    return marker;
}

// A column of the table: its heading lines, then one cell per segment from 7 down to 0.
QStringList column(QStringList heading, const std::function<QString(int)> &cell)
{
    for (int segment = 7; segment >= 0; --segment)
        heading << cell(segment);
    return heading;
}

QString code(int segment)
{
    return QStringLiteral("%1%2%3").arg((segment >> 2) & 1).arg((segment >> 1) & 1).arg(segment & 1);
}

// Segment 0 starts at zero: it has no main reference, and its cell shows a blank line.
QString mainReference(int segment)
{
    return segment == 0 ? QStringLiteral("_") : QString::number(coder::mainReference(segment));
}

std::function<QString(int)> additional(int bit)
{
    return [bit](int segment) { return QString::number(coder::additionalReference(segment, bit)); };
}

// The correction source adds half a step, so that the decoded level stands in the middle of its
// step rather than at its lower edge.
QString correction(int segment)
{
    return numtext::general(coder::quantStep(segment) / 2.0, 15);
}

} // namespace

ReferenceTableWindow::ReferenceTableWindow(QWidget *parent)
    : Form(QLatin1String(kObjectName), QStringLiteral("Таблица эталонных сигналов"), 576, 294, parent,
           Qt::Dialog)
{
    const auto number = [](int segment) { return QString::number(segment); };
    const auto step = [](int segment) { return QString::number(coder::quantStep(segment)); };
    // Creation order decides which border lies on top where two boxes overlap.
    makeBox(this, "Memo1", {1, 16, 77, 209},
            column({QStringLiteral("Номер"), QStringLiteral("сегмента")}, number));
    makeBox(this, "Memo9", {477, 16, 97, 209},
            column({QStringLiteral("Шаг кванто-"), QStringLiteral("вания, у.е.")}, step));
    makeBox(this, "Memo10", {77, 16, 77, 209},
            column({QStringLiteral("Код"), QStringLiteral("сегмента")}, code));
    makeBox(this, "Memo11", {153, 16, 325, 37}, {QStringLiteral("Эталонные сигналы, у.е.")});
    makeBox(this, "Memo3", {229, 36, 161, 33}, {QStringLiteral("дополнительные")});
    makeBox(this, "Memo2", {153, 36, 77, 189}, column({QStringLiteral("основной")}, mainReference));
    makeBox(this, "Memo4", {229, 56, 41, 169}, column({}, additional(5)));
    makeBox(this, "Memo5", {269, 56, 41, 169}, column({}, additional(6)));
    makeBox(this, "Memo6", {309, 56, 41, 169}, column({}, additional(7)));
    makeBox(this, "Memo7", {349, 56, 41, 169}, column({}, additional(8)));
    makeBox(this, "Memo8", {389, 36, 89, 189}, column({QStringLiteral("коррекции")}, correction));

    upperMarker = makeMarker(this, "Panel1", kSegment0Top);
    lowerMarker = makeMarker(this, "Panel2", kSegment0Top + kLineHeight);

    exitButton = new QPushButton(QStringLiteral("&Выход"), this);
    exitButton->setObjectName(QStringLiteral("Button1"));
    exitButton->setGeometry(448, 256, 121, 33);
    exitButton->setFont(fonts::sans(13, true));
    connect(exitButton, &QPushButton::clicked, this, &ReferenceTableWindow::close);
}

void ReferenceTableWindow::markSegment(int s)
{
    const int top = kSegment0Top - kLineHeight * s;
    upperMarker->move(kMarkerLeft, top);
    lowerMarker->move(kMarkerLeft, top + kLineHeight);
    upperMarker->show();
    lowerMarker->show();
}

void ReferenceTableWindow::unmark()
{
    upperMarker->hide();
    lowerMarker->hide();
}

void ReferenceTableWindow::showEvent(QShowEvent *event)
{
    // The show event comes after the native window exists and before it is mapped, so the window
    // manager already sees an owned dialog: it keeps it above the lab window and gives it no
    // taskbar entry.
    if (m_owner && windowHandle())
        windowHandle()->setTransientParent(m_owner->window()->windowHandle());
    Form::showEvent(event);
}

void ReferenceTableWindow::onClosing()
{
    // Unlike the other windows, closing the table returns to the lab work, which keeps its run.
    hide();
    emit closed();
}
