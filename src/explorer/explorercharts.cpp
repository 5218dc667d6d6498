// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explorer/explorercharts.h"

#include "coder/codermodel.h"
#include "coder/numtext.h"
#include "toolkit/fonts.h"

#include "sound/coders.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>

namespace explorercharts
{

namespace
{

// The unit that the readouts, tooltips and some legend names append. The axis titles and the
// signal chart's title spell it out in their own literals, so a change here does not reach them.
const QString kUe = QStringLiteral("у.е.");

// The common frame of the charts here: title, fonts, legend below, number locale and tight
// margins. The chart comes back without axes or series and without a parent; each view builder
// fills it and hands it to an ExplorerChartView.
QChart *newChart(const QString &title)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(fonts::sans(13, true));
    chart->legend()->setFont(fonts::sans(11));
    chart->legend()->setAlignment(Qt::AlignBottom);
    // Axis labels in the program's conventions: a decimal comma. A localized label format must
    // carry a precision ("%.6g"); a bare "%g" leaves the labels empty.
    chart->setLocalizeNumbers(true);
    QLocale russian(QLocale::Russian, QLocale::Russia);
    // Russian formatting groups thousands with a space; without this option 2048 on an axis would
    // be split after the 2.
    russian.setNumberOptions(QLocale::OmitGroupSeparator);
    chart->setLocale(russian);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(QMargins(6, 4, 6, 4));
    return chart;
}

// A tick step of 1, 2 or 5 times a power of ten that cuts the range into about eight parts. The
// chart adds its step up tick by tick from a tick below the range, and a decimal fraction does not
// add up exactly: across 0 that would label the tick at 0 "-5,551E-17". There a fraction below 1 is
// a binary one, a half, a quarter, an eighth..., which adds up without error.
double niceTick(double from, double to)
{
    // Needs to > from, because the logarithm of zero or of a negative width gives no usable power.
    // `power` is the power of ten at or just below the raw step: a range of 0 to 20 gives raw 2.5
    // and power 1.
    const double raw = (to - from) / 8;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // Starts from the next power of ten, which stands when even 5 * power is too small: raw 512
    // has power 100, and 500 falls short, so the step is 1000. The loop tries smaller and smaller
    // factors, and the last one that still reaches raw wins: raw 2.5 passes with 5 but not with 2,
    // so the step is 5.
    double step = 10 * power;
    for (double m : {5.0, 2.0, 1.0})
        if (m * power >= raw)
            step = m * power;
    // Halves from 1 for as long as the half still reaches raw. From -0.625 to 0.625 raw is
    // 0.15625, for which the loop above chose 0.2; here 1 goes to 0.5 and 0.25 and stops, as 0.125
    // would be too small.
    if (from < 0 && to > 0 && step < 1) {
        step = 1;
        while (step / 2 >= raw)
            step /= 2;
    }
    return step;
}

// An axis with ticks at the whole multiples of `tickInterval` over its whole range; zoomed in or
// out, at a round step of about eight parts of what is shown. The labels are in the program's
// number form (a decimal comma, no exponent below a million, 0 as 0).
QValueAxis *newAxis(QChart *chart, Qt::Alignment side, const QString &title, double lowest, double highest,
                    double tickInterval)
{
    auto *axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setTitleFont(fonts::sans(11, true));
    axis->setLabelsFont(fonts::sans(11));
    axis->setRange(lowest, highest);
    axis->setTickType(QValueAxis::TicksDynamic);
    // Ticks are counted from this anchor, which puts them at multiples of the interval and not at
    // offsets from the lower end: an axis from -70 to 6 by 10 is labelled at -70, -60 and so on.
    axis->setTickAnchor(0);
    axis->setTickInterval(tickInterval);
    axis->setLabelFormat(QStringLiteral("%.6g"));
    // Connected after setRange(), so the opening range keeps the caller's interval. The axis is
    // also the context object, which ends the connection together with the axis the lambda points
    // to.
    QObject::connect(axis, &QValueAxis::rangeChanged, axis,
                     [axis, lowest, highest, tickInterval](qreal min, qreal max) {
                         // An exact comparison with the opening range; the smallest shift of
                         // either end hands the choice to niceTick(). The two can differ for the
                         // same range: the level axis from -2048 to 2048 opens with ticks every
                         // 512, where niceTick() would give 1000.
                         const bool whole = min == lowest && max == highest;
                         axis->setTickInterval(whole ? tickInterval : niceTick(min, max));
                     });
    chart->addAxis(axis, side);
    return axis;
}

// Adds a series with its pen and ties it to one x and one y axis. The chart owns the series from
// addSeries() on, so the returned pointer is only for filling it and must not be deleted by the
// caller.
template <class Series>
Series *addSeries(QChart *chart, const QString &name, const QPen &pen, QValueAxis *x, QValueAxis *y)
{
    auto *series = new Series;
    series->setName(name);
    series->setPen(pen);
    // Must come before the two attachAxis() calls: Qt refuses to attach an axis to a series that
    // belongs to no chart. The axes have to be in the chart as well, which newAxis() has already
    // seen to.
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    return series;
}

// Vertical lines at every segment boundary in view as one series: a zigzag whose horizontal runs
// lie just above and below the plot, where the plot's edge cuts them off. The series is laid out
// again whenever an axis moves, so that it never reaches far beyond the plot: a dashed path many
// thousand dashes long is drawn solid.
void addBoundaries(QChart *chart, QValueAxis *x, QValueAxis *y, sound::Law law)
{
    auto *series = addSeries<QLineSeries>(chart, QStringLiteral("Границы сегментов"),
                                          QPen(QColor(150, 150, 150), 1, Qt::DashLine), x, y);
    // Takes pointers and the law by value, since it runs again long after this function has
    // returned. It reads the ranges afresh on each run, so it needs no state from the run before.
    auto layOut = [series, x, y, law] {
        const double span = y->max() - y->min();
        // The line ends lie half the visible height outside the plot: with y from -128 to 128 they
        // are at -256 and 256.
        double end = y->min() - span / 2;
        QList<QPointF> points;
        // Runs from right to left, from the start of segment 7 through 0 to its mirror image on
        // the negative side. Segment 0 is taken once, as the single line at 0.
        for (int segment = 7; segment >= -7; --segment) {
            const double boundary =
                segment == 0 ? 0 : (segment > 0 ? 1 : -1) * companding::segmentStart(law, std::abs(segment));
            // Skipping leaves `end` alone, so the next boundary in view still begins on the side
            // where the last drawn one finished, and no run crosses the plot slantwise.
            if (boundary < x->min() || boundary > x->max())
                continue;
            points.append(QPointF(boundary, end));
            // Flips to the other side of the plot. After a line from -256 up to 256 the next
            // boundary starts at 256, so the run joining the two stays above the visible area.
            end = end < y->min() ? y->max() + span / 2 : y->min() - span / 2;
            points.append(QPointF(boundary, end));
        }
        series->replace(points);
    };
    // The first layout is done by hand, because rangeChanged comes only with a later change. Both
    // axes are connected: x decides which boundaries are in view, y how far the lines must reach.
    layOut();
    QObject::connect(x, &QValueAxis::rangeChanged, series, layOut);
    QObject::connect(y, &QValueAxis::rangeChanged, series, layOut);
}

// A uniform quantiser as the protection chart's legend names it: "Равномерный 8 бит (шаг 16 у.е.)".
QString uniformName(int bits)
{
    return QStringLiteral("Равномерный %1 бит (шаг ").arg(bits) +
           numtext::general(quantisation::uniformStep(bits), 6) + QLatin1Char(' ') + kUe + QLatin1Char(')');
}

// A horizontal line at the required ratio. Two points are enough, as their levels of -1000 and
// 1000 lie far outside the -70 to 6 dBm0 with which the level axis opens.
void addRequirement(QChart *chart, QValueAxis *x, QValueAxis *y)
{
    auto *series =
        addSeries<QLineSeries>(chart,
                               QStringLiteral("Требование: ") +
                                   numtext::general(quantisation::kRequiredSnr, 4) + QStringLiteral(" дБ"),
                               QPen(QColor(200, 0, 0), 2, Qt::DashLine), x, y);
    series->append(-1000, quantisation::kRequiredSnr);
    series->append(1000, quantisation::kRequiredSnr);
}

// The G.712 limits as two staircases from the lowest level they name up to 0 dBm0, the coding
// half's above the channel's (one legend entry for both; the lines under the chart tell them
// apart), and the test phrase's SNR dotted in each coder's colour (one legend entry for the three).
void addYardsticks(QChart *chart, QValueAxis *x, QValueAxis *y,
                   const std::vector<companding::SpeechRow> &speech, const std::array<QColor, 3> &colours,
                   sound::Law law)
{
    auto *half =
        addSeries<QLineSeries>(chart, QStringLiteral("Пределы G.712"), QPen(QColor(120, 60, 0), 2), x, y);
    auto *channel = addSeries<QLineSeries>(chart, QStringLiteral("Пределы G.712, канал"),
                                           QPen(QColor(120, 60, 0), 1.5, Qt::DashLine), x, y);
    // A legend marker exists only once its series is in the chart, so it is hidden here and not
    // before addSeries(). The channel's staircase itself stays visible.
    chart->legend()->markers(channel).first()->setVisible(false);
    const std::size_t steps = std::size(companding::kG712Limits);
    for (std::size_t i = 0; i < steps; ++i) {
        const companding::DistortionLimit &l = companding::kG712Limits[i];
        // A limit holds from its own level up to that of the next one, and the last up to the
        // highest level. With levels -45, -40 and -30 the treads run from -45 to -40, from -40 to
        // -30 and from -30 to 0.
        const double to = i + 1 < steps ? companding::kG712Limits[i + 1].dbm0 : companding::kG712HighestDbm0;
        // Two points at the same height make the tread. The next limit begins at the level where
        // this one ended but at another height, and the line between them is the riser.
        for (double at : {l.dbm0, to}) {
            half->append(at, l.codingHalf);
            channel->append(at, l.channel);
        }
    }
    // Must stay in the order of `colours`: the chosen law first, then the uniform quantisers of 8
    // and 12 bits. The enum value also picks the element of SpeechRow::snr, so reordering
    // sound::Law without the table behind it would swap the curves.
    const sound::Law laws[] = {law, sound::Law::Uniform8, sound::Law::Uniform12};
    for (std::size_t k = 0; k < 3; ++k) {
        auto *series = addSeries<QLineSeries>(chart, QStringLiteral("Речь (фраза)"),
                                              QPen(colours[k], 1.5, Qt::DotLine), x, y);
        for (const companding::SpeechRow &r : speech)
            series->append(r.dbm0, r.snr[static_cast<int>(laws[k])]);
        // The legend keeps the entry of the first series, which is shown in the chosen coder's
        // colour. With no speech rows the three series are still added, empty, and that entry
        // remains.
        if (k > 0)
            chart->legend()->markers(series).first()->setVisible(false);
    }
}

} // namespace

QString windowCaption()
{
    return QStringLiteral("Исследование квантования");
}

QStringList tabCaptions()
{
    return {QStringLiteral("Характеристика"), QStringLiteral("Ошибка квантования"),
            QStringLiteral("Защищённость"), QStringLiteral("Сигнал"), QStringLiteral("Звучание")};
}

// Sixteen marks from left to right: the negative half from "-7" to "-0", then "0" to "7". Segment
// 0 has a mark on either side of zero, told apart by the sign alone.
std::vector<ExplorerChartView::Mark> segmentMarks(sound::Law law)
{
    std::vector<ExplorerChartView::Mark> marks;
    // Mirroring swaps the ends: the segment's outer end, negated, becomes the left edge. That
    // keeps `from` below `to` in the negative half too.
    for (int segment = 7; segment >= 0; --segment)
        marks.push_back({-companding::segmentEnd(law, segment), -companding::segmentStart(law, segment),
                         QStringLiteral("-") + QString::number(segment)});
    for (int segment = 0; segment <= 7; ++segment)
        marks.push_back({companding::segmentStart(law, segment), companding::segmentEnd(law, segment),
                         QString::number(segment)});
    return marks;
}

ExplorerChartView *characteristicView(QWidget *parent, sound::Law law)
{
    QChart *chart = newChart(QStringLiteral("Амплитудная характеристика кодера (номера сегментов вверху)"));
    QValueAxis *x =
        newAxis(chart, Qt::AlignBottom, QStringLiteral("Уровень отсчёта, у.е."), -2048, 2048, 512);
    QValueAxis *y = newAxis(chart, Qt::AlignLeft, QStringLiteral("Выходной код"), -128, 128, 32);

    auto *stairs = addSeries<QLineSeries>(chart,
                                          law == sound::Law::Alaw
                                              ? QStringLiteral("Кодер ИКМ-30, характеристика A-87,6/13")
                                              : QStringLiteral("Кодер µ-закона G.711, µ = 255"),
                                          QPen(QColor(0, 70, 200), 2), x, y);
    auto *curve = addSeries<QLineSeries>(chart, companding::curveName(law),
                                         QPen(QColor(220, 100, 0), 1.5, Qt::DashLine), x, y);
    // Each quantising interval adds a tread at its code; where the next one starts at the same
    // level, the joining line is the riser. The smooth law is sampled at the same edges, so it is
    // traced most finely where the intervals are narrowest.
    for (const companding::Interval &i : companding::intervals(law)) {
        stairs->append(i.from, i.code);
        stairs->append(i.to, i.code);
        curve->append(i.from, companding::curve(law, i.from));
        curve->append(i.to, companding::curve(law, i.to));
    }
    addBoundaries(chart, x, y, law);

    auto *view = new ExplorerChartView(chart, parent);
    view->setReadout(QStringLiteral("U"), kUe, QStringLiteral("код"), QString());
    view->watch(stairs, QStringLiteral("код"), QString());
    view->watch(curve, QStringLiteral("код"), QString());
    view->setMarks(segmentMarks(law));
    return view;
}

ExplorerChartView *errorView(QWidget *parent, sound::Law law)
{
    QChart *chart = newChart(QStringLiteral("Ошибка квантования кодека и шаг квантования сегментов"));
    QValueAxis *x =
        newAxis(chart, Qt::AlignBottom, QStringLiteral("Уровень отсчёта, у.е."), -2048, 2048, 512);
    QValueAxis *y = newAxis(chart, Qt::AlignLeft, QStringLiteral("Ошибка и шаг, у.е."), -40, 70, 10);

    auto *error = addSeries<QLineSeries>(chart, QStringLiteral("Ошибка Uдек − Uотсчета"),
                                         QPen(QColor(0, 70, 200), 1.5), x, y);
    auto *step = addSeries<QLineSeries>(chart, QStringLiteral("Шаг квантования сегмента"),
                                        QPen(QColor(0, 140, 60), 2), x, y);
    // Inside an interval the decoded value is constant, so the error falls in a straight line and
    // two points describe it exactly. An interval from 32 to 34 decoded as 33 would give +1 at its
    // left edge and -1 at its right.
    for (const companding::Interval &i : companding::intervals(law)) {
        error->append(i.from, i.decoded - i.from);
        error->append(i.to, i.decoded - i.to);
        step->append(i.from, i.step);
        step->append(i.to, i.step);
    }
    addBoundaries(chart, x, y, law);

    auto *view = new ExplorerChartView(chart, parent);
    view->setReadout(QStringLiteral("U"), kUe, QStringLiteral("E"), kUe);
    view->watch(error, QStringLiteral("ошибка"), kUe);
    view->watch(step, QStringLiteral("шаг"), kUe);
    view->setMarks(segmentMarks(law));
    return view;
}

// The rows and speech figures must have been computed for the same `law` that is passed here: it
// only picks the legend name and the column of the phrase's ratios, and nothing compares it with
// the data.
ExplorerChartView *snrView(const std::vector<quantisation::SnrRow> &rows, QWidget *parent, sound::Law law,
                           const std::vector<companding::SpeechRow> &speech)
{
    QChart *chart = newChart(QStringLiteral("Защищённость от шумов квантования, синусоида ") +
                             numtext::general(quantisation::kToneFrequency, 6) + QStringLiteral(" Гц"));
    QValueAxis *x = newAxis(chart, Qt::AlignBottom, QStringLiteral("Уровень сигнала, дБм0"), -70, 6, 10);
    QValueAxis *y = newAxis(chart, Qt::AlignLeft, QStringLiteral("Защищённость, дБ"), -30, 80, 10);

    // Shared with addYardsticks(), which draws the phrase's dotted line for each coder in the
    // colour of its solid curve. The order is the chosen coder, uniform 8 bits, uniform 12 bits.
    const std::array<QColor, 3> colours{QColor(0, 70, 200), QColor(0, 140, 60), QColor(150, 0, 150)};
    // Despite its name this is the curve of whichever law was passed; SnrRow::alaw is plotted
    // under the name coderName() returns for that law.
    auto *alaw = addSeries<QLineSeries>(chart, companding::coderName(law), QPen(colours[0], 2.5), x, y);
    auto *uniform8 =
        addSeries<QLineSeries>(chart, uniformName(quantisation::kUniform8Bits), QPen(colours[1], 2), x, y);
    auto *uniform12 =
        addSeries<QLineSeries>(chart, uniformName(quantisation::kUniform12Bits), QPen(colours[2], 2), x, y);
    for (const quantisation::SnrRow &r : rows) {
        alaw->append(r.dbm0, r.alaw);
        uniform8->append(r.dbm0, r.uniform8);
        uniform12->append(r.dbm0, r.uniform12);
    }
    addRequirement(chart, x, y);
    addYardsticks(chart, x, y, speech, colours, law);

    auto *view = new ExplorerChartView(chart, parent);
    view->setReadout(QStringLiteral("L"), QStringLiteral("дБм0"), QStringLiteral("защищённость"),
                     QStringLiteral("дБ"));
    // Only the measured curves get tooltips. The requirement, the G.712 limits and the phrase's
    // lines are left unwatched.
    for (QLineSeries *s : {alaw, uniform8, uniform12})
        view->watch(s, QStringLiteral("защищённость"), QStringLiteral("дБ"));
    return view;
}

namespace
{

// The two colours of a scatter marker, given to addScatter() in braces with the fill first.
struct MarkerColours {
    QColor fill;
    QColor border;
};

// The scatter counterpart of addSeries(), with the same order of chart first and axes after. The y
// axis is a parameter because the signal chart puts its levels on the left scale and its errors on
// the right one.
QScatterSeries *addScatter(QChart *chart, const QString &name, QScatterSeries::MarkerShape shape, qreal size,
                           const MarkerColours &marker, QValueAxis *x, QValueAxis *y)
{
    auto *series = new QScatterSeries;
    series->setName(name);
    series->setMarkerShape(shape);
    series->setMarkerSize(size);
    series->setColor(marker.fill);
    series->setBorderColor(marker.border);
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    return series;
}

// The overload threshold ±2048 у.е. as one dashed line that runs off both sides of the plot, laid
// out again with the time axis so that it stays short enough to be drawn dashed (see addBoundaries).
void addLimitLines(QChart *chart, QValueAxis *x, QValueAxis *y)
{
    auto *limit = addSeries<QLineSeries>(chart,
                                         QStringLiteral("Порог ограничения ±") +
                                             QString::number(coder::kLimit) + QLatin1Char(' ') + kUe,
                                         QPen(QColor(200, 0, 0), 1, Qt::DashLine), x, y);
    // Half a visible span is added on each side: for 0 to 4 ms the line runs from -2 to 6. It goes
    // right along the upper threshold, drops down beyond the right edge and returns along the
    // lower one, so the drop stays out of sight. The heights are fixed, which is why only the x
    // axis is connected.
    auto layOut = [limit, x] {
        const double span = x->max() - x->min();
        const double from = x->min() - span / 2, to = x->max() + span / 2;
        limit->replace({QPointF(from, coder::kLimit), QPointF(to, coder::kLimit), QPointF(to, -coder::kLimit),
                        QPointF(from, -coder::kLimit)});
    };
    layOut();
    QObject::connect(x, &QValueAxis::rangeChanged, limit, layOut);
}

} // namespace

ExplorerChartView *signalView(const quantisation::SignalParameters &p,
                              const std::vector<quantisation::SignalSample> &samples, QWidget *parent)
{
    QChart *chart = newChart(QStringLiteral("Дискретизация и квантование синусоиды, ") +
                             numtext::general(p.frequency, 6) + QStringLiteral(" Гц, ") +
                             numtext::general(p.amplitude, 6) + QStringLiteral(" у.е."));
    // One sampling period for each sample, in milliseconds. The samples must not be empty: the
    // time axis needs a length, and niceTick() a range wider than zero.
    const double duration = samples.size() * 1000 / quantisation::kSampleRate;
    // The lower bounds of 10 and 0.5 keep both vertical axes from collapsing when the amplitude or
    // the errors are close to zero. Errors of at most 0.5 give a right-hand scale of ±0.625 with
    // ticks every 0.25.
    double top = std::max(p.amplitude, 10.0);
    double worst = 0.5;
    // The decoded level can lie above the amplitude, so it takes part in the search for the top;
    // otherwise its marker could fall outside the plot.
    for (const quantisation::SignalSample &s : samples) {
        top = std::max(top, std::fabs(s.coded.decoded));
        worst = std::max(worst, std::fabs(s.coded.decoded - s.level));
    }
    top *= 1.1;
    worst *= 1.25;
    QValueAxis *x =
        newAxis(chart, Qt::AlignBottom, QStringLiteral("Время, мс"), 0, duration, niceTick(0, duration));
    QValueAxis *y =
        newAxis(chart, Qt::AlignLeft, QStringLiteral("Уровень, у.е."), -top, top, niceTick(-top, top));
    // Errors are tiny beside the levels, so they get a scale of their own on the right. Both
    // vertical scales are symmetric, which puts their zeros at the same height.
    QValueAxis *e = newAxis(chart, Qt::AlignRight, QStringLiteral("Ошибка, у.е."), -worst, worst,
                            niceTick(-worst, worst));

    auto *analogue = addSeries<QLineSeries>(chart, QStringLiteral("Аналоговый сигнал"),
                                            QPen(QColor(0, 70, 200), 1.5), x, y);
    // The analogue curve is traced finely enough to look smooth between the samples.
    const int points = std::min(4000, static_cast<int>(samples.size()) * 40);
    // Forty steps a sample, capped at 4000, a cap reached at 100 samples. Both ends are included,
    // so the curve spans the whole axis. The time is kept in milliseconds for the axis and divided
    // by 1000 for sine().
    for (int k = 0; k <= points; ++k) {
        const double ms = duration * k / points;
        analogue->append(ms, quantisation::sine(p.amplitude, p.frequency, p.phase, ms / 1000));
    }
    auto *pam =
        addSeries<QLineSeries>(chart, QStringLiteral("Отсчёты АИМ"), QPen(QColor(90, 90, 90), 2), x, y);
    auto *decoded =
        addScatter(chart, QStringLiteral("Декодированные уровни"), QScatterSeries::MarkerShapeRectangle, 8,
                   {QColor(220, 100, 0), QColor(150, 60, 0)}, x, y);
    auto *error =
        addScatter(chart, QStringLiteral("Ошибка квантования (правая шкала)"),
                   QScatterSeries::MarkerShapeCircle, 7, {QColor(200, 0, 0), QColor(120, 0, 0)}, x, e);
    for (const quantisation::SignalSample &s : samples) {
        // Up from zero to the sample and back down draws a vertical stem; the line on to the next
        // sample then runs along zero and not from tip to tip.
        pam->append(s.milliseconds, 0);
        pam->append(s.milliseconds, s.level);
        pam->append(s.milliseconds, 0);
        decoded->append(s.milliseconds, s.coded.decoded);
        error->append(s.milliseconds, s.coded.decoded - s.level);
    }
    // `top` already includes the margin of a tenth, so the threshold appears as soon as the axis
    // reaches past it: an amplitude of 1900 gives 2090 and shows the lines, although the signal
    // itself stays below 2048.
    if (top > coder::kLimit)
        addLimitLines(chart, x, y);

    auto *view = new ExplorerChartView(chart, parent);
    view->setReadout(QStringLiteral("t"), QStringLiteral("мс"), QStringLiteral("U"), kUe);
    view->watch(analogue, QStringLiteral("U"), kUe);
    view->watch(pam, QStringLiteral("U"), kUe);
    view->watch(decoded, QStringLiteral("Uдек"), kUe);
    view->watch(error, QStringLiteral("ошибка"), kUe);
    return view;
}

// The words for the yardsticks in the protection chart, built from the same table as the
// staircases, so the text and the drawing change together. The values of both halves are listed in
// the order of the levels.
QStringList yardstickLines()
{
    QStringList levels, halves, channels;
    for (const companding::DistortionLimit &l : companding::kG712Limits) {
        levels << numtext::general(l.dbm0, 4);
        halves << numtext::general(l.codingHalf, 4);
        channels << numtext::general(l.channel, 4);
    }
    // "при -45, -40 и от -30 до 0 дБм0": the last limit holds up to 0 dBm0.
    const QString last = levels.takeLast();
    // The form of arg() with several strings replaces its markers in one pass, so inserted text is
    // not searched for further markers. takeLast() has shortened only the levels; the two lists of
    // limits keep the last value.
    return {
        QStringLiteral("Ступени - пределы G.712 для синусоиды (метод 2)"),
        QStringLiteral("при %1 и от %2 до %3 дБм0: сплошная - кодек")
            .arg(levels.join(QStringLiteral(", ")), last, numtext::general(companding::kG712HighestDbm0, 4)),
        QStringLiteral("(%1 дБ), штриховая - канал (%2 дБ).")
            .arg(halves.join(QStringLiteral(", ")), channels.join(QStringLiteral(", "))),
        QStringLiteral("Пунктир - защищённость тестовой фразы.")};
}

QString dbm0Text(double dbm0)
{
    const double rounded = std::round(dbm0 * 10) / 10;
    // Rounding a small negative level gives a negative zero: -0.04 becomes -0.0. It compares equal
    // to 0 and is replaced by a plain 0.0, so no "-0" can be printed.
    const QString text = numtext::general(rounded == 0 ? 0.0 : rounded, 6);
    return rounded > 0 ? QLatin1Char('+') + text : text;
}

QStringList rangeLines(const std::vector<quantisation::SnrRow> &rows, sound::Law law)
{
    struct Named {
        quantisation::Quantiser quantiser;
        QString name;
    };
    // The names follow the law only for the first quantiser, whose rows hold the figures of the
    // chosen law, as in snrView().
    const Named named[] = {{quantisation::Quantiser::Alaw, law == sound::Law::Alaw
                                                               ? QStringLiteral("кодер ИКМ-30")
                                                               : QStringLiteral("кодер µ-закона")},
                           {quantisation::Quantiser::Uniform8, QStringLiteral("равномерный 8 бит")},
                           {quantisation::Quantiser::Uniform12, QStringLiteral("равномерный 12 бит")}};
    QStringList lines{QStringLiteral("Защищённость не ниже ") +
                      numtext::general(quantisation::kRequiredSnr, 4) + QStringLiteral(" дБ обеспечивает:")};
    for (const Named &n : named) {
        const quantisation::Range r = quantisation::meetingRange(rows, n.quantiser);
        // Without a level that meets the requirement the range has no ends to print, so the line
        // says so and the loop moves on.
        if (!r.met) {
            lines << QStringLiteral("  ") + n.name + QStringLiteral(" - ни при одном уровне;");
            continue;
        }
        // The width is rounded from the exact ends, not from the printed ones, and may differ from
        // their difference by a tenth: -30.04 to 3.04 prints as -30 and +3, with a width of 33.1.
        lines << QStringLiteral("  ") + n.name + QStringLiteral(" - от ") + dbm0Text(r.from) +
                     QStringLiteral(" до ") + dbm0Text(r.to) + QStringLiteral(" дБм0, диапазон ") +
                     numtext::general(std::round((r.to - r.from) * 10) / 10, 6) + QStringLiteral(" дБ;");
    }
    // Both branches above end their line with a semicolon; the last one is turned into the full
    // stop of the sentence.
    lines.last().chop(1);
    lines.last() += QLatin1Char('.');
    return lines;
}

ExplorerChartView *waveformView(const sound::Piece &original, const sound::Piece &coded, QWidget *parent)
{
    QChart *chart = newChart(QStringLiteral("Сигнал и он же после кодера и декодера"));
    // An empty piece counts as one sample, so the time axis keeps a length above zero.
    const double seconds = std::max<double>(1, double(original.size())) / sound::kRate;
    // The starting value gives silence an axis with some height. Samples are widened to int before
    // abs(), because the magnitude of -32768 does not fit into 16 bits.
    int peak = 16;
    for (const sound::Piece *piece : {&original, &coded})
        for (std::int16_t v : *piece)
            peak = std::max(peak, std::abs(int(v)));
    const double top = 1.1 * peak / sound::kPerUnit;
    QValueAxis *x =
        newAxis(chart, Qt::AlignBottom, QStringLiteral("Время, с"), 0, seconds, niceTick(0, seconds));
    QValueAxis *y =
        newAxis(chart, Qt::AlignLeft, QStringLiteral("Уровень, у.е."), -top, top, niceTick(-top, top));
    // The original drawn wider, so that it shows at the edges of the coded signal over it.
    auto *before =
        addSeries<QLineSeries>(chart, QStringLiteral("Исходный сигнал"), QPen(QColor(0, 70, 200), 3), x, y);
    auto *after = addSeries<QLineSeries>(chart, QStringLiteral("После кодера и декодера"),
                                         QPen(QColor(220, 100, 0), 1), x, y);
    // What is in view, at most about two points a pixel: each stretch of samples as its lowest and
    // highest value, or every sample once they are few enough. Drawn again at every zoom.
    auto layOut = [=, original = original, coded = coded] {
        // Clamped while still a double: zoomed out, the axis can start before 0, and a negative
        // number must not be converted to an unsigned index.
        const auto first = static_cast<std::size_t>(
            std::clamp(std::floor(x->min() * sound::kRate), 0.0, double(original.size())));
        // An index one past the end. The extra sample carries the line up to the right edge of the
        // view and not just to the last point inside it.
        const auto last = static_cast<std::size_t>(
            std::clamp(std::ceil(x->max() * sound::kRate) + 1, 0.0, double(original.size())));
        const std::size_t bins = 1200;
        // Rounded up, so that there are at most 1200 stretches: 24000 samples in view give 20 to a
        // stretch, 1201 give 2, and 1200 or fewer give 1, which draws them singly.
        const std::size_t per = std::max<std::size_t>(1, (last - first + bins - 1) / bins);
        for (auto [series, piece] : {std::pair{before, &original}, std::pair{after, &coded}}) {
            QList<QPointF> points;
            points.reserve(static_cast<int>(2 * (last - first) / per + 2));
            // The range comes from the original, but the coded piece may be shorter, so each piece
            // is also checked against its own size.
            for (std::size_t at = first; at < last && at < piece->size(); at += per) {
                const std::size_t end = std::min(at + per, piece->size());
                if (per == 1) {
                    points.append(QPointF(double(at) / sound::kRate, double((*piece)[at]) / sound::kPerUnit));
                    continue;
                }
                // Both extremes are placed at the start of the stretch and form a vertical bar. A
                // single loud sample thus stays visible in the whole view, where taking one sample
                // in twenty could miss it. The stretch holds at least one sample, so both
                // iterators can be read.
                const auto [low, high] =
                    std::minmax_element(piece->begin() + long(at), piece->begin() + long(end));
                points.append(QPointF(double(at) / sound::kRate, double(*low) / sound::kPerUnit));
                points.append(QPointF(double(at) / sound::kRate, double(*high) / sound::kPerUnit));
            }
            series->replace(points);
        }
    };
    // The layout carries its own copies of both pieces, so zooming still works when the caller's
    // are gone. Only the time axis is connected, since a change of the level range alters no
    // point.
    layOut();
    QObject::connect(x, &QValueAxis::rangeChanged, before, layOut);

    auto *view = new ExplorerChartView(chart, parent);
    view->setReadout(QStringLiteral("t"), QStringLiteral("с"), QStringLiteral("U"), kUe);
    view->watch(before, QStringLiteral("U"), kUe);
    view->watch(after, QStringLiteral("Uдек"), kUe);
    return view;
}

} // namespace explorercharts
