// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pages/figurepaint.h"
#include "pages/mathlayout.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <cmath>

// Pieces the theory page's formulas share: indexed letters, powers of two, and the picture that
// holds one formula.
namespace formulaparts
{

// A letter with an upright index: Pкв, Uогр, a1.
mathlayout::BoxPtr subscripted(const QString &base, const QString &index, const mathlayout::Style &s);
// U with an index: the signals of the coder.
mathlayout::BoxPtr uRef(const QString &index, const mathlayout::Style &s);
mathlayout::BoxPtr powerOfTwo(int exponent, const mathlayout::Style &s);

// A formula picture: the box is centred in the image; the size is lowered from startPx until the
// formula fits with a small margin. The layout is in the picture's pixels whatever the ratio.
template <typename Build> QImage formulaImage(int w, int h, int startPx, Build build, qreal ratio = 1)
{
    QImage img = figurepaint::blank(w, h, ratio);
    for (int px = startPx; px >= 8; --px) {
        const mathlayout::BoxPtr box = build(mathlayout::Style{px});
        if (box->width <= w - 4 && box->ascent + box->descent <= h - 2) {
            QPainter p(&img);
            figurepaint::beginPainter(p);
            const qreal x = std::round((w - box->width) / 2);
            const qreal y = std::round((h - (box->ascent + box->descent)) / 2 + box->ascent);
            mathlayout::draw(p, box, x, y);
            break;
        }
    }
    return img;
}

// Draws a formula line centred across a picture of width w, its baseline at y.
void drawCentred(QPainter &p, const mathlayout::BoxPtr &box, int w, qreal baselineY);

} // namespace formulaparts
