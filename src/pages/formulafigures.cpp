// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The formulas of the theory pages: Image1, Image2, Image3 and Image7.

#include "pages/figurepaint.h"
#include "pages/formulaparts.h"
#include "pages/mathlayout.h"
#include "pages/theoryfigures.h"

#include <QPainter>

#include <cmath>

namespace theoryfigures
{

namespace
{

using namespace mathlayout;
using namespace formulaparts;
using figurepaint::dot;
using figurepaint::minus;

// The bars are ordinary glyphs, so their height comes from the font and does not grow with the
// content. That suits a single letter but not a fraction.
BoxPtr absX(const Style &st)
{
    return row(
        {upright(QStringLiteral("|"), st), var(QStringLiteral("x"), st), upright(QStringLiteral("|"), st)});
}

// The denominator of both branches of the compression law. The 0.2 em space sets the function name
// apart from its argument: 3 pixels at size 15.
BoxPtr onePlusLnA(const Style &st)
{
    return row({upright(QStringLiteral("1"), st), op(QStringLiteral("+"), st, 0.16),
                upright(QStringLiteral("ln"), st), space(0.2 * st.px()), var(QStringLiteral("A"), st)});
}

// The bound that ends the first range of the compression law and begins the second. The branches
// meet there: with |x| = 1/A the first gives 1 / (1 + ln A), and the second gives the same because
// ln 1 = 0. For A = 87,6 that is about 0.18.
BoxPtr oneOverA(const Style &st)
{
    return frac(upright(QStringLiteral("1"), st), var(QStringLiteral("A"), st), st);
}

// y = A|x| / (1 + ln A) for small x, (1 + ln(A|x|)) / (1 + ln A) above 1/A.
BoxPtr compressionLaw(const Style &s)
{
    // space(1) is one picture pixel at every font size. It keeps the slanted A off the upright
    // bar.
    const BoxPtr small = frac(row({var(QStringLiteral("A"), s), space(1), absX(s)}), onePlusLnA(s), s);
    const BoxPtr smallRange = row({upright(QStringLiteral("0"), s), op(QStringLiteral("≤"), s), absX(s),
                                   op(QStringLiteral("≤"), s), oneOverA(s), upright(QStringLiteral(";"), s)});
    // The brackets are plain text at the line's size, like the bars of absX. The numerator must
    // therefore stay one line high for them to enclose it.
    const BoxPtr large =
        frac(row({upright(QStringLiteral("1"), s), op(QStringLiteral("+"), s, 0.16),
                  upright(QStringLiteral("ln"), s), upright(QStringLiteral("("), s),
                  var(QStringLiteral("A"), s), space(1), absX(s), upright(QStringLiteral(")"), s)}),
             onePlusLnA(s), s);
    const BoxPtr largeRange =
        row({oneOverA(s), op(QStringLiteral("≤"), s), absX(s), op(QStringLiteral("≤"), s),
             upright(QStringLiteral("1"), s), upright(QStringLiteral(","), s)});
    // Each pair is an expression with its range. cases() starts all ranges at one x, so the
    // conditions line up although the second fraction is much wider than the first.
    return row({var(QStringLiteral("y"), s), op(QStringLiteral("="), s),
                cases({{small, smallRange}, {large, largeRange}}, s)});
}

// The fractions are built at the legend's full size, not at smaller(). They set the height of the
// line, and lawWithLegend reads their descent to place the baseline.
BoxPtr compressionLawLegend(const Style &sm)
{
    return row({upright(QStringLiteral("где"), sm), space(6), var(QStringLiteral("y"), sm),
                op(QStringLiteral("="), sm),
                frac(uRef(QStringLiteral("вых"), sm), uRef(QStringLiteral("огр"), sm), sm),
                upright(QStringLiteral(","), sm), space(8), var(QStringLiteral("x"), sm),
                op(QStringLiteral("="), sm),
                frac(uRef(QStringLiteral("вх"), sm), uRef(QStringLiteral("огр"), sm), sm),
                upright(QStringLiteral(","), sm), space(8), var(QStringLiteral("A"), sm),
                op(QStringLiteral("="), sm), upright(QStringLiteral("87,6"), sm), op(QStringLiteral("–"), sm),
                upright(QStringLiteral("коэффициент компрессии."), sm)});
}

// For a fixed index such as 0, which is set upright. A variable index needs italics and is built
// with sub() directly, as stepLaw does for n.
BoxPtr delta(const QString &index, const Style &st)
{
    return subscripted(QStringLiteral("δ"), index, st);
}

// δn = δ0 for n = 0, 2^(n-1)·δ0 for 1 ≤ n ≤ 7.
BoxPtr stepLaw(const Style &s)
{
    const BoxPtr deltaN = sub(var(QStringLiteral("δ"), s), var(QStringLiteral("n"), s.smaller()), s);
    const BoxPtr zeroRange = row({var(QStringLiteral("n"), s), op(QStringLiteral("="), s),
                                  upright(QStringLiteral("0"), s), upright(QStringLiteral(";"), s)});
    // Each piece takes s.smaller() itself, because sup() only raises the exponent and does not
    // shrink it. The minus is plain text without the side spaces of op(), which keeps the exponent
    // compact.
    const BoxPtr exponent = row({var(QStringLiteral("n"), s.smaller()), upright(minus(), s.smaller()),
                                 upright(QStringLiteral("1"), s.smaller())});
    // At n = 1 the power is 2⁰, so the step is still δ0. At n = 7 it is 2⁶, which makes the step
    // 64·δ0.
    const BoxPtr doubled = row({sup(upright(QStringLiteral("2"), s), exponent, s), op(dot(), s, 0.08),
                                delta(QStringLiteral("0"), s)});
    const BoxPtr upperRange =
        row({upright(QStringLiteral("1"), s), op(QStringLiteral("≤"), s), var(QStringLiteral("n"), s),
             op(QStringLiteral("≤"), s), upright(QStringLiteral("7"), s), upright(QStringLiteral(","), s)});
    return row({deltaN, op(QStringLiteral("="), s),
                cases({{delta(QStringLiteral("0"), s), zeroRange}, {doubled, upperRange}}, s)});
}

// The denominator is 2¹¹ = 2048, so the legend gives δ0 as Uогр / 2048.
BoxPtr stepLawLegend(const Style &sm)
{
    return row({upright(QStringLiteral("где"), sm), space(6), delta(QStringLiteral("0"), sm),
                op(QStringLiteral("="), sm), frac(uRef(QStringLiteral("огр"), sm), powerOfTwo(11, sm), sm),
                op(QStringLiteral("–"), sm),
                upright(QStringLiteral("шаг квантования центрального сегмента (рис. 1)."), sm)});
}

// Uд.э. = δ·(a1·2³ + a2·2² + a3·2¹ + a4·2⁰),
BoxPtr additionalReferenceLaw(const Style &s)
{
    // The items are gathered in a vector, not in a braced row, because the loop below appends the
    // four weighted terms before the row is measured.
    std::vector<BoxPtr> items{uRef(QStringLiteral("д.э."), s), op(QStringLiteral("="), s),
                              var(QStringLiteral("δ"), s), op(dot(), s, 0.08),
                              upright(QStringLiteral("("), s)};
    // The index rises while the exponent falls: i = 1 gives a1·2³ and i = 4 gives a4·2⁰. The
    // weights are 8, 4, 2 and 1, so binary digits make the bracket run from 0 to 15.
    for (int i = 1; i <= 4; ++i) {
        // The plus goes before each term but the first, so none is left hanging after the opening
        // bracket or before the closing one.
        if (i > 1)
            items.push_back(op(QStringLiteral("+"), s));
        items.push_back(subscripted(QStringLiteral("a"), QString::number(i), s));
        items.push_back(op(dot(), s, 0.08));
        items.push_back(powerOfTwo(4 - i, s));
    }
    items.push_back(upright(QStringLiteral(")"), s));
    items.push_back(upright(QStringLiteral(","), s));
    return row(items);
}

// The legend ties a1..a4 to the register bits P5..P8 that the lab work shows.
BoxPtr additionalReferenceLegend(const Style &sm)
{
    return row({upright(QStringLiteral("где"), sm), space(5), var(QStringLiteral("δ"), sm),
                op(QStringLiteral("–"), sm), upright(QStringLiteral("шаг квантования сегмента, у.е.;"), sm),
                space(7), subscripted(QStringLiteral("a"), QStringLiteral("1"), sm),
                upright(QStringLiteral("…"), sm), subscripted(QStringLiteral("a"), QStringLiteral("4"), sm),
                op(QStringLiteral("–"), sm), upright(QStringLiteral("значения разрядов Р5…Р8."), sm)});
}

// A law over its legend: the law's top `lawTop` below the picture's top, the legend's bottom
// `legendBottom` from it.
QImage lawWithLegend(int w, int h, const BoxPtr &law, qreal lawTop, const BoxPtr &legend, qreal legendBottom,
                     qreal ratio)
{
    QImage img = figurepaint::blank(w, h, ratio);
    QPainter p(&img);
    figurepaint::beginPainter(p);
    // The law hangs from its top edge and the legend stands on its bottom edge, so the gap between
    // them is whatever their heights leave of h. Check that gap after changing a font size.
    // Baselines are rounded to whole pixels: a lawTop of 4 and an ascent of 20.3 give 24.
    drawCentred(p, law, w, std::round(lawTop + law->ascent));
    drawCentred(p, legend, w, std::round(legendBottom - legend->descent));
    return img;
}

} // namespace

// 17 is only the starting size. formulaImage calls the lambda again for each smaller size until
// the box is at most 63 wide and 37 high, so the lambda must take its sizes from the style it is
// given.
QImage noisePowerFormula(qreal ratio)
{
    return formulaImage(
        67, 39, 17,
        [](const Style &s) {
            return row({subscripted(QStringLiteral("P"), QStringLiteral("кв"), s), op(QStringLiteral("="), s),
                        frac(sup(var(QStringLiteral("δ"), s), upright(QStringLiteral("2"), s.smaller()), s),
                             upright(QStringLiteral("12"), s), s)});
        },
        ratio);
}

// The size equals the rectangle of Image2 in the page's table of pictures, so change both
// together. Unlike formulaImage, lawWithLegend does not lower the font size to fit.
QImage compressionLawFormula(qreal ratio)
{
    return lawWithLegend(406, 119, compressionLaw(Style{15}), 4, compressionLawLegend(Style{15}), 117, ratio);
}

// The legend is one pixel size smaller than the law, which lets its long line fit the 442 pixel
// width. The size matches the rectangle of Image3.
QImage stepLawFormula(qreal ratio)
{
    return lawWithLegend(442, 102, stepLaw(Style{16}), 8, stepLawLegend(Style{15}), 100, ratio);
}

// The lowest of the three pictures that carry a legend: law and legend share 58 pixels, which
// match the rectangle of Image7. The legend ends at 55, three pixels above the bottom edge.
QImage additionalReferenceFormula(qreal ratio)
{
    return lawWithLegend(455, 58, additionalReferenceLaw(Style{17}), 6, additionalReferenceLegend(Style{14}),
                         55, ratio);
}

} // namespace theoryfigures
