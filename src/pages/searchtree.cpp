// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Image6: the search tree of the main reference signal, drawn from the trial references that a
// coding run records in each clock cycle.

#include "coder/codermodel.h"
#include "coder/codingrun.h"
#include "pages/figurepaint.h"
#include "pages/theoryfigures.h"
#include "toolkit/palette.h"

#include <QPainter>

#include <cmath>

namespace theoryfigures
{

namespace
{

using namespace figurepaint;
using colours::kBlack;
using colours::kRed;

constexpr int kWidth = 282;
constexpr int kHeight = 343;

// One 17-pixel row per power of two of the scale, the zero line at 152, the scale at x = 44 and a
// column per clock cycle.
constexpr qreal kTreeZero = 152;
constexpr qreal kTreeRow = 17;
constexpr qreal kTreeAxisX = 44;
constexpr qreal kTreeColumn = 37;

qreal treeRow(int reference)
{
    if (reference == 0)
        return kTreeZero;
    const int k = int(std::lround(std::log2(std::abs(reference)))) - 3;
    return kTreeZero - (reference > 0 ? 1 : -1) * kTreeRow * k;
}

qreal treeColumn(int column)
{
    return kTreeAxisX + kTreeColumn * column;
}

// The у.е. scale from −2048 to 2048 with a tick per power of two.
void drawScale(QPainter &p)
{
    p.setPen(QPen(kBlack, 1));
    arrowLine(p, QPointF(kTreeAxisX, treeRow(-2048) + 6), QPointF(kTreeAxisX, treeRow(2048) - 12), 7, 2.5);
    p.setFont(sansFont(11));
    for (int k = -8; k <= 8; ++k) {
        const int r = k == 0 ? 0 : (k > 0 ? 1 : -1) * coder::upperBoundary(std::abs(k) - 1);
        const qreal y = treeRow(r);
        p.drawLine(QPointF(kTreeAxisX - 3, y), QPointF(kTreeAxisX + 3, y));
        textAt(p, QPointF(kTreeAxisX - 6, y), r < 0 ? minus() + QString::number(-r) : QString::number(r),
               Qt::AlignRight | Qt::AlignVCenter);
    }
    p.setFont(sansFont(10));
    textAt(p, QPointF(kTreeAxisX + 6, treeRow(2048) - 6), QStringLiteral("у.е."), Qt::AlignLeft);
}

// The time axis and a dotted line at the end of each clock cycle.
void drawTimeAxis(QPainter &p)
{
    arrowLine(p, QPointF(kTreeAxisX, kTreeZero), QPointF(treeColumn(4) + 16, kTreeZero), 7, 2.5);
    p.setFont(textSerif(14, true));
    textAt(p, QPointF(treeColumn(4) + 19, kTreeZero), QStringLiteral("t"), Qt::AlignLeft | Qt::AlignVCenter);
    QPen grid = dottedPen();
    for (int c = 1; c <= 4; ++c) {
        p.setPen(grid);
        p.drawLine(QPointF(treeColumn(c), treeRow(2048)), QPointF(treeColumn(c), treeRow(-2048)));
    }
}

struct Branch {
    QPointF from, to;
    int bit;
    bool sign;
};

// The sign split in black, the weighings in red, a dot on every node, and each branch's bit just
// past the fork on its side.
void drawBranches(QPainter &p)
{
    std::vector<Branch> branches;
    for (const TreeBranch &b : searchTreeBranches())
        branches.push_back(
            {searchTreeNode(b.column, b.from), searchTreeNode(b.column + 1, b.to), b.bit, b.column == 0});
    for (const Branch &b : branches) {
        p.setPen(QPen(b.sign ? kBlack : kRed, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(b.from, b.to);
    }
    p.setPen(Qt::NoPen);
    for (const Branch &b : branches) {
        p.setBrush(kBlack);
        p.drawEllipse(b.to, 2.2, 2.2);
    }
    p.drawEllipse(QPointF(treeColumn(0), kTreeZero), 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
    p.setFont(sansFont(10, true));
    for (const Branch &b : branches) {
        const QPointF d = b.to - b.from;
        const bool up = d.y() < 0 || (d.y() == 0 && b.from.y() < kTreeZero);
        const QPointF at =
            b.sign ? b.from + d * 0.5 + QPointF(-7, up ? 0 : 8) : b.from + QPointF(9, up ? -4 : 12);
        p.setPen(b.sign ? kBlack : kRed);
        textAt(p, at, QString::number(b.bit), Qt::AlignHCenter);
    }
}

// Codes P1..P4 and segment numbers in each segment's band.
void drawCodes(QPainter &p)
{
    p.setPen(kBlack);
    const qreal codeX = treeColumn(4) + 30;
    for (int sgn : {1, -1}) {
        for (int seg = 0; seg < 8; ++seg) {
            const qreal lower = treeRow(sgn * coder::mainReference(seg));
            const qreal y = lower - sgn * kTreeRow / 2;
            QString code = QString::number(sgn > 0 ? 1 : 0);
            for (int b = 2; b >= 0; --b)
                code += QString::number((seg >> b) & 1);
            p.setFont(sansFont(11));
            textAt(p, QPointF(codeX, y), code, Qt::AlignLeft | Qt::AlignVCenter);
            p.setFont(sansFont(11, true));
            textAt(p, QPointF(kWidth - 12, y), QString::number(seg), Qt::AlignHCenter | Qt::AlignVCenter);
        }
    }
    p.setFont(sansFont(9));
    textAt(p, QPointF(codeX + 12, 8), QStringLiteral("код"), Qt::AlignHCenter);
    textAt(p, QPointF(kWidth - 12, 8), QStringLiteral("№"), Qt::AlignHCenter);
}

// A bracket under the clock cycles from x0 to x1, named below.
void drawBracket(QPainter &p, qreal base, qreal x0, qreal x1, const QString &text)
{
    const qreal y = base + 9;
    p.setPen(QPen(kBlack, 1));
    p.drawLine(QPointF(x0 + 2, y), QPointF(x0 + 2, y + 4));
    p.drawLine(QPointF(x0 + 2, y + 4), QPointF(x1 - 2, y + 4));
    p.drawLine(QPointF(x1 - 2, y + 4), QPointF(x1 - 2, y));
    textAt(p, QPointF((x0 + x1) / 2, y + 17), text, Qt::AlignHCenter);
}

// The clock cycles and the two stages they make, under the scale.
void drawStages(QPainter &p)
{
    const qreal base = treeRow(-2048) + 14;
    p.setFont(sansFont(10));
    for (int c = 1; c <= 4; ++c)
        textAt(p, QPointF((treeColumn(c - 1) + treeColumn(c)) / 2, base + 4), QString::number(c),
               Qt::AlignHCenter);
    textAt(p, QPointF(kTreeAxisX - 6, base + 4), QStringLiteral("такт"), Qt::AlignRight);
    drawBracket(p, base, treeColumn(0), treeColumn(1), QStringLiteral("знак"));
    drawBracket(p, base, treeColumn(1), treeColumn(4), QStringLiteral("номер сегмента"));
}

} // namespace

QPointF searchTreeNode(int column, int reference)
{
    return QPointF(treeColumn(column), treeRow(reference));
}

std::vector<TreeBranch> searchTreeBranches()
{
    std::vector<TreeBranch> branches;
    for (int p1 : {1, 0}) {
        // The sign splits at the root; then each comparison decides the next segment bit.
        const coder::SegmentSearchPath sign = coder::segmentSearchPath(p1 << 3);
        branches.push_back({0, sign.references[0], sign.references[1], sign.bits[0]});
        for (int c = 1; c <= 3; ++c) {
            for (int prefix = 0; prefix < (1 << (c - 1)); ++prefix) {
                for (int bit : {1, 0}) {
                    const int decided = prefix << 1 | bit;
                    const coder::SegmentSearchPath path =
                        coder::segmentSearchPath(p1 << 3 | decided << (3 - c));
                    const auto at = std::size_t(c);
                    branches.push_back({c, path.references[at], path.references[at + 1], path.bits[at]});
                }
            }
        }
    }
    return branches;
}

QImage segmentSearchTree(qreal ratio)
{
    QImage img = blank(kWidth, kHeight, ratio);
    QPainter p(&img);
    beginPainter(p);
    drawScale(p);
    drawTimeAxis(p);
    drawBranches(p);
    drawCodes(p);
    drawStages(p);
    return img;
}

} // namespace theoryfigures
