// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QPainter;

// A very small box layout for typesetting the theory page's formulas the way a
// printed textbook shows them: italic variables, upright digits and Russian
// indices, real fraction bars, raised exponents and a left brace for cases.
namespace mathlayout
{

class Box
{
public:
    virtual ~Box() = default;
    // Width, height above and depth below the baseline, in pixels.
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
    // Draws with the baseline's left end at (x, y).
    virtual void draw(QPainter &painter, qreal x, qreal y) const = 0;
};

using BoxPtr = std::shared_ptr<Box>;

// Sizes derive from one base pixel size; indices and exponents use 70 % of it.
struct Style {
    int pixelSize = 16;
    qreal scale = 1.0;
    int px() const { return qRound(pixelSize * scale); }
    Style smaller() const { return Style{pixelSize, scale * 0.7}; }
};

BoxPtr var(const QString &text, const Style &s);     // italic serif (x, U, δ)
BoxPtr upright(const QString &text, const Style &s); // upright serif (digits, ln, кв)
// Operator or relation with side spaces of spacingEm (=, +, ≤; a small value for the dot).
BoxPtr op(const QString &text, const Style &s, qreal spacingEm = 0.22);
BoxPtr space(qreal width);
BoxPtr row(std::vector<BoxPtr> items);
BoxPtr sup(BoxPtr base, BoxPtr exponent, const Style &s);
BoxPtr sub(BoxPtr base, BoxPtr index, const Style &s);
BoxPtr frac(BoxPtr numerator, BoxPtr denominator, const Style &s);
BoxPtr cases(std::vector<std::pair<BoxPtr, BoxPtr>> lines, const Style &s);

// Draws a box with its left edge at x and its baseline at y.
void draw(QPainter &painter, const BoxPtr &box, qreal x, qreal y);

QFont serifFont(const Style &s, bool italic);

} // namespace mathlayout
