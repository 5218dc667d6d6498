#include "pages/theoryfigures.h"

#include "toolkit/fonts.h"
#include "coder/codermodel.h"
#include "pages/mathlayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace theoryfigures
{

namespace
{

using namespace mathlayout;

// ---- the coder model --------------------------------------------------------

// Magnitude of the reference signal that the expander forms for a positive code
// of the given segment (0 .. 7) and quantisation level (0 .. 15).
int referenceMagnitude(int segment, int level)
{
    CoderModel m;
    m.P(1) = 1;
    for (int i = 0; i < 3; ++i)
        m.P(2 + i) = static_cast<std::uint8_t>((segment >> (2 - i)) & 1);
    for (int i = 0; i < 4; ++i)
        m.P(5 + i) = static_cast<std::uint8_t>((level >> (3 - i)) & 1);
    m.ReadH();
    return std::abs(m.ReferenceSignal);
}

int mainReference(int segment)
{
    return referenceMagnitude(segment, 0);
}

int segmentStep(int segment)
{
    return referenceMagnitude(segment, 1) - referenceMagnitude(segment, 0);
}

// Trial reference of the segment stage: the segment bits decided so far
// (count of them, most significant first, in prefix) followed by a trial 1.
int trialReference(int prefix, int count)
{
    return mainReference(((prefix << 1) | 1) << (2 - count));
}

// The coder's weighing, cycle by cycle, exactly as the register and the expander do it.
std::array<int, 8> codeWord(double sample)
{
    CoderModel m;
    m.P(1) = sample >= 0 ? 1 : 0;
    for (int n = 2; n <= 8; ++n) {
        m.P(n) = 1;
        m.ReadH();
        if (std::abs(sample) < std::abs(m.ReferenceSignal))
            m.P(n) = 0;
    }
    std::array<int, 8> bits{};
    for (int n = 1; n <= 8; ++n)
        bits[static_cast<std::size_t>(n - 1)] = m.P(n);
    return bits;
}

// ---------------------------------------------------------------------------

const QColor kInk(0, 0, 0);
const QColor kRed(220, 0, 0);

QFont sansFont(int pixelSize, bool bold = false)
{
    return fonts::sans(pixelSize, bold);
}

QFont textSerif(int pixelSize, bool italic = false)
{
    return fonts::font(QStringLiteral("Times New Roman"), pixelSize, false, italic);
}

QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

void beginPainter(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(QPen(kInk, 1));
}

// Text anchored by a point: align picks which side of the text touches the point.
void textAt(QPainter &p, const QPointF &pt, const QString &text, Qt::Alignment align)
{
    const QFontMetricsF fm(p.font());
    const qreal w = fm.horizontalAdvance(text);
    const qreal capTop = fm.capHeight();
    qreal x = pt.x();
    if (align & Qt::AlignHCenter)
        x -= w / 2;
    else if (align & Qt::AlignRight)
        x -= w;
    qreal y = pt.y(); // baseline by default (AlignBottom)
    if (align & Qt::AlignVCenter)
        y += capTop / 2;
    else if (align & Qt::AlignTop)
        y += capTop;
    p.drawText(QPointF(x, y), text);
}

void arrowHead(QPainter &p, const QPointF &tip, const QPointF &from, qreal length = 8, qreal halfWidth = 3)
{
    const QPointF d = tip - from;
    const qreal len = std::hypot(d.x(), d.y());
    if (len == 0)
        return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    const QPointF base = tip - u * length;
    QPolygonF tri{tip, base + n * halfWidth, base - n * halfWidth};
    p.save();
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawPolygon(tri);
    p.restore();
}

void arrowLine(QPainter &p, const QPointF &from, const QPointF &to, qreal length = 8, qreal halfWidth = 3)
{
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    p.drawLine(from, to - d / len * (length * 0.6));
    arrowHead(p, to, from, length, halfWidth);
}

// A formula picture: the box is centred in the image; the size is lowered until
// the formula fits with a small margin.
template <typename Build> QImage formulaImage(int w, int h, int startPx, Build build)
{
    QImage img = blank(w, h);
    for (int px = startPx; px >= 8; --px) {
        const BoxPtr box = build(Style{px});
        if (box->width <= w - 4 && box->ascent + box->descent <= h - 2) {
            QPainter p(&img);
            beginPainter(p);
            const qreal x = std::round((w - box->width) / 2);
            const qreal y = std::round((h - (box->ascent + box->descent)) / 2 + box->ascent);
            draw(p, box, x, y);
            break;
        }
    }
    return img;
}

BoxPtr subscripted(const QString &base, const QString &index, const Style &s)
{
    return sub(var(base, s), upright(index, s.smaller()), s);
}

BoxPtr uRef(const QString &index, const Style &s)
{
    return subscripted(QStringLiteral("U"), index, s);
}

BoxPtr powerOfTwo(int exponent, const Style &s)
{
    return sup(upright(QStringLiteral("2"), s), upright(QString::number(exponent), s.smaller()), s);
}

QString minus()
{
    return QStringLiteral("\u2212");
}
QString dot()
{
    return QStringLiteral("\u00b7");
}

// x and y of figure 1 and 2 axes use the same small-caps style: U with an index.
void uLabel(QPainter &p, const QPointF &baseline, const QString &index, int px)
{
    p.setFont(textSerif(px, true));
    p.drawText(baseline, QStringLiteral("U"));
    const qreal w = QFontMetricsF(p.font()).horizontalAdvance(QStringLiteral("U"));
    p.setFont(textSerif(px * 7 / 10));
    p.drawText(baseline + QPointF(w + 0.5, px * 0.24), index);
}

qreal uLabelWidth(const QString &index, int px)
{
    return QFontMetricsF(textSerif(px, true)).horizontalAdvance(QStringLiteral("U")) + 0.5 +
           QFontMetricsF(textSerif(px * 7 / 10)).horizontalAdvance(index);
}

// "0,25Uогр" style tick label: coefficient upright, U italic, огр as index.
void limitLabel(QPainter &p, const QPointF &center, const QString &coefficient, int px)
{
    const QFont coefFont = textSerif(px);
    const qreal cw = QFontMetricsF(coefFont).horizontalAdvance(coefficient);
    const qreal total = cw + uLabelWidth(QStringLiteral("огр"), px);
    const QPointF base(center.x() - total / 2, center.y() + px * 0.33);
    p.setFont(coefFont);
    p.drawText(base, coefficient);
    uLabel(p, base + QPointF(cw, 0), QStringLiteral("огр"), px);
}

void segmentLabel(QPainter &p, const QPointF &baseline, int n, int px)
{
    p.setFont(textSerif(px, true));
    p.drawText(baseline, QStringLiteral("l"));
    const qreal w = QFontMetricsF(p.font()).horizontalAdvance(QStringLiteral("l"));
    p.setFont(textSerif(px * 7 / 10));
    p.drawText(baseline + QPointF(w + 1, px * 0.24), QString::number(n));
}

void caption(QPainter &p, int w, int baselineY, const QString &text)
{
    p.setPen(kInk);
    p.setFont(textSerif(13));
    textAt(p, QPointF(w / 2.0, baselineY), text, Qt::AlignHCenter | Qt::AlignBottom);
}

QPen dottedPen()
{
    QPen pen(QColor(90, 90, 90), 1, Qt::CustomDashLine);
    pen.setDashPattern({2, 3});
    return pen;
}

} // namespace

// ---------------------------------------------------------------------------
// Formulas

QImage noisePowerFormula()
{
    return formulaImage(67, 39, 17, [](const Style &s) {
        return row({subscripted(QStringLiteral("P"), QStringLiteral("кв"), s), op(QStringLiteral("="), s),
                    frac(sup(var(QStringLiteral("δ"), s), upright(QStringLiteral("2"), s.smaller()), s),
                         upright(QStringLiteral("12"), s), s)});
    });
}

QImage compressionLawFormula()
{
    QImage img = blank(406, 119);
    QPainter p(&img);
    beginPainter(p);
    const Style s{15};
    const Style sm = s;
    auto absx = [&](const Style &st) {
        return row({upright(QStringLiteral("|"), st), var(QStringLiteral("x"), st),
                    upright(QStringLiteral("|"), st)});
    };
    auto onePlusLnA = [&](const Style &st) {
        return row({upright(QStringLiteral("1"), st), op(QStringLiteral("+"), st, 0.16),
                    upright(QStringLiteral("ln"), st), space(0.2 * st.px()), var(QStringLiteral("A"), st)});
    };
    auto oneOverA = [&](const Style &st) {
        return frac(upright(QStringLiteral("1"), st), var(QStringLiteral("A"), st), st);
    };
    const BoxPtr law = row(
        {var(QStringLiteral("y"), s), op(QStringLiteral("="), s),
         cases({{frac(row({var(QStringLiteral("A"), s), space(1), absx(s)}), onePlusLnA(s), s),
                 row({upright(QStringLiteral("0"), s), op(QStringLiteral("≤"), s), absx(s),
                      op(QStringLiteral("≤"), s), oneOverA(s), upright(QStringLiteral(";"), s)})},
                {frac(row({upright(QStringLiteral("1"), s), op(QStringLiteral("+"), s, 0.16),
                           upright(QStringLiteral("ln"), s), upright(QStringLiteral("("), s),
                           var(QStringLiteral("A"), s), space(1), absx(s), upright(QStringLiteral(")"), s)}),
                      onePlusLnA(s), s),
                 row({oneOverA(s), op(QStringLiteral("≤"), s), absx(s), op(QStringLiteral("≤"), s),
                      upright(QStringLiteral("1"), s), upright(QStringLiteral(","), s)})}},
               s)});
    draw(p, law, std::round((406 - law->width) / 2), std::round(4 + law->ascent));

    const BoxPtr where =
        row({upright(QStringLiteral("где"), sm), space(6), var(QStringLiteral("y"), sm),
             op(QStringLiteral("="), sm),
             frac(uRef(QStringLiteral("вых"), sm), uRef(QStringLiteral("огр"), sm), sm),
             upright(QStringLiteral(","), sm), space(8), var(QStringLiteral("x"), sm),
             op(QStringLiteral("="), sm),
             frac(uRef(QStringLiteral("вх"), sm), uRef(QStringLiteral("огр"), sm), sm),
             upright(QStringLiteral(","), sm), space(8), var(QStringLiteral("A"), sm),
             op(QStringLiteral("="), sm), upright(QStringLiteral("87,6"), sm), op(QStringLiteral("–"), sm),
             upright(QStringLiteral("коэффициент компрессии."), sm)});
    draw(p, where, std::round((406 - where->width) / 2), std::round(117 - where->descent));
    return img;
}

QImage stepLawFormula()
{
    QImage img = blank(442, 102);
    QPainter p(&img);
    beginPainter(p);
    const Style s{16};
    auto delta = [&](const QString &index, const Style &st) {
        return subscripted(QStringLiteral("δ"), index, st);
    };
    auto deltaN = [&](const Style &st) {
        return sub(var(QStringLiteral("δ"), st), var(QStringLiteral("n"), st.smaller()), st);
    };
    const BoxPtr law =
        row({deltaN(s), op(QStringLiteral("="), s),
             cases({{delta(QStringLiteral("0"), s),
                     row({var(QStringLiteral("n"), s), op(QStringLiteral("="), s),
                          upright(QStringLiteral("0"), s), upright(QStringLiteral(";"), s)})},
                    {row({sup(upright(QStringLiteral("2"), s),
                              row({var(QStringLiteral("n"), s.smaller()), upright(minus(), s.smaller()),
                                   upright(QStringLiteral("1"), s.smaller())}),
                              s),
                          op(dot(), s, 0.08), delta(QStringLiteral("0"), s)}),
                     row({upright(QStringLiteral("1"), s), op(QStringLiteral("≤"), s),
                          var(QStringLiteral("n"), s), op(QStringLiteral("≤"), s),
                          upright(QStringLiteral("7"), s), upright(QStringLiteral(","), s)})}},
                   s)});
    draw(p, law, std::round((442 - law->width) / 2), std::round(8 + law->ascent));

    const Style sm{15};
    const BoxPtr where =
        row({upright(QStringLiteral("где"), sm), space(6), delta(QStringLiteral("0"), sm),
             op(QStringLiteral("="), sm), frac(uRef(QStringLiteral("огр"), sm), powerOfTwo(11, sm), sm),
             op(QStringLiteral("–"), sm),
             upright(QStringLiteral("шаг квантования центрального сегмента (рис. 1)."), sm)});
    draw(p, where, std::round((442 - where->width) / 2), std::round(100 - where->descent));
    return img;
}

QImage additionalReferenceFormula()
{
    QImage img = blank(455, 58);
    QPainter p(&img);
    beginPainter(p);
    const Style s{17};
    std::vector<BoxPtr> items{uRef(QStringLiteral("д.э."), s), op(QStringLiteral("="), s),
                              var(QStringLiteral("δ"), s), op(dot(), s, 0.08),
                              upright(QStringLiteral("("), s)};
    for (int i = 1; i <= 4; ++i) {
        if (i > 1)
            items.push_back(op(QStringLiteral("+"), s));
        items.push_back(subscripted(QStringLiteral("a"), QString::number(i), s));
        items.push_back(op(dot(), s, 0.08));
        items.push_back(powerOfTwo(4 - i, s));
    }
    items.push_back(upright(QStringLiteral(")"), s));
    items.push_back(upright(QStringLiteral(","), s));
    const BoxPtr law = row(items);
    draw(p, law, std::round((455 - law->width) / 2), std::round(6 + law->ascent));

    // The legend ties a1..a4 to the register bits P5..P8 that the lab work shows.
    const Style sm{14};
    const BoxPtr where =
        row({upright(QStringLiteral("где"), sm), space(5), var(QStringLiteral("δ"), sm),
             op(QStringLiteral("–"), sm), upright(QStringLiteral("шаг квантования сегмента, у.е.;"), sm),
             space(7), subscripted(QStringLiteral("a"), QStringLiteral("1"), sm),
             upright(QStringLiteral("…"), sm), subscripted(QStringLiteral("a"), QStringLiteral("4"), sm),
             op(QStringLiteral("–"), sm), upright(QStringLiteral("значения разрядов Р5…Р8."), sm)});
    draw(p, where, std::round((455 - where->width) / 2), std::round(55 - where->descent));
    return img;
}

WorkedExample workedExample()
{
    WorkedExample ex;
    ex.code = codeWord(kExampleSample);
    const int segment = ex.code[1] * 4 + ex.code[2] * 2 + ex.code[3];
    const int level = ex.code[4] * 8 + ex.code[5] * 4 + ex.code[6] * 2 + ex.code[7];
    ex.mainReference = mainReference(segment);
    ex.step = segmentStep(segment);
    ex.reference = referenceMagnitude(segment, level);
    ex.additional = ex.reference - ex.mainReference;
    return ex;
}

QImage exampleAdditionalReference()
{
    const WorkedExample ex = workedExample();
    return formulaImage(285, 30, 16, [&](const Style &s) {
        std::vector<BoxPtr> items{uRef(QStringLiteral("д.э."), s), op(QStringLiteral("="), s),
                                  upright(QString::number(ex.step), s), op(dot(), s, 0.08),
                                  upright(QStringLiteral("("), s)};
        for (int i = 0; i < 4; ++i) {
            if (i > 0)
                items.push_back(op(QStringLiteral("+"), s, 0.16));
            items.push_back(upright(QString::number(ex.code[static_cast<std::size_t>(4 + i)]), s));
            items.push_back(op(dot(), s, 0.06));
            items.push_back(powerOfTwo(3 - i, s));
        }
        items.push_back(upright(QStringLiteral(")"), s));
        items.push_back(op(QStringLiteral("="), s));
        items.push_back(upright(QString::number(ex.additional) + QStringLiteral(" у.е."), s));
        return row(items);
    });
}

QImage exampleReferenceSum()
{
    const WorkedExample ex = workedExample();
    const QString relation = ex.reference < kExampleSample    ? QStringLiteral("<")
                             : ex.reference == kExampleSample ? QStringLiteral("=")
                                                              : QStringLiteral(">");
    return formulaImage(367, 25, 16, [&](const Style &s) {
        return row({uRef(QStringLiteral("э.с."), s), op(QStringLiteral("="), s),
                    uRef(QStringLiteral("о.э."), s), op(QStringLiteral("+"), s),
                    uRef(QStringLiteral("д.э."), s), op(QStringLiteral("="), s),
                    upright(QString::number(ex.mainReference), s), op(QStringLiteral("+"), s),
                    upright(QString::number(ex.additional), s), op(QStringLiteral("="), s),
                    upright(QString::number(ex.reference) + QStringLiteral(" у.е."), s), op(relation, s),
                    uRef(QStringLiteral("о."), s), op(QStringLiteral("="), s),
                    upright(QString::number(kExampleSample) + QStringLiteral(" у.е."), s)});
    });
}

QImage picture(int n)
{
    switch (n) {
    case 1:
        return noisePowerFormula();
    case 2:
        return compressionLawFormula();
    case 3:
        return stepLawFormula();
    case 4:
        return coderCharacteristic();
    case 5:
        return decoderCharacteristic();
    case 6:
        return segmentSearchTree();
    case 7:
        return additionalReferenceFormula();
    case 8:
        return referenceTable();
    case 9:
        return exampleAdditionalReference();
    case 10:
        return exampleReferenceSum();
    case 11:
        return coderBlockDiagram();
    default:
        return {};
    }
}

// ---------------------------------------------------------------------------
// Figures 1 and 2: the amplitude characteristics of coder and decoder

int levelBoundary(int n)
{
    if (n >= 128)
        return 2048;
    return referenceMagnitude(n / 16, n % 16);
}

double decodedLevel(int n)
{
    const int segment = n / 16;
    return referenceMagnitude(segment, n % 16) + segmentStep(segment) / 2.0;
}

QImage coderCharacteristic()
{
    const int W = 433;
    const int H = 374;
    QImage img = blank(W, H);
    QPainter p(&img);
    beginPainter(p);

    const QPointF o(212, 186);
    const qreal kx = 180.0 / 2048; // px per у.е.
    const qreal ky = 148.0 / 128;  // px per level
    auto pt = [&](qreal u, qreal n) { return QPointF(o.x() + u * kx, o.y() - n * ky); };

    // Grid: the threshold and its quarter and half, with the levels the characteristic reaches there.
    p.setPen(dottedPen());
    for (int sgn : {-1, 1}) {
        for (int u : {512, 1024, 2048}) {
            int n = 0;
            while (n < 128 && levelBoundary(n + 1) <= u)
                ++n;
            if (u == 2048)
                n = 128;
            p.drawLine(pt(sgn * u, 0), pt(sgn * u, sgn * n));
            p.drawLine(pt(0, sgn * n), pt(sgn * u, sgn * n));
        }
    }

    // Axes.
    p.setPen(QPen(kInk, 1));
    arrowLine(p, QPointF(14, o.y()), QPointF(W - 8, o.y()));
    arrowLine(p, QPointF(o.x(), H - 36), QPointF(o.x(), 8));
    uLabel(p, QPointF(W - 30, o.y() - 8), QStringLiteral("вх"), 15);
    p.setFont(textSerif(15, true));
    p.drawText(QPointF(o.x() + 8, 18), QStringLiteral("n"));
    p.setFont(textSerif(12));
    p.drawText(QPointF(o.x() - 11, o.y() + 13), QStringLiteral("0"));

    // Ticks and their values.
    for (int sgn : {-1, 1}) {
        const QString sign = sgn < 0 ? minus() : QString();
        int row = 0;
        for (int u : {512, 1024, 2048}) {
            const QPointF t = pt(sgn * u, 0);
            p.drawLine(t + QPointF(0, -3), t + QPointF(0, 3));
            const QString coef = sign + (u == 512    ? QStringLiteral("0,25")
                                         : u == 1024 ? QStringLiteral("0,5")
                                                     : QString());
            limitLabel(p, t + QPointF(0, 13 + 13 * (row % 2)), coef, 12);
            ++row;
        }
        for (int n : {96, 112, 128}) {
            const QPointF t = pt(0, sgn * n);
            p.drawLine(t + QPointF(-3, 0), t + QPointF(3, 0));
            p.setFont(textSerif(12));
            if (sgn > 0)
                textAt(p, t + QPointF(-6, 0), QString::number(n), Qt::AlignRight | Qt::AlignVCenter);
            else
                textAt(p, t + QPointF(6, 0), minus() + QString::number(n), Qt::AlignLeft | Qt::AlignVCenter);
        }
    }

    // The characteristic: a broken line through the segment boundaries.
    QPolygonF curve;
    for (int n = -128; n <= 128; n += 16)
        curve << pt(n < 0 ? -levelBoundary(-n) : levelBoundary(n), n);
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(curve);

    // Segment names: beside each segment of the positive half, the small ones
    // stacked on the right with leaders so that they stay legible.
    p.setPen(QPen(kInk, 1));
    for (int seg = 0; seg < 8; ++seg) {
        const int n0 = seg * 16;
        const QPointF a = pt(levelBoundary(n0), n0);
        const QPointF b = pt(levelBoundary(n0 + 16), n0 + 16);
        const QPointF mid = (a + b) / 2;
        QPointF label(o.x() + 52, mid.y() + (seg == 0 ? 1 : 5));
        if (seg >= 6)
            label = QPointF(mid.x() + 6, mid.y() + 18);
        p.setPen(QPen(kInk, 0.8));
        if (label.x() - mid.x() > 14)
            p.drawLine(mid, label + QPointF(-2, -5));
        p.setPen(kInk);
        segmentLabel(p, label, seg, 15);
    }

    // The magnifying inset: the start of the characteristic with its staircase of
    // quantisation levels, segments l0, l1 and the first half of l2.
    const int insetU = 48;
    const int insetN = 40;
    const QPointF c(95, 95);
    const qreal r = 72;
    const QRectF box(c.x() - 46, c.y() - 48, 100, 100); // inset plot area
    auto ip = [&](qreal u, qreal n) {
        return QPointF(box.left() + u * box.width() / insetU, box.bottom() - n * box.height() / insetN);
    };

    // Source region on the main plot and the lens' rays.
    const QRectF src(pt(0, insetN).x() - 3, pt(0, insetN).y() - 3, pt(insetU, 0).x() - o.x() + 6,
                     pt(0, 0).y() - pt(0, insetN).y() + 6);
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(src);
    p.drawLine(QPointF(src.left(), src.top()), QPointF(c.x() + r * 0.6, c.y() - r * 0.8));
    p.drawLine(QPointF(src.left(), src.bottom()), QPointF(c.x() + r * 0.85, c.y() + r * 0.53));
    p.setBrush(Qt::white);
    p.setPen(QPen(kInk, 1.5));
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);

    p.setPen(QPen(kInk, 1));
    arrowLine(p, ip(0, 0) + QPointF(-4, 0), ip(insetU, 0) + QPointF(12, 0), 6, 2.5);
    arrowLine(p, ip(0, 0) + QPointF(0, 4), ip(0, insetN) + QPointF(0, -12), 6, 2.5);
    p.setPen(dottedPen());
    for (int n : {16, 32}) {
        p.drawLine(ip(0, n), ip(levelBoundary(n), n));
        p.drawLine(ip(levelBoundary(n), 0), ip(levelBoundary(n), n));
    }
    p.setPen(kInk);
    p.setFont(textSerif(10));
    for (int n : {16, 32}) {
        textAt(p, ip(levelBoundary(n), 0) + QPointF(0, 11), QString::number(levelBoundary(n)),
               Qt::AlignHCenter);
        textAt(p, ip(0, n) + QPointF(-3, 0), QString::number(n), Qt::AlignRight | Qt::AlignVCenter);
    }
    // Staircase: level n holds from its lower boundary to the next one.
    QPolygonF stairs;
    stairs << ip(0, 0);
    for (int n = 0; levelBoundary(n) < insetU; ++n) {
        const qreal u0 = levelBoundary(n);
        const qreal u1 = std::min<qreal>(levelBoundary(n + 1), insetU);
        stairs << ip(u0, n) << ip(u1, n);
        if (levelBoundary(n + 1) < insetU)
            stairs << ip(u1, n + 1);
    }
    p.setPen(QPen(kInk, 1.2));
    p.drawPolyline(stairs);
    for (int seg = 0; seg < 3; ++seg) {
        const qreal u = (levelBoundary(seg * 16) + std::min(levelBoundary(seg * 16 + 16), insetU)) / 2.0;
        const qreal n = seg * 16 + (seg < 2 ? 8 : 4);
        segmentLabel(p, ip(u, n) + QPointF(seg == 2 ? -2 : 5, seg == 2 ? 18 : 12), seg, 13);
    }

    caption(p, W, H - 8, QStringLiteral("Рис. 1. Амплитудная характеристика кодера"));
    return img;
}

QImage decoderCharacteristic()
{
    const int W = 396;
    const int H = 421;
    QImage img = blank(W, H);
    QPainter p(&img);
    beginPainter(p);

    const QPointF o(196, 205);
    const qreal kx = 160.0 / 128;
    const qreal ky = 182.0 / 2048;
    auto pt = [&](qreal n, qreal u) { return QPointF(o.x() + n * kx, o.y() - u * ky); };
    const auto decoded = decodedLevel;

    p.setPen(dottedPen());
    for (int sgn : {-1, 1}) {
        for (int u : {512, 1024, 2048}) {
            int n = 0;
            while (n < 128 && levelBoundary(n + 1) <= u)
                ++n;
            if (u == 2048)
                n = 128;
            p.drawLine(pt(0, sgn * u), pt(sgn * n, sgn * u));
            p.drawLine(pt(sgn * n, 0), pt(sgn * n, sgn * u));
        }
    }

    p.setPen(QPen(kInk, 1));
    arrowLine(p, QPointF(10, o.y()), QPointF(W - 8, o.y()));
    arrowLine(p, QPointF(o.x(), H - 30), QPointF(o.x(), 6));
    uLabel(p, QPointF(o.x() + 8, 16), QStringLiteral("вых"), 15);
    p.setFont(textSerif(15, true));
    p.drawText(QPointF(W - 18, o.y() - 8), QStringLiteral("n"));
    p.setFont(textSerif(12));
    p.drawText(QPointF(o.x() - 11, o.y() + 13), QStringLiteral("0"));

    for (int sgn : {-1, 1}) {
        const QString sign = sgn < 0 ? minus() : QString();
        for (int u : {512, 1024, 2048}) {
            const QPointF t = pt(0, sgn * u);
            p.drawLine(t + QPointF(-3, 0), t + QPointF(3, 0));
            const QString coef = sign + (u == 512    ? QStringLiteral("0,25")
                                         : u == 1024 ? QStringLiteral("0,5")
                                                     : QString());
            const qreal w =
                QFontMetricsF(textSerif(12)).horizontalAdvance(coef) + uLabelWidth(QStringLiteral("огр"), 12);
            limitLabel(p, t + QPointF(sgn > 0 ? -(w / 2 + 6) : (w / 2 + 6), 0), coef, 12);
        }
        for (int n : {96, 112, 128}) {
            const QPointF t = pt(sgn * n, 0);
            p.drawLine(t + QPointF(0, -3), t + QPointF(0, 3));
            p.setFont(textSerif(12));
            const qreal dy = sgn > 0 ? (n == 112 ? 27 : 15) : (n == 112 ? -18 : -6);
            textAt(p, t + QPointF(0, dy), (sgn < 0 ? minus() : QString()) + QString::number(n),
                   Qt::AlignHCenter);
        }
    }

    // The characteristic as the decoder's output levels joined level by level.
    QPolygonF curve;
    for (int n = -127; n <= 127; ++n)
        curve << pt(n, n < 0 ? -decoded(-n) : decoded(n));
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(curve);

    p.setPen(QPen(kInk, 1));
    for (int seg = 0; seg < 8; ++seg) {
        const QPointF a = pt(seg * 16, decoded(seg * 16));
        const QPointF b = pt(seg * 16 + 15, decoded(seg * 16 + 15));
        const QPointF mid = (a + b) / 2;
        QPointF label = seg < 5    ? QPointF(mid.x() - 5, o.y() - 27)
                        : seg == 5 ? QPointF(mid.x() + 8, mid.y() + 14)
                                   : QPointF(mid.x() - 24, mid.y() + 4);
        if (seg < 5) {
            p.setPen(QPen(kInk, 0.8));
            p.drawLine(mid + QPointF(0, -3), label + QPointF(4, 4));
            p.setPen(kInk);
        }
        segmentLabel(p, label, seg, 15);
    }

    caption(p, W, H - 8, QStringLiteral("Рис. 2. Амплитудная характеристика декодера"));
    return img;
}

// ---------------------------------------------------------------------------
// The search tree of the main reference signal

namespace
{

// Geometry of the search tree picture: one 17-pixel row per power of two of the
// scale, the zero line at 152, the scale at x = 44 and a column per clock cycle.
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

} // namespace

QPointF searchTreeNode(int column, int reference)
{
    return QPointF(treeColumn(column), treeRow(reference));
}

std::vector<TreeBranch> searchTreeBranches()
{
    std::vector<TreeBranch> branches;
    for (int sgn : {1, -1}) {
        // The sign splits at the root; then each comparison decides the next segment bit.
        branches.push_back({0, 0, sgn * trialReference(0, 0), sgn > 0 ? 1 : 0});
        for (int c = 1; c <= 3; ++c) {
            for (int prefix = 0; prefix < (1 << (c - 1)); ++prefix) {
                const int from = sgn * trialReference(prefix, c - 1);
                for (int bit : {1, 0}) {
                    const int next = prefix << 1 | bit;
                    const int value = c < 3 ? trialReference(next, c) : mainReference(next);
                    branches.push_back({c, from, sgn * value, bit});
                }
            }
        }
    }
    return branches;
}

QImage segmentSearchTree()
{
    const int W = 282;
    const int H = 343;
    QImage img = blank(W, H);
    QPainter p(&img);
    beginPainter(p);

    const qreal zero = kTreeZero;
    const qreal rowH = kTreeRow;
    const qreal axisX = kTreeAxisX;
    const auto rowOf = treeRow;
    const auto col = treeColumn;

    // Scale.
    p.setPen(QPen(kInk, 1));
    arrowLine(p, QPointF(axisX, rowOf(-2048) + 6), QPointF(axisX, rowOf(2048) - 12), 7, 2.5);
    p.setFont(sansFont(11));
    for (int k = -8; k <= 8; ++k) {
        const int r = k == 0 ? 0 : (k > 0 ? 1 : -1) * (8 << std::abs(k));
        const qreal y = rowOf(r);
        p.drawLine(QPointF(axisX - 3, y), QPointF(axisX + 3, y));
        textAt(p, QPointF(axisX - 6, y), r < 0 ? minus() + QString::number(-r) : QString::number(r),
               Qt::AlignRight | Qt::AlignVCenter);
    }
    p.setFont(sansFont(10));
    textAt(p, QPointF(axisX + 6, rowOf(2048) - 6), QStringLiteral("у.е."), Qt::AlignLeft);
    // Time axis and the clock cycles.
    arrowLine(p, QPointF(axisX, zero), QPointF(col(4) + 16, zero), 7, 2.5);
    p.setFont(textSerif(14, true));
    textAt(p, QPointF(col(4) + 19, zero), QStringLiteral("t"), Qt::AlignLeft | Qt::AlignVCenter);
    QPen grid = dottedPen();
    for (int c = 1; c <= 4; ++c) {
        p.setPen(grid);
        p.drawLine(QPointF(col(c), rowOf(2048)), QPointF(col(c), rowOf(-2048)));
    }

    // The tree, from the coder model's trial references.
    struct Branch {
        QPointF from, to;
        int bit;
        bool sign;
    };
    std::vector<Branch> branches;
    for (const TreeBranch &b : searchTreeBranches())
        branches.push_back(
            {searchTreeNode(b.column, b.from), searchTreeNode(b.column + 1, b.to), b.bit, b.column == 0});
    for (const Branch &b : branches) {
        p.setPen(QPen(b.sign ? kInk : kRed, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(b.from, b.to);
    }
    p.setPen(Qt::NoPen);
    for (const Branch &b : branches) {
        p.setBrush(kInk);
        p.drawEllipse(b.to, 2.2, 2.2);
    }
    p.drawEllipse(QPointF(col(0), zero), 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
    // Bit labels just past the fork, on the side of their branch.
    p.setFont(sansFont(10, true));
    for (const Branch &b : branches) {
        const QPointF d = b.to - b.from;
        const bool up = d.y() < 0 || (d.y() == 0 && b.from.y() < zero);
        const QPointF at =
            b.sign ? b.from + d * 0.5 + QPointF(-7, up ? 0 : 8) : b.from + QPointF(9, up ? -4 : 12);
        p.setPen(b.sign ? kInk : kRed);
        textAt(p, at, QString::number(b.bit), Qt::AlignHCenter);
    }

    // Codes P1..P4 and segment numbers in each segment's band.
    p.setPen(kInk);
    const qreal codeX = col(4) + 30;
    for (int sgn : {1, -1}) {
        for (int seg = 0; seg < 8; ++seg) {
            const qreal lower = rowOf(sgn * mainReference(seg));
            const qreal y = lower - sgn * rowH / 2;
            QString code = QString::number(sgn > 0 ? 1 : 0);
            for (int b = 2; b >= 0; --b)
                code += QString::number((seg >> b) & 1);
            p.setFont(sansFont(11));
            textAt(p, QPointF(codeX, y), code, Qt::AlignLeft | Qt::AlignVCenter);
            p.setFont(sansFont(11, true));
            textAt(p, QPointF(W - 12, y), QString::number(seg), Qt::AlignHCenter | Qt::AlignVCenter);
        }
    }
    p.setFont(sansFont(9));
    textAt(p, QPointF(codeX + 12, 8), QStringLiteral("код"), Qt::AlignHCenter);
    textAt(p, QPointF(W - 12, 8), QStringLiteral("№"), Qt::AlignHCenter);

    // The two stages under the scale.
    const qreal base = rowOf(-2048) + 14;
    p.setFont(sansFont(10));
    for (int c = 1; c <= 4; ++c)
        textAt(p, QPointF((col(c - 1) + col(c)) / 2, base + 4), QString::number(c), Qt::AlignHCenter);
    textAt(p, QPointF(axisX - 6, base + 4), QStringLiteral("такт"), Qt::AlignRight);
    auto bracket = [&](qreal x0, qreal x1, const QString &text) {
        const qreal y = base + 9;
        p.setPen(QPen(kInk, 1));
        p.drawLine(QPointF(x0 + 2, y), QPointF(x0 + 2, y + 4));
        p.drawLine(QPointF(x0 + 2, y + 4), QPointF(x1 - 2, y + 4));
        p.drawLine(QPointF(x1 - 2, y + 4), QPointF(x1 - 2, y));
        textAt(p, QPointF((x0 + x1) / 2, y + 17), text, Qt::AlignHCenter);
    };
    bracket(col(0), col(1), QStringLiteral("знак"));
    bracket(col(1), col(4), QStringLiteral("номер сегмента"));
    return img;
}

// ---------------------------------------------------------------------------
// Table 1

std::vector<TableRow> referenceTableRows()
{
    std::vector<TableRow> rows;
    for (int seg = 7; seg >= 0; --seg) {
        TableRow row;
        row.segment = seg;
        row.code = QStringLiteral("%1%2%3").arg((seg >> 2) & 1).arg((seg >> 1) & 1).arg(seg & 1);
        row.mainReference = mainReference(seg);
        for (int b = 0; b < 4; ++b)
            row.additional[static_cast<std::size_t>(b)] = referenceMagnitude(seg, 8 >> b) - row.mainReference;
        row.step = segmentStep(seg);
        rows.push_back(row);
    }
    return rows;
}

QImage referenceTable()
{
    const int W = 489;
    const int H = 208;
    QImage img = blank(W, H);
    QPainter p(&img);
    beginPainter(p);
    p.setRenderHint(QPainter::Antialiasing, false);

    p.setFont(textSerif(13, true));
    textAt(p, QPointF(W - 6, 12), QStringLiteral("Таблица 1"), Qt::AlignRight);

    const int top = 18;
    const int headerH = 44;
    const int rowH = 18;
    const int left = 4;
    const std::array<int, 8> widths{62, 62, 78, 52, 52, 52, 52, 70};
    std::array<int, 9> xs{};
    xs[0] = left;
    for (int i = 0; i < 8; ++i)
        xs[i + 1] = xs[i] + widths[i];
    const int bottom = top + headerH + 8 * rowH;

    p.setPen(QPen(kInk, 1));
    p.drawRect(QRect(xs[0], top, xs[8] - xs[0], bottom - top));
    p.drawLine(xs[0], top + headerH, xs[8], top + headerH);
    for (int i = 1; i < 8; ++i) {
        const int y0 = (i >= 4 && i <= 6) ? top + headerH / 2 : top;
        p.drawLine(xs[i], y0, xs[i], bottom);
    }
    p.drawLine(xs[3], top + headerH / 2, xs[7], top + headerH / 2);
    for (int r = 1; r < 8; ++r)
        p.drawLine(xs[0], top + headerH + r * rowH, xs[8], top + headerH + r * rowH);
    p.setPen(QPen(kInk, 2));
    p.drawLine(xs[0], top + headerH, xs[8], top + headerH);

    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(kInk);
    const QFont head = sansFont(11);
    auto headerCell = [&](int c0, int c1, int y0, int y1, const QString &text) {
        p.setFont(head);
        p.drawText(QRect(xs[c0], y0, xs[c1] - xs[c0], y1 - y0), Qt::AlignCenter | Qt::TextWordWrap, text);
    };
    headerCell(0, 1, top, top + headerH, QStringLiteral("Номер\nсегмента"));
    headerCell(1, 2, top, top + headerH, QStringLiteral("Код\nсегмента"));
    headerCell(2, 3, top, top + headerH, QStringLiteral("Основной\nэталон, у.е."));
    headerCell(3, 7, top, top + headerH / 2, QStringLiteral("Дополнительные эталоны, у.е."));
    for (int i = 0; i < 4; ++i)
        headerCell(3 + i, 4 + i, top + headerH / 2, top + headerH, QStringLiteral("Р%1").arg(5 + i));
    headerCell(7, 8, top, top + headerH, QStringLiteral("Шаг кванто-\nвания, у.е."));

    p.setFont(sansFont(12));
    int r = 0;
    for (const TableRow &row : referenceTableRows()) {
        const int y = top + headerH + r++ * rowH;
        QStringList cells;
        cells << QString::number(row.segment) << row.code;
        cells << (row.mainReference == 0 ? QStringLiteral("—") : QString::number(row.mainReference));
        for (int value : row.additional)
            cells << QString::number(value);
        cells << QString::number(row.step);
        for (int c = 0; c < 8; ++c)
            p.drawText(QRect(xs[c], y, xs[c + 1] - xs[c], rowH), Qt::AlignCenter, cells[c]);
    }
    return img;
}

// ---------------------------------------------------------------------------
// Figure 11: block diagram of the coder

QImage coderBlockDiagram()
{
    const int W = 377;
    const int H = 352;
    QImage img = blank(W, H);
    QPainter p(&img);
    beginPainter(p);
    p.setRenderHint(QPainter::Antialiasing, false);

    const QPen line(kInk, 1);
    const QPen frame(kInk, 2);
    auto block = [&](const QRect &r, const QString &name, int px = 15) {
        p.setPen(frame);
        p.setBrush(Qt::white);
        p.drawRect(r);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setFont(sansFont(px, true));
        p.setPen(kInk);
        p.drawText(r, Qt::AlignCenter, name);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(Qt::NoBrush);
    };
    auto wire = [&](QPointF a, QPointF b, bool arrow = true) {
        p.setPen(line);
        p.setRenderHint(QPainter::Antialiasing, true);
        if (arrow)
            arrowLine(p, a, b, 7, 2.5);
        else
            p.drawLine(a, b);
        p.setRenderHint(QPainter::Antialiasing, false);
    };
    auto dotAt = [&](QPointF c) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(c, 2.5, 2.5);
        p.setBrush(Qt::NoBrush);
        p.setRenderHint(QPainter::Antialiasing, false);
    };
    auto label = [&](QPointF at, const QString &text, Qt::Alignment align, int px = 11, bool italic = false) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(kInk);
        p.setFont(italic ? textSerif(px + 2, true) : sansFont(px));
        textAt(p, at, text, align);
        p.setRenderHint(QPainter::Antialiasing, false);
    };

    const QRect zu(48, 26, 52, 40);
    const QRect k(232, 22, 52, 64);
    const QRect fes1(30, 108, 92, 38);
    const QRect fes2(142, 108, 92, 38);
    const QRect lv(30, 182, 204, 30);
    const QRect exp(62, 246, 172, 30);
    const QRect reg(30, 306, 204, 30);
    const QRect f(290, 296, 44, 50);

    // Sample path: АИМ input into ЗУ, ЗУ into comparator input b.
    wire(QPointF(2, 46), QPointF(zu.left(), 46));
    label(QPointF(4, 41), QStringLiteral("АИМ-1"), Qt::AlignLeft, 10);
    wire(QPointF(74, 2), QPointF(74, zu.top()));
    label(QPointF(80, 11), QStringLiteral("коррекция нуля"), Qt::AlignLeft, 10);
    wire(QPointF(zu.right() + 1, 40), QPointF(k.left(), 40));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(kInk);
    uLabel(p, QPointF(146, 35), QStringLiteral("о"), 13);
    uLabel(p, QPointF(140, 67), QStringLiteral("э.с."), 13);
    p.setRenderHint(QPainter::Antialiasing, false);

    // Reference path: both shapers into comparator input a.
    wire(QPointF(108, fes1.top()), QPointF(108, 72), false);
    wire(QPointF(108, 72), QPointF(k.left(), 72));
    wire(QPointF(188, fes2.top()), QPointF(188, 72), false);
    dotAt(QPointF(188, 72));

    // Eleven control lines from the selection logic into each shaper.
    for (int i = 0; i < 11; ++i) {
        wire(QPointF(38 + 7 * i, lv.top()), QPointF(38 + 7 * i, fes1.bottom() + 1), true);
        wire(QPointF(150 + 7 * i, lv.top()), QPointF(150 + 7 * i, fes2.bottom() + 1), true);
    }
    // Expander outputs H1..H11 into the selection logic.
    for (int i = 0; i < 11; ++i)
        wire(QPointF(74 + 15 * i, exp.top()), QPointF(74 + 15 * i, lv.bottom() + 1));
    label(QPointF(70, 234), QStringLiteral("H1"), Qt::AlignRight, 10);
    label(QPointF(230, 234), QStringLiteral("H11"), Qt::AlignLeft, 10);

    // Register outputs: P1 to the selection logic, P2..P8 to the expander.
    const std::array<int, 8> px{44, 80, 100, 120, 140, 160, 180, 200};
    wire(QPointF(px[0], reg.top()), QPointF(px[0], lv.bottom() + 1));
    for (int i = 1; i < 8; ++i)
        wire(QPointF(px[i], reg.top()), QPointF(px[i], exp.bottom() + 1));
    for (int i = 0; i < 8; ++i)
        label(QPointF(px[i] + (i == 0 ? 3 : 0), 298), QStringLiteral("Р%1").arg(i + 1),
              i == 0 ? Qt::AlignLeft : Qt::AlignHCenter, 9);

    // All eight bits in parallel to the shaping device, drawn as a bus.
    p.setPen(line);
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal busY = 321;
    QPolygonF bus{QPointF(reg.right() + 1, busY - 3), QPointF(f.left() - 8, busY - 3),
                  QPointF(f.left() - 8, busY - 7),    QPointF(f.left(), busY),
                  QPointF(f.left() - 8, busY + 7),    QPointF(f.left() - 8, busY + 3),
                  QPointF(reg.right() + 1, busY + 3)};
    p.setBrush(Qt::white);
    p.drawPolygon(bus);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(256, busY + 7), QPointF(264, busY - 7));
    p.setRenderHint(QPainter::Antialiasing, false);
    label(QPointF(266, busY - 8), QStringLiteral("8"), Qt::AlignLeft, 10);

    // Feedback from the comparator into the register.
    const int fbX = 258;
    wire(QPointF(fbX, k.bottom() + 1), QPointF(fbX, 292), false);
    wire(QPointF(fbX, 292), QPointF(222, 292), false);
    wire(QPointF(222, 292), QPointF(222, reg.top()));

    // Serial output of the shaping device.
    wire(QPointF(f.right() + 1, 321), QPointF(W - 2, 321));
    label(QPointF(W - 2, 315), QStringLiteral("ИКМ"), Qt::AlignRight, 10);

    block(zu, QStringLiteral("ЗУ"));
    block(k, QStringLiteral("К"));
    block(fes1, QStringLiteral("ФЭС-1"));
    block(fes2, QStringLiteral("ФЭС-2"));
    block(lv, QStringLiteral("ЛВ ФЭС"));
    block(exp, QStringLiteral("Э"));
    block(reg, QStringLiteral("ЦР"));
    block(f, QStringLiteral("Ф"));
    label(QPointF(k.left() + 4, 44), QStringLiteral("b"), Qt::AlignLeft, 11, true);
    label(QPointF(k.left() + 4, 76), QStringLiteral("a"), Qt::AlignLeft, 11, true);
    return img;
}

} // namespace theoryfigures
