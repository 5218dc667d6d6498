// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/mathlayout.h"

#include "pages/figurepaint.h"
#include "toolkit/fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace mathlayout
{

namespace
{

// Height of the fraction bar and of the minus sign above the baseline, as a
// fraction of the font size (Times-like faces put it at about a quarter em).
constexpr qreal kAxis = 0.26;

// The leaf that carries glyphs. It is measured once, in the constructor, and drawn later with the
// same stored font, so the layout and the picture agree.
class TextBox : public Box
{
public:
    TextBox(const QString &text, const QFont &font, qreal sideSpace)
        : m_text(text), m_font(font), m_side(sideSpace)
    {
        const QFontMetricsF fm(font);
        // The rectangle is relative to the baseline with y growing downwards, so the part above
        // the baseline has a negative top.
        const QRectF tight = fm.tightBoundingRect(text);
        width = fm.horizontalAdvance(text) + 2 * sideSpace;
        // A slanted glyph can lean past its advance width. The extra 6% of the size, 0.9 pixel at
        // size 15, keeps the next box clear of it.
        if (font.italic())
            width += 0.06 * font.pixelSize();
        // A low sign such as a minus or a dot still counts as tall as an x.
        ascent = std::max(-tight.top(), fm.xHeight());
        // A glyph that ends above the baseline has a negative bottom, which is clamped so that it
        // takes nothing off the depth.
        descent = std::max(tight.bottom(), 0.0);
    }

    void draw(QPainter &painter, qreal x, qreal y) const override
    {
        painter.setFont(m_font);
        painter.drawText(QPointF(x + m_side, y), m_text);
    }

private:
    QString m_text;
    QFont m_font;
    qreal m_side = 0;
};

class SpaceBox : public Box
{
public:
    explicit SpaceBox(qreal w) { width = w; }
    void draw(QPainter &, qreal, qreal) const override {}
};

// Sets its items side by side on one baseline; the tallest and the deepest item fix the height.
class RowBox : public Box
{
public:
    explicit RowBox(std::vector<BoxPtr> items) : m_items(std::move(items))
    {
        // The loop must read m_items: the parameter has already been moved from.
        for (const BoxPtr &b : m_items) {
            width += b->width;
            ascent = std::max(ascent, b->ascent);
            descent = std::max(descent, b->descent);
        }
    }

    void draw(QPainter &painter, qreal x, qreal y) const override
    {
        for (const BoxPtr &b : m_items) {
            b->draw(painter, x, y);
            x += b->width;
        }
    }

private:
    std::vector<BoxPtr> m_items;
};

// Holds exponents and indexes alike; the sign of the shift decides which.
class ScriptBox : public Box
{
public:
    // shift > 0 raises the script (exponent), shift < 0 lowers it (index).
    ScriptBox(BoxPtr base, BoxPtr script, qreal shift, qreal kern)
        : m_base(std::move(base)), m_script(std::move(script)), m_shift(shift), m_kern(kern)
    {
        width = m_base->width + kern + m_script->width;
        // At size 16 an exponent is raised by 6.72, so a script ascent of 8 reaches 14.72 above
        // the baseline. An index has a shift of -3.84, which adds 3.84 to its depth instead.
        ascent = std::max(m_base->ascent, m_script->ascent + shift);
        descent = std::max(m_base->descent, m_script->descent - shift);
    }

    void draw(QPainter &painter, qreal x, qreal y) const override
    {
        m_base->draw(painter, x, y);
        // Painter y grows downwards, so subtracting a positive shift moves the script up.
        m_script->draw(painter, x + m_base->width + m_kern, y - m_shift);
    }

private:
    BoxPtr m_base;
    BoxPtr m_script;
    qreal m_shift = 0;
    qreal m_kern = 0;
};

// Stacks numerator, bar and denominator around the math axis, so the bar lies level with a minus
// sign beside it.
class FracBox : public Box
{
public:
    FracBox(BoxPtr num, BoxPtr den, const Style &s) : m_num(std::move(num)), m_den(std::move(den))
    {
        const qreal px = s.px();
        // At size 16 the axis is 4 pixels above the baseline, the gap 2.24, the side padding 1.92
        // and the bar 1 pixel thick. The lower limits keep the bar and the gaps visible at small
        // sizes.
        m_axis = std::round(kAxis * px);
        m_gap = std::max(2.0, 0.14 * px);
        m_pad = 0.12 * px;
        m_bar = std::max(1.0, std::round(0.055 * px));
        width = std::max(m_num->width, m_den->width) + 2 * m_pad;
        ascent = m_axis + m_gap + m_num->descent + m_num->ascent;
        // The bar hangs down from the axis, so its lower edge is at m_bar - m_axis from the
        // baseline: 1 - 4 = -3 at size 16, still above it.
        descent = m_bar - m_axis + m_gap + m_den->ascent + m_den->descent;
    }

    void draw(QPainter &painter, qreal x, qreal y) const override
    {
        // Both parts are placed from the rounded bar, not from y, so rounding leaves the gaps
        // above and below it equal.
        const qreal barTop = std::round(y - m_axis);
        painter.save();
        // The colour must be read before the pen is replaced, because the NoPen pen no longer
        // carries it.
        const QColor ink = painter.pen().color();
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        // One pixel is left free at each end, so the bars of neighbouring fractions do not run
        // together.
        painter.drawRect(QRectF(std::round(x + 1), barTop, std::round(width - 2), m_bar));
        painter.restore();
        m_num->draw(painter, x + (width - m_num->width) / 2, barTop - m_gap - m_num->descent);
        m_den->draw(painter, x + (width - m_den->width) / 2, barTop + m_bar + m_gap + m_den->ascent);
    }

private:
    BoxPtr m_num;
    BoxPtr m_den;
    qreal m_axis = 0;
    qreal m_gap = 0;
    qreal m_pad = 0;
    qreal m_bar = 1;
};

// A left brace with rows of expression and condition. The constructor stacks the rows and fixes
// their baselines; draw() only adds those offsets to y.
class CasesBox : public Box
{
public:
    CasesBox(std::vector<std::pair<BoxPtr, BoxPtr>> lines, const Style &s) : m_lines(std::move(lines))
    {
        const qreal px = s.px();
        m_braceWidth = 0.55 * px;
        m_gapAfterBrace = 0.3 * px;
        m_columnGap = 1.4 * px;
        qreal exprWidth = 0;
        qreal condWidth = 0;
        for (const auto &[expr, cond] : m_lines) {
            exprWidth = std::max(exprWidth, expr->width);
            condWidth = std::max(condWidth, cond->width);
        }
        m_exprWidth = exprWidth;
        width = m_braceWidth + m_gapAfterBrace + exprWidth + m_columnGap + condWidth;

        // Baselines relative to the first one; lines are stacked with a fixed leading.
        const qreal leading = 0.45 * px;
        qreal base = 0;
        qreal top = 0;
        qreal bottom = 0;
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            const qreal a = std::max(m_lines[i].first->ascent, m_lines[i].second->ascent);
            const qreal d = std::max(m_lines[i].first->descent, m_lines[i].second->descent);
            if (i == 0) {
                top = -a;
            } else {
                // The next baseline lies below the previous row's depth, the leading and this
                // row's own height. At size 16, with a depth of 10 and a height of 20, the step is
                // 10 + 7.2 + 20 = 37.2.
                base += m_prevDescent + leading + a;
            }
            m_baselines.push_back(base);
            m_prevDescent = d;
            bottom = base + d;
        }
        // Centre the block on the math axis of the surrounding line.
        const qreal axis = std::round(kAxis * px);
        // With top = -20, bottom = 50 and an axis of 4, the shift is -15 - 4 = -19. The ascent
        // becomes 39 and the descent 31, so the middle lies 4 pixels above the baseline, on the
        // axis.
        const qreal shift = -(top + bottom) / 2 - axis;
        for (qreal &b : m_baselines)
            b += shift;
        ascent = -(top + shift);
        descent = bottom + shift;
    }

    void draw(QPainter &painter, qreal x, qreal y) const override
    {
        const qreal top = y - ascent;
        const qreal bottom = y + descent;
        const qreal mid = (top + bottom) / 2;
        const qreal w = m_braceWidth;
        const qreal xm = x + w * 0.5;
        // The cap of a sixth of the height keeps the straight runs from reversing: two curves take
        // at most a third of the height, and each half of the brace has a half.
        const qreal r = std::min(w * 0.5, (bottom - top) / 6);

        // The brace is a filled outline: thick in its straight runs, tapering to the tips.
        QPainterPath path;
        const qreal t = std::max(1.2, w * 0.16);
        // The outline runs down the left side from the upper tip to the lower one, then back up
        // the right side, t further over. The sides meet at both tips and at the middle point,
        // which gives the taper.
        path.moveTo(x + w, top);
        path.quadTo(xm - t / 2, top, xm - t / 2, top + r);
        path.lineTo(xm - t / 2, mid - r);
        path.quadTo(xm - t / 2, mid, x, mid);
        path.quadTo(xm - t / 2, mid, xm - t / 2, mid + r);
        path.lineTo(xm - t / 2, bottom - r);
        path.quadTo(xm - t / 2, bottom, x + w, bottom);
        path.quadTo(xm + t / 2, bottom, xm + t / 2, bottom - r);
        path.lineTo(xm + t / 2, mid + r);
        path.quadTo(xm + t / 2, mid, x, mid);
        path.quadTo(xm + t / 2, mid, xm + t / 2, mid - r);
        path.lineTo(xm + t / 2, top + r);
        path.quadTo(xm + t / 2, top, x + w, top);
        painter.save();
        const QColor ink = painter.pen().color();
        // A hairline round the filled outline: a thinner pen would be drawn in grey.
        painter.setPen(QPen(ink, 0));
        painter.setBrush(ink);
        painter.drawPath(path);
        painter.restore();

        // Both columns are left aligned. The condition column starts after the widest expression,
        // so a short one leaves a wider gap.
        const qreal exprX = x + w + m_gapAfterBrace;
        const qreal condX = exprX + m_exprWidth + m_columnGap;
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            m_lines[i].first->draw(painter, exprX, y + m_baselines[i]);
            m_lines[i].second->draw(painter, condX, y + m_baselines[i]);
        }
    }

private:
    std::vector<std::pair<BoxPtr, BoxPtr>> m_lines;
    std::vector<qreal> m_baselines;
    qreal m_prevDescent = 0;
    qreal m_braceWidth = 0;
    qreal m_gapAfterBrace = 0;
    qreal m_columnGap = 0;
    qreal m_exprWidth = 0;
};

} // namespace

// Measuring and drawing both rely on this font, so a change here alters widths and line breaks of
// fit in every formula.
QFont serifFont(const Style &s, bool italic)
{
    return figurepaint::inkFont(fonts::font(QStringLiteral("Times New Roman"), s.px(), false, italic));
}

BoxPtr var(const QString &text, const Style &s)
{
    return std::make_shared<TextBox>(text, serifFont(s, true), 0.0);
}

BoxPtr upright(const QString &text, const Style &s)
{
    return std::make_shared<TextBox>(text, serifFont(s, false), 0.0);
}

// The spacing is added on each side in units of the font size: 0.16 at size 15 gives 2.4 pixels
// left and right.
BoxPtr op(const QString &text, const Style &s, qreal spacingEm)
{
    return std::make_shared<TextBox>(text, serifFont(s, false), spacingEm * s.px());
}

BoxPtr space(qreal width)
{
    return std::make_shared<SpaceBox>(width);
}

BoxPtr row(std::vector<BoxPtr> items)
{
    return std::make_shared<RowBox>(std::move(items));
}

// The style is that of the base and sets only the lift, 0.42 em, and a small kern. The exponent
// must arrive already built at its smaller size.
BoxPtr sup(BoxPtr base, BoxPtr exponent, const Style &s)
{
    return std::make_shared<ScriptBox>(std::move(base), std::move(exponent), 0.42 * s.px(), 0.04 * s.px());
}

// The negative shift makes ScriptBox lower the index by 0.24 em, and without a kern it sits close
// to its letter.
BoxPtr sub(BoxPtr base, BoxPtr index, const Style &s)
{
    return std::make_shared<ScriptBox>(std::move(base), std::move(index), -0.24 * s.px(), 0.0);
}

BoxPtr frac(BoxPtr numerator, BoxPtr denominator, const Style &s)
{
    return std::make_shared<FracBox>(std::move(numerator), std::move(denominator), s);
}

BoxPtr cases(std::vector<std::pair<BoxPtr, BoxPtr>> lines, const Style &s)
{
    return std::make_shared<CasesBox>(std::move(lines), s);
}

// The y is the baseline, not the top edge: a caller placing a box by its top must add box->ascent.
// The box must not be null.
void draw(QPainter &painter, const BoxPtr &box, qreal x, qreal y)
{
    box->draw(painter, x, y);
}

} // namespace mathlayout
