// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/diagram.h"

#include "toolkit/canvas.h"
#include "toolkit/fonts.h"

namespace diagram
{

const BlockShape &shape(Block b)
{
    return Blocks[static_cast<std::size_t>(b)];
}

void drawArrowsV(Canvas &c, int x, int y, int yEnd, int step, int count)
{
    for (int i = 0; i < count; ++i) {
        const int h = x + i * step;
        c.polygon({{h - 2, y + 5}, {h + 2, y + 5}, {h, y}});
        c.line(h, y, h, yEnd);
    }
}

void drawArrowG(Canvas &c, int x, int y, int xEnd)
{
    c.polygon({{xEnd - 5, y - 2}, {xEnd, y}, {xEnd - 5, y + 2}});
    c.line(x, y, xEnd, y);
}

void drawWiring(Canvas &c, int d)
{
    auto arrowsV = [&](const ArrowsV &a) { drawArrowsV(c, a.x + d, a.y + d, a.yEnd + d, a.step, a.count); };
    auto arrowG = [&](const ArrowG &a) { drawArrowG(c, a.x + d, a.y + d, a.xEnd + d); };

    arrowsV(WireFes1Inputs);
    arrowsV(WireFes2Inputs);
    arrowsV(WireExpanderOutputs);
    arrowsV(WireBitP1);
    arrowsV(WireBitsP2P4);
    arrowsV(WireBitsP5P8);
    arrowG(WirePamInput);
    arrowG(WireZuToK);

    // W9: ФЭС 1 rises to the comparator's lower input.
    c.line(60 + d, 75 + d, 60 + d, 35 + d);
    arrowG(WireFes1ToK);

    // W10: ФЭС 2 joins W9 at a junction dot.
    c.line(150 + d, 75 + d, 150 + d, 35 + d);
    c.ellipse(148 + d, 33 + d, 153 + d, 38 + d);

    // W11: the feedback wire from К down the right side and left into the register.
    c.moveTo(205 + d, 45 + d);
    c.lineTo(205 + d, 350 + d);
    c.lineTo(185 + d, 350 + d);
    c.polygon({{185 + d, 350 + d}, {190 + d, 348 + d}, {190 + d, 352 + d}});

    // W12: every bit's wire taps off into Ф at its own height.
    for (const BitWire &w : BitWires) {
        const int x = w.x + d;
        const int y = w.branchY + d;
        c.ellipse(x - 2, y - 2, x + 3, y + 3);
        drawArrowG(c, x, y, ShaperInputX + d);
    }

    arrowG(WireSerialOutput);
}

void drawBlockBoxes(Canvas &c, int d)
{
    for (const BlockShape &s : Blocks)
        c.rectangle(s.box.left + d, s.box.top + d, s.box.right + d, s.box.bottom + d);
}

void drawDiagram(Canvas &c)
{
    c.pen = Canvas::Pen{ShadowColor, 1};
    c.brush = Canvas::Brush{ShadowColor};
    drawBlockBoxes(c, ShadowOffset);
    drawWiring(c, ShadowOffset);

    c.pen.color = SchemeColor;
    c.brush.color = SchemeColor;
    drawWiring(c);

    c.pen.color = ShadowColor;
    drawBlockBoxes(c);

    // The captions sit on the brush colour, so each reads as a blue plate inside its block.
    c.font = fonts::serif(CaptionPixelHeight);
    c.fontColor = Red;
    for (const BlockShape &s : Blocks)
        c.textOut(s.captionAt.x(), s.captionAt.y(), QString::fromUtf8(s.caption));
}

} // namespace diagram
