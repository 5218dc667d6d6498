// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Image11: the block diagram of the coder, in black on the pixel grid like the other figures.

#include "pages/figurepaint.h"
#include "pages/theoryfigures.h"
#include "toolkit/palette.h"

#include <QPainter>

#include <array>

namespace theoryfigures
{

namespace
{

using namespace figurepaint;
using colours::kBlack;

constexpr int kWidth = 377;
constexpr int kHeight = 352;

const QRect kStore(48, 26, 52, 40);          // ЗУ
const QRect kComparator(232, 22, 52, 64);    // К
const QRect kShaper1(30, 108, 92, 38);       // ФЭС-1
const QRect kShaper2(142, 108, 92, 38);      // ФЭС-2
const QRect kSelection(30, 182, 204, 30);    // ЛВ ФЭС
const QRect kExpander(62, 246, 172, 30);     // Э
const QRect kRegister(30, 306, 204, 30);     // ЦР
const QRect kOutputShaper(290, 296, 44, 50); // Ф

void block(QPainter &p, const QRect &r, const QString &name, int px = 15)
{
    p.setPen(QPen(kBlack, 2));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setFont(sansFont(px, true));
    p.setPen(kBlack);
    p.drawText(r, Qt::AlignCenter, name);
    p.setBrush(Qt::NoBrush);
}

void wire(QPainter &p, QPointF a, QPointF b, bool arrow = true)
{
    p.setPen(QPen(kBlack, 1));
    if (arrow)
        arrowLine(p, a, b, 7, 2.5);
    else
        p.drawLine(a, b);
}

void junction(QPainter &p, QPointF c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    p.drawEllipse(c, 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
}

void label(QPainter &p, QPointF at, const QString &text, Qt::Alignment align, int px = 11,
           bool italic = false)
{
    p.setPen(kBlack);
    p.setFont(italic ? textSerif(px + 2, true) : sansFont(px));
    textAt(p, at, text, align);
}

// The sample: АИМ into ЗУ, ЗУ into the comparator's input b; and the reference from both
// shapers into its input a.
void drawSignalPaths(QPainter &p)
{
    wire(p, QPointF(2, 46), QPointF(kStore.left(), 46));
    label(p, QPointF(4, 41), QStringLiteral("АИМ-1"), Qt::AlignLeft, 10);
    wire(p, QPointF(74, 2), QPointF(74, kStore.top()));
    label(p, QPointF(80, 11), QStringLiteral("коррекция нуля"), Qt::AlignLeft, 10);
    wire(p, QPointF(kStore.right() + 1, 40), QPointF(kComparator.left(), 40));
    p.setPen(kBlack);
    uLabel(p, QPointF(146, 35), QStringLiteral("о"), 13);
    uLabel(p, QPointF(140, 67), QStringLiteral("э.с."), 13);
    wire(p, QPointF(108, kShaper1.top()), QPointF(108, 72), false);
    wire(p, QPointF(108, 72), QPointF(kComparator.left(), 72));
    wire(p, QPointF(188, kShaper2.top()), QPointF(188, 72), false);
    junction(p, QPointF(188, 72));
}

// Eleven control lines from the selection logic into each shaper, the expander's outputs
// H1..H11 into the selection logic, and the register's P1 to the selection logic and P2..P8 to
// the expander.
void drawControlLines(QPainter &p)
{
    for (int i = 0; i < 11; ++i) {
        wire(p, QPointF(38 + 7 * i, kSelection.top()), QPointF(38 + 7 * i, kShaper1.bottom() + 1), true);
        wire(p, QPointF(150 + 7 * i, kSelection.top()), QPointF(150 + 7 * i, kShaper2.bottom() + 1), true);
    }
    for (int i = 0; i < 11; ++i)
        wire(p, QPointF(74 + 15 * i, kExpander.top()), QPointF(74 + 15 * i, kSelection.bottom() + 1));
    label(p, QPointF(70, 234), QStringLiteral("H1"), Qt::AlignRight, 10);
    label(p, QPointF(230, 234), QStringLiteral("H11"), Qt::AlignLeft, 10);

    const std::array<int, 8> px{44, 80, 100, 120, 140, 160, 180, 200};
    wire(p, QPointF(px[0], kRegister.top()), QPointF(px[0], kSelection.bottom() + 1));
    for (int i = 1; i < 8; ++i)
        wire(p, QPointF(px[i], kRegister.top()), QPointF(px[i], kExpander.bottom() + 1));
    for (int i = 0; i < 8; ++i)
        label(p, QPointF(px[i] + (i == 0 ? 3 : 0), 298), QStringLiteral("Р%1").arg(i + 1),
              i == 0 ? Qt::AlignLeft : Qt::AlignHCenter, 9);
}

// All eight bits in parallel to the shaping device, drawn as a bus with its width marked.
void drawBus(QPainter &p)
{
    p.setPen(QPen(kBlack, 1));
    const qreal busY = 321;
    const QRect &f = kOutputShaper;
    QPolygonF bus{QPointF(kRegister.right() + 1, busY - 3), QPointF(f.left() - 8, busY - 3),
                  QPointF(f.left() - 8, busY - 7),          QPointF(f.left(), busY),
                  QPointF(f.left() - 8, busY + 7),          QPointF(f.left() - 8, busY + 3),
                  QPointF(kRegister.right() + 1, busY + 3)};
    p.setBrush(Qt::white);
    p.drawPolygon(bus);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(256, busY + 7), QPointF(264, busY - 7));
    label(p, QPointF(266, busY - 8), QStringLiteral("8"), Qt::AlignLeft, 10);
}

// The comparator's verdict back into the register, and the shaping device's serial output.
void drawFeedbackAndOutput(QPainter &p)
{
    const int fbX = 258;
    wire(p, QPointF(fbX, kComparator.bottom() + 1), QPointF(fbX, 292), false);
    wire(p, QPointF(fbX, 292), QPointF(222, 292), false);
    wire(p, QPointF(222, 292), QPointF(222, kRegister.top()));
    wire(p, QPointF(kOutputShaper.right() + 1, 321), QPointF(kWidth - 2, 321));
    label(p, QPointF(kWidth - 2, 315), QStringLiteral("ИКМ"), Qt::AlignRight, 10);
}

// The blocks go over the wires' ends.
void drawBlocks(QPainter &p)
{
    block(p, kStore, QStringLiteral("ЗУ"));
    block(p, kComparator, QStringLiteral("К"));
    block(p, kShaper1, QStringLiteral("ФЭС-1"));
    block(p, kShaper2, QStringLiteral("ФЭС-2"));
    block(p, kSelection, QStringLiteral("ЛВ ФЭС"));
    block(p, kExpander, QStringLiteral("Э"));
    block(p, kRegister, QStringLiteral("ЦР"));
    block(p, kOutputShaper, QStringLiteral("Ф"));
    label(p, QPointF(kComparator.left() + 4, 44), QStringLiteral("b"), Qt::AlignLeft, 11, true);
    label(p, QPointF(kComparator.left() + 4, 76), QStringLiteral("a"), Qt::AlignLeft, 11, true);
}

} // namespace

QImage coderBlockDiagram(qreal ratio)
{
    QImage img = blank(kWidth, kHeight, ratio);
    QPainter p(&img);
    beginPainter(p);
    drawSignalPaths(p);
    drawControlLines(p);
    drawBus(p);
    drawFeedbackAndOutput(p);
    drawBlocks(p);
    return img;
}

} // namespace theoryfigures
