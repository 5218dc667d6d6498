// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Image8: table 1, the reference signals of every segment, from the coder model.

#include "coder/codermodel.h"
#include "pages/figurepaint.h"
#include "pages/theoryfigures.h"
#include "toolkit/palette.h"

#include <QPainter>
#include <QStringList>

#include <array>

namespace theoryfigures
{

namespace
{

using namespace figurepaint;
using colours::kBlack;

// The image must hold the whole ruling: the columns end at x = 484 and the rows at y = 206, so
// widening a column or adding a row means enlarging these two as well.
constexpr int kWidth = 489;
constexpr int kHeight = 208;

// The ruling: the title above, a header of two half-rows over the four additional references,
// then a row per segment.
constexpr int kTop = 18;
// Split into two halves of 22 pixels by drawRules() and drawHeader(), which both divide it by 2;
// an even height keeps the halves equal.
constexpr int kHeaderHeight = 44;
constexpr int kRowHeight = 18;
constexpr int kLeft = 4;
// 18 + 44 + 8 * 18 = 206, with one row for each of segments 7 to 0.
constexpr int kBottom = kTop + kHeaderHeight + 8 * kRowHeight;

// Left edges of the eight columns and the right edge of the last.
std::array<int, 9> columnEdges()
{
    // Indices 3 to 6 are the four additional references, which share one heading; drawRules(),
    // drawHeader() and rowCells() rely on this order.
    const std::array<int, 8> widths{62, 62, 78, 52, 52, 52, 52, 70};
    std::array<int, 9> xs{};
    xs[0] = kLeft;
    // A running sum from the left margin: 4, 66, 128, 206, 258, 310, 362, 414, 484. Column c
    // therefore spans xs[c] to xs[c + 1], with xs[8] closing the last one.
    for (int i = 0; i < 8; ++i)
        xs[i + 1] = xs[i] + widths[i];
    return xs;
}

// Sharp one-pixel rules, the line under the header doubled.
void drawRules(QPainter &p, const std::array<int, 9> &xs)
{
    p.setPen(QPen(kBlack, 1));
    p.drawRect(QRect(xs[0], kTop, xs[8] - xs[0], kBottom - kTop));
    p.drawLine(xs[0], kTop + kHeaderHeight, xs[8], kTop + kHeaderHeight);
    for (int i = 1; i < 8; ++i) {
        // Edges 4 to 6 lie between the additional references, so they start at the header's
        // middle, y = 40, and leave the shared heading above them uncut.
        const int y0 = (i >= 4 && i <= 6) ? kTop + kHeaderHeight / 2 : kTop;
        p.drawLine(xs[i], y0, xs[i], kBottom);
    }
    p.drawLine(xs[3], kTop + kHeaderHeight / 2, xs[7], kTop + kHeaderHeight / 2);
    // Starts at 1 and stops before 8 because the header rule and the outer rectangle already bound
    // the first and last rows.
    for (int r = 1; r < 8; ++r)
        p.drawLine(xs[0], kTop + kHeaderHeight + r * kRowHeight, xs[8],
                   kTop + kHeaderHeight + r * kRowHeight);
    p.setPen(QPen(kBlack, 2));
    p.drawLine(xs[0], kTop + kHeaderHeight, xs[8], kTop + kHeaderHeight);
}

// c0 and c1 index column edges, not columns, and c1 is the right edge: 3 and 7 make one cell from
// x = 206 to 414 over four columns.
void drawHeaderCell(QPainter &p, const std::array<int, 9> &xs, int c0, int c1, int y0, int y1,
                    const QString &text)
{
    p.setFont(sansFont(11));
    p.drawText(QRect(xs[c0], y0, xs[c1] - xs[c0], y1 - y0), Qt::AlignCenter | Qt::TextWordWrap, text);
}

void drawHeader(QPainter &p, const std::array<int, 9> &xs)
{
    const int middle = kTop + kHeaderHeight / 2;
    const int below = kTop + kHeaderHeight;
    drawHeaderCell(p, xs, 0, 1, kTop, below, QStringLiteral("Номер\nсегмента"));
    drawHeaderCell(p, xs, 1, 2, kTop, below, QStringLiteral("Код\nсегмента"));
    drawHeaderCell(p, xs, 2, 3, kTop, below, QStringLiteral("Основной\nэталон, у.е."));
    drawHeaderCell(p, xs, 3, 7, kTop, middle, QStringLiteral("Дополнительные эталоны, у.е."));
    // Labels Р5 to Р8 go in columns 3 to 6, matching the reference numbers 5 + b that
    // referenceTableRows() asks the coder for.
    for (int i = 0; i < 4; ++i)
        drawHeaderCell(p, xs, 3 + i, 4 + i, middle, below, QStringLiteral("Р%1").arg(5 + i));
    drawHeaderCell(p, xs, 7, 8, kTop, below, QStringLiteral("Шаг кванто-\nвания, у.е."));
}

// Segment 0 has no main reference: a dash stands in its cell.
QStringList rowCells(const TableRow &row)
{
    // The cells must come out in column order and number exactly eight (three, then four
    // references, then the step), because drawRows() indexes them 0 to 7.
    QStringList cells;
    cells << QString::number(row.segment) << row.code;
    cells << (row.mainReference == 0 ? QStringLiteral("—") : QString::number(row.mainReference));
    for (int value : row.additional)
        cells << QString::number(value);
    cells << QString::number(row.step);
    return cells;
}

void drawRows(QPainter &p, const std::array<int, 9> &xs)
{
    p.setFont(sansFont(12));
    int r = 0;
    for (const TableRow &row : referenceTableRows()) {
        // The first row starts at y = 62 and the eighth at 188, ending on kBottom.
        const int y = kTop + kHeaderHeight + r++ * kRowHeight;
        const QStringList cells = rowCells(row);
        for (int c = 0; c < 8; ++c)
            p.drawText(QRect(xs[c], y, xs[c + 1] - xs[c], kRowHeight), Qt::AlignCenter, cells[c]);
    }
}

} // namespace

// Asks the coder model for its values on each call, so the picture follows the model instead of
// holding a copy of its numbers.
std::vector<TableRow> referenceTableRows()
{
    std::vector<TableRow> rows;
    // Segments run from 7 down to 0, and drawRows() keeps this order from top to bottom.
    for (int seg = 7; seg >= 0; --seg) {
        TableRow row;
        row.segment = seg;
        // The segment number as three bits, highest first: 6 gives 1, 1, 0, so "110".
        row.code = QStringLiteral("%1%2%3").arg((seg >> 2) & 1).arg((seg >> 1) & 1).arg(seg & 1);
        row.mainReference = coder::mainReference(seg);
        for (int b = 0; b < 4; ++b)
            row.additional[static_cast<std::size_t>(b)] = coder::additionalReference(seg, 5 + b);
        row.step = coder::quantStep(seg);
        rows.push_back(row);
    }
    return rows;
}

QImage referenceTable(qreal ratio)
{
    QImage img = blank(kWidth, kHeight, ratio);
    QPainter p(&img);
    beginPainter(p);
    p.setFont(textSerif(13, true));
    textAt(p, QPointF(kWidth - 6, 12), QStringLiteral("Таблица 1"), Qt::AlignRight);
    const std::array<int, 9> xs = columnEdges();
    drawRules(p, xs);
    // Text takes its colour from the pen, and drawRules() leaves its two-pixel pen set, so a plain
    // black one is put back before the captions.
    p.setPen(kBlack);
    drawHeader(p, xs);
    drawRows(p, xs);
    return img;
}

} // namespace theoryfigures
