// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/palette.h"

// Geometry of the coder's block diagram on the scheme tab. All coordinates are
// pixels of Panel2 (and so of Image2, which covers it from its origin); the
// diagram lies on a 5-pixel grid. Boxes are bounding boxes with the right and
// bottom edges excluded, as the canvas draws them.

#include <QColor>
#include <QPoint>
#include <QString>

#include <array>
#include <cstddef>
#include <variant>

class Canvas;

namespace diagram
{

// Blue of wires, block fill and caption background.
inline const QColor SchemeColor = colours::kBlue;
// Red of the block captions, of the values and digits over the diagram and of a live signal.
inline const QColor Red = colours::kRed;
inline const QColor ShadowColor = colours::kBlack;
// Block highlight used by the narration and the animations.
inline const QColor HighlightColor = colours::kYellow;

// Offset of the black copy drawn under every block and wire.
constexpr int ShadowOffset = 2;
// Block captions: "Times New Roman", regular, character height in pixels.
constexpr int CaptionPixelHeight = 23;
constexpr int GridUnit = 5;

// The diagram panel's origin in the lab window's client area.
constexpr QPoint PanelOrigin{250, 22};

struct Box {
    int left = 0;
    int top = 0;
    int right = 0;  // excluded
    int bottom = 0; // excluded
};

enum class Block {
    Storage,        // storage device ЗУ
    Comparator,     // comparator К
    PositiveShaper, // positive reference shaper ФЭС 1
    NegativeShaper, // negative reference shaper ФЭС 2
    SelectionLogic, // ФЭС selection logic
    Expander,       // digital expander
    Shaper,         // shaping device Ф
    Register,       // digital register ЦР
};
constexpr int BlockCount = 8;

struct BlockShape {
    Block block;
    Box box;
    const char *caption; // UTF-8
    QPoint captionAt;    // top-left corner of the caption text
    // 2 pixels inside the top-left corner: the seed of the block's flood fill.
    QPoint fillPoint;
};

// In drawing order.
inline const std::array<BlockShape, BlockCount> Blocks{{
    {Block::Storage, {25, 15, 55, 45}, "ЗУ", {26, 16}, {27, 17}},
    {Block::Comparator, {185, 15, 225, 45}, "К", {200, 16}, {187, 17}},
    {Block::PositiveShaper, {25, 75, 95, 105}, "ФЭС 1", {26, 76}, {27, 77}},
    {Block::NegativeShaper, {115, 75, 185, 105}, "ФЭС 2", {116, 76}, {117, 77}},
    {Block::SelectionLogic, {25, 135, 185, 165}, "Логика выбора", {30, 136}, {27, 137}},
    {Block::Expander, {55, 195, 185, 225}, "Экспандер", {70, 196}, {57, 197}},
    {Block::Shaper, {225, 235, 255, 325}, "Ф", {232, 265}, {227, 237}},
    {Block::Register, {25, 335, 185, 365}, " Цифр. регистр", {26, 336}, {27, 337}},
}};

const BlockShape &shape(Block b);
inline QPoint fillPoint(Block b)
{
    return shape(b).fillPoint;
}

// The ФЭС that the sign bit selects: ФЭС 1 for P1 = 1, ФЭС 2 for P1 = 0.
inline Block selectedShaper(int p1)
{
    return p1 ? Block::PositiveShaper : Block::NegativeShaper;
}

// Where the travelling values start and stop (top-left corners of their labels).
// The sample leaves ЗУ here.
constexpr int SampleStartLeft = 57;
// The reference signal leaves the selected ФЭС just above it, centred on its output wire (x = 50
// for ФЭС 1, 140 for ФЭС 2).
constexpr QPoint referenceStart(int p1)
{
    return {(28 - 18 * p1) * GridUnit - 3, 63};
}
// The comparator's output leaves it at the top of the feedback wire.
constexpr QPoint ComparatorOutputStart{203, 50};
// The code word stands at the output of Ф.
constexpr QPoint CodeWordPlace{260, 265};

// A row of `count` vertical arrows at x, x + step, ...: arrowhead tip at (x, y),
// shaft down (or up) to yEnd.
struct ArrowsV {
    int x = 0;
    int y = 0;
    int yEnd = 0;
    int step = 0;
    int count = 0;
};

// One horizontal arrow from (x, y) to its tip at (xEnd, y).
struct ArrowG {
    int x = 0;
    int y = 0;
    int xEnd = 0;
};

// Wires made of arrows, by the name the diagram gives them.
constexpr ArrowsV WireFes1Inputs{35, 105, 135, 5, 11};       // W1
constexpr ArrowsV WireFes2Inputs{125, 105, 135, 5, 11};      // W2
constexpr ArrowsV WireExpanderOutputs{70, 165, 195, 10, 11}; // W3: H1..H11
constexpr ArrowsV WireBitP1{40, 165, 335, 5, 1};             // W4
constexpr ArrowsV WireBitsP2P4{70, 225, 335, 15, 3};         // W5
constexpr ArrowsV WireBitsP5P8{125, 225, 335, 15, 4};        // W6
constexpr ArrowG WirePamInput{5, 30, 25};                    // W7
constexpr ArrowG WireZuToK{55, 25, 185};                     // W8
constexpr ArrowG WireFes1ToK{60, 35, 185};                   // W9, after its riser
constexpr ArrowG WireSerialOutput{255, 280, 300};            // W13

// Expander output i (1..11, H1..H11) redrawn on its own: x = 70, 80, ..., 170.
constexpr ArrowsV expanderOutputArrow(int i)
{
    return {60 + 10 * i, 165, 195, 2, 1};
}
// Input i (1..11) of the ФЭС selected by the sign bit p1: x = 35..85 for ФЭС 1,
// 125..175 for ФЭС 2.
constexpr ArrowsV fesInputArrow(int i, int p1)
{
    return {(24 - 18 * p1 + i) * 5, 105, 135, 1, 1};
}

// Output wire of register bit k (1..8) and its tap line into Ф.
struct BitWire {
    int x = 0;       // vertical output wire
    int branchY = 0; // horizontal tap line into Ф
};
inline constexpr std::array<BitWire, 8> BitWires{{
    {40, 245},
    {70, 255},
    {85, 265},
    {100, 275},
    {125, 285},
    {140, 295},
    {155, 305},
    {170, 315},
}};
constexpr int ShaperInputX = 225; // every tap ends at Ф's left edge

// The register display: two labels per bit, a column label on the output wire
// and a branch label on the tap line, each with the digit centred on its wire.
struct RegisterLabelPlace {
    const char *columnName;
    const char *branchName;
    int columnLeft; // = wire x - 3; also the branch label's start Left
    int branchTop;  // = tap line y - 6
};
inline const std::array<RegisterLabelPlace, 8> RegisterLabels{{
    {"Label45", "Label46", 37, 239},
    {"Label47", "Label48", 67, 249},
    {"Label49", "Label50", 82, 259},
    {"Label51", "Label52", 97, 269},
    {"Label53", "Label54", 122, 279},
    {"Label55", "Label56", 137, 289},
    {"Label57", "Label58", 152, 299},
    {"Label59", "Label60", 167, 309},
}};
// Just above the register block (top edge y = 335): 63 grid units less 2.
constexpr int ColumnStartTop = 313;
// Top before the register's labels first go home (SchemeValues::homeRegister(), at every new run);
// never seen, since they go home before a label first shows.
constexpr int ColumnDesignTop = 323;
constexpr int RegisterLabelWidth = 8;
constexpr int RegisterLabelHeight = 13;

// The wires a hint tells about: the register's output of P1, those of P2..P4 and of P5..P8, and
// the comparator's feedback into the register.
enum class Wire { SignBit, SegmentBits, LevelBits, Feedback };

// The invisible hot spots over the blocks and wires. Each carries the hint code the program has
// always given it (what the pointer's hint reports) and what it tells about.
struct HintArea {
    const char *name;
    int left;
    int top;
    int width;
    int height;
    const char *hint;
    std::variant<Block, Wire> subject;
};
inline const std::array<HintArea, 13> HintAreas{{
    {"Label34", 25, 15, 30, 30, "ZU", Block::Storage},
    {"Label35", 185, 15, 40, 30, "Komporator", Block::Comparator},
    {"Label36", 25, 75, 70, 30, "A-FES", Block::PositiveShaper},
    {"Label37", 115, 75, 70, 30, "B-FES", Block::NegativeShaper},
    {"Label38", 25, 135, 160, 30, "LV FES", Block::SelectionLogic},
    {"Label39", 55, 195, 130, 30, "Ekspander", Block::Expander},
    {"Label40", 225, 235, 30, 90, "Preobrazovatel", Block::Shaper},
    {"Label41", 25, 335, 160, 30, "CR", Block::Register},
    {"Label63", 32, 167, 17, 166, "1P", Wire::SignBit},
    {"Label64", 64, 227, 44, 106, "2P-4P", Wire::SegmentBits},
    {"Label65", 120, 227, 58, 106, "5P-8P", Wire::LevelBits},
    {"Label66", 200, 47, 13, 310, "OS", Wire::Feedback},
    {"Label67", 186, 344, 27, 13, "OS", Wire::Feedback},
}};

// Draws `count` vertical arrows with the canvas's current pen and brush.
// A count of 0 or less draws nothing.
void drawArrowsV(Canvas &c, int x, int y, int yEnd, int step, int count);
inline void drawArrowsV(Canvas &c, const ArrowsV &a)
{
    drawArrowsV(c, a.x, a.y, a.yEnd, a.step, a.count);
}
// Draws one horizontal arrow pointing right with the current pen and brush.
void drawArrowG(Canvas &c, int x, int y, int xEnd);

// The wiring W1..W13 with every coordinate shifted by d (the shadow uses 2).
void drawWiring(Canvas &c, int d = 0);
// The eight block rectangles shifted by d, with the current pen and brush.
void drawBlockBoxes(Canvas &c, int d = 0);
// The whole diagram over whatever the canvas holds: shadows, wires, blocks, captions.
void drawDiagram(Canvas &c);

} // namespace diagram
