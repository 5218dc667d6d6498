// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/amplitudeplot.h"

#include "coder/codingrun.h"
#include "coder/plotrows.h"
#include "toolkit/canvas.h"
#include "toolkit/fonts.h"

#include <QPair>
#include <QPoint>
#include <QVector>

namespace amplitudeplot
{
namespace
{

constexpr int kLeft = 40;    // time zero, the signal axis
constexpr int kRight = 240;  // end of clock cycle 5
constexpr int kTop = 50;     // +2048 у.е.
constexpr int kBottom = 370; // -2048 у.е.

struct BranchLabels {
    QPoint one;  // the branch away from zero
    QPoint zero; // the branch towards zero
};

// One entry per node of the tree, root first, in drawing order.
constexpr BranchLabels kBranchLabels[] = {
    {{50, 194}, {50, 215}},   {{81, 109}, {81, 139}},   {{81, 299}, {81, 269}},   {{121, 71}, {121, 97}},
    {{121, 151}, {121, 177}}, {{121, 337}, {121, 311}}, {{121, 257}, {121, 231}}, {{161, 55}, {161, 75}},
    {{161, 95}, {161, 115}},  {{161, 135}, {161, 155}}, {{161, 175}, {161, 195}}, {{161, 353}, {161, 333}},
    {{161, 313}, {161, 293}}, {{161, 273}, {161, 253}}, {{161, 233}, {161, 213}},
};

struct EndCode {
    const char *code; // P1 P2 P3 P4
    int top;
};

// Segment 0 of both signs ends on the zero line, so its two codes stand one above the other there.
constexpr EndCode kEndCodes[] = {
    {"1111", 64},  {"0111", 344}, {"1110", 84},  {"0110", 324}, {"1101", 104}, {"0101", 304},
    {"1100", 124}, {"0100", 284}, {"1011", 144}, {"0011", 264}, {"1010", 164}, {"0010", 244},
    {"1001", 184}, {"0001", 224}, {"1000", 198}, {"0000", 210},
};

} // namespace

void setTextStyle(Canvas &canvas, const QColor &color)
{
    canvas.font = fonts::sans(11);
    canvas.fontColor = color;
    canvas.brush = {Qt::white, false};
}

QString verticalCaption()
{
    const QString phrase = QStringLiteral("Номер выбираемого сегмента");
    QString caption;
    for (int i = 0; i < phrase.size(); ++i) {
        if (i > 0)
            caption += QStringLiteral("\n\r");
        caption += phrase[i];
    }
    return caption;
}

void drawGrid(Canvas &canvas)
{
    canvas.pen = Canvas::Pen{axisColor(), 1};
    canvas.line(kLeft, 30, kLeft, 380);
    canvas.line(kLeft, 30, 37, 40);
    canvas.line(kLeft, 30, 43, 40);
    canvas.polyline({{kLeft, kTop}, {kRight, kTop}, {kRight, kBottom}, {kLeft, kBottom}});
    for (int x = 80; x <= 200; x += 40)
        canvas.line(x, kTop, x, kBottom);
    canvas.line(kLeft, plotrows::kZeroRow, 260, plotrows::kZeroRow);
    canvas.line(260, 210, 250, 207);
    canvas.line(260, 210, 250, 213);
    // One line per segment boundary; the upper half's rows interleave with the lower half's.
    for (const int y : {70, 230, 90, 250, 110, 270, 130, 290, 150, 310, 170, 330, 190, 350, 210, 370})
        canvas.line(kLeft, y, kRight, y);
}

// The search tree of clock cycles 1 to 4 as the coder walks it: from each cycle's trial reference
// to the next cycle's, and from the fourth trial to the segment's main reference, for all sixteen
// outcomes of P1..P4. Branches shared by several outcomes are drawn once.
void drawTree(Canvas &canvas)
{
    canvas.pen = Canvas::Pen{treeColor(), 2};
    QVector<QPair<QPoint, QPoint>> drawn;
    for (int code = 0; code < 16; ++code) {
        const coder::SegmentSearchPath path = coder::segmentSearchPath(code);
        QPoint from;
        for (int node = 0; node < 5; ++node) {
            const QPoint to(40 * (node + 1), plotrows::referenceRow(path.references[std::size_t(node)]));
            const QPair<QPoint, QPoint> branch{from, to};
            if (node > 0 && !drawn.contains(branch)) {
                canvas.line(from.x(), from.y(), to.x(), to.y());
                drawn << branch;
            }
            from = to;
        }
    }
}

void drawLabels(Canvas &canvas)
{
    setTextStyle(canvas, treeColor());
    for (const BranchLabels &node : kBranchLabels) {
        // The lower of the two first, so the upper one lies on top where they touch.
        const bool oneIsLower = node.one.y() > node.zero.y();
        const QPoint first = oneIsLower ? node.one : node.zero;
        const QPoint second = oneIsLower ? node.zero : node.one;
        canvas.textOut(first.x(), first.y(), oneIsLower ? QStringLiteral("1") : QStringLiteral("0"));
        canvas.textOut(second.x(), second.y(), oneIsLower ? QStringLiteral("0") : QStringLiteral("1"));
    }
    for (const EndCode &end : kEndCodes)
        canvas.textOut(205, end.top, QString::fromLatin1(end.code));
}

void drawStatic(Canvas &canvas)
{
    drawGrid(canvas);
    drawTree(canvas);
    drawLabels(canvas);
}

void drawSampleLine(Canvas &canvas, double level)
{
    const int row = plotrows::sampleRow(level);
    canvas.pen = Canvas::Pen{sampleColor(), 2};
    canvas.line(kLeft, row, kRight, row);
}

} // namespace amplitudeplot
