// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explorer/chartview.h"

#include "coder/numtext.h"

#include <QChart>
#include <QFontMetrics>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QToolTip>
#include <QValueAxis>
#include <QWheelEvent>
#include <QXYSeries>

#include <algorithm>
#include <utility>
#include <vector>

namespace explorerview
{
QString number(double value, int precision)
{
    return numtext::general(value, precision);
}
} // namespace explorerview

namespace
{

// Whether the line runs through the box (Liang-Barsky clipping).
bool crosses(const QLineF &line, const QRectF &box)
{
    // t0..t1 is the part of the line still inside the box, as fractions of its length; p and q
    // hold the left, right, top and bottom edges in turn. For a line (0,0)-(10,0) and a box with x
    // 2..4 and y -1..1, the left edge raises t0 to -2/-10 = 0.2 and the right lowers t1 to 4/10 =
    // 0.4, so it crosses.
    double t0 = 0, t1 = 1;
    const double dx = line.dx(), dy = line.dy();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {line.x1() - box.left(), box.right() - line.x1(), line.y1() - box.top(),
                        box.bottom() - line.y1()};
    for (int k = 0; k < 4; ++k) {
        // The line is parallel to this edge, so dividing by p would fail; a negative q means it
        // lies wholly outside.
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        // Equal values pass, so a line that merely touches the box counts as crossing it.
        if (t0 > t1)
            return false;
    }
    return true;
}

QString valueText(const QString &name, double value, const QString &unit)
{
    QString text = name + QStringLiteral(" = ") + explorerview::number(value);
    if (!unit.isEmpty())
        text += QLatin1Char(' ') + unit;
    return text;
}

// A line of a curve on the screen, in the view's coordinates, with the room its pen takes.
struct Piece {
    QLineF line;
    double room = 0;
};

// The lines of the chart's curves (scatters have none) that run through `band`.
std::vector<Piece> piecesThrough(QChart *chart, const QRectF &band)
{
    std::vector<Piece> pieces;
    for (QAbstractSeries *s : chart->series()) {
        auto *series = qobject_cast<QXYSeries *>(s);
        if (!series || !series->isVisible() || series->type() == QAbstractSeries::SeriesTypeScatter)
            continue;
        const QList<QPointF> points = series->points();
        const double room = series->pen().widthF() / 2 + 1;
        QPointF previous;
        for (int i = 0; i < points.size(); ++i) {
            const QPointF at = chart->mapToPosition(points[i], series);
            if (i > 0 && std::max(previous.y(), at.y()) >= band.top() - room &&
                std::min(previous.y(), at.y()) <= band.bottom() + room)
                pieces.push_back({QLineF(previous, at), room});
            previous = at;
        }
    }
    return pieces;
}

// Where a number may stand: its stretch on the screen, and whether the stretch is wholly in view
// (a number and its mirror image about 0 are shown together only then).
struct Place {
    double left = 0, right = 0;
    bool whole = false;
    int mirror = -1;
};

std::vector<Place> placesOf(QChart *chart, const std::vector<ExplorerChartView::Mark> &marks)
{
    const QRectF area = chart->plotArea();
    QAbstractSeries *reference = chart->series().first();
    auto xAt = [chart, reference](double value) {
        return chart->mapToPosition(QPointF(value, 0), reference).x();
    };
    std::vector<Place> places(marks.size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const double from = xAt(marks[i].from), to = xAt(marks[i].to);
        places[i] = {std::max(from, area.left()), std::min(to, area.right()),
                     from >= area.left() - 0.5 && to <= area.right() + 0.5, -1};
        for (std::size_t j = 0; j < marks.size(); ++j)
            if (j != i && marks[j].from == -marks[i].to && marks[j].to == -marks[i].from)
                places[i].mirror = static_cast<int>(j);
    }
    return places;
}

// The boxes of the numbers over the top of the plot area, found number by number from the left.
class MarkLayout
{
public:
    // `texts` are the numbers' own boxes, one for each mark.
    MarkLayout(QChart *chart, const std::vector<ExplorerChartView::Mark> &marks, std::vector<QRectF> texts)
        : m_area(chart->plotArea()),
          m_pieces(piecesThrough(chart, QRectF(m_area.left(), m_area.top(), m_area.width(), 24))),
          m_places(placesOf(chart, marks)), m_texts(std::move(texts)), m_shifts(marks.size(), 0),
          m_shown(marks.size(), false)
    {
    }

    // Whether number i, after every number before it, is shown, and where: nearest the middle of
    // its stretch first; a pair moves mirror-wise, so both keep their symmetry.
    bool place(std::size_t i, QRectF &box)
    {
        const Place &p = m_places[i];
        const bool paired = p.mirror >= 0 && p.whole && m_places[static_cast<std::size_t>(p.mirror)].whole;
        bool shown = false;
        if (paired && static_cast<std::size_t>(p.mirror) < i) {
            // The pair was placed with its first number.
            const auto m = static_cast<std::size_t>(p.mirror);
            shown = m_shown[m] && boxAt(i, -m_shifts[m], box);
            m_shifts[i] = -m_shifts[m];
        } else {
            for (int step = 0; step <= 2 * static_cast<int>(p.right - p.left) && !shown; ++step) {
                m_shifts[i] = (step % 2 ? -1 : 1) * double((step + 1) / 2) * 2;
                QRectF mirrorBox;
                shown = boxAt(i, m_shifts[i], box) &&
                        (!paired || boxAt(static_cast<std::size_t>(p.mirror), -m_shifts[i], mirrorBox));
            }
        }
        m_shown[i] = shown;
        return shown;
    }

private:
    bool crossed(const QRectF &box) const
    {
        for (const Piece &p : m_pieces)
            if (crosses(p.line, box.adjusted(-p.room, -p.room, p.room, p.room)))
                return true;
        return false;
    }

    // The box of number i moved by `shift` from the middle of its stretch, if it has room there.
    bool boxAt(std::size_t i, double shift, QRectF &box) const
    {
        const QRectF &text = m_texts[i];
        const Place &p = m_places[i];
        const double x = (p.left + p.right - text.width()) / 2 + shift;
        box = QRectF(x, m_area.top() + 2, text.width(), text.height());
        // A number is shown only where its stretch has room for it beside the boundaries, and where
        // no curve runs through it.
        return p.right - p.left >= text.width() + 4 && x >= p.left + 2 && x + text.width() <= p.right - 2 &&
               !crossed(box);
    }

    QRectF m_area;
    std::vector<Piece> m_pieces;
    std::vector<Place> m_places;
    std::vector<QRectF> m_texts;
    std::vector<double> m_shifts;
    std::vector<bool> m_shown;
};

} // namespace

ExplorerChartView::ExplorerChartView(QChart *chart, QWidget *parent) : QChartView(chart, parent)
{
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::RectangleRubberBand);
    setMouseTracking(true);

    const QPen crosshair(QColor(120, 120, 120), 0, Qt::DotLine);
    // These items are children of the chart, so their positions are in chart coordinates and the
    // chart deletes them. The text is a child of the box and moves, shows and hides with it.
    m_vertical = new QGraphicsLineItem(chart);
    m_horizontal = new QGraphicsLineItem(chart);
    m_vertical->setPen(crosshair);
    m_horizontal->setPen(crosshair);
    m_box = new QGraphicsRectItem(chart);
    m_box->setBrush(QColor(255, 255, 225));
    m_box->setPen(QPen(QColor(120, 120, 120)));
    m_text = new QGraphicsSimpleTextItem(m_box);
    for (QGraphicsItem *item :
         {static_cast<QGraphicsItem *>(m_vertical), static_cast<QGraphicsItem *>(m_horizontal),
          static_cast<QGraphicsItem *>(m_box)}) {
        // Above the marks, which setMarks puts at 10, so the readout covers a number it meets.
        item->setZValue(20);
        item->hide();
    }

    // A zoom can change the axis range while the plot area keeps its size, so both signals are
    // needed to keep the numbers over their stretches.
    connect(chart, &QChart::plotAreaChanged, this, &ExplorerChartView::placeMarks);
    if (const auto axes = chart->axes(Qt::Horizontal); !axes.isEmpty())
        if (auto *x = qobject_cast<QValueAxis *>(axes.first()))
            connect(x, &QValueAxis::rangeChanged, this, &ExplorerChartView::placeMarks);
}

void ExplorerChartView::setReadout(const QString &xName, const QString &xUnit, const QString &yName,
                                   const QString &yUnit)
{
    m_xName = xName;
    m_xUnit = xUnit;
    m_yName = yName;
    m_yUnit = yUnit;
}

void ExplorerChartView::watch(QXYSeries *series, const QString &yName, const QString &yUnit)
{
    // The y name and unit are copied into the handler, but the x ones are read from the members at
    // hover time, so setReadout may be called after watch.
    connect(
        series, &QXYSeries::hovered, this, [this, series, yName, yUnit](const QPointF &point, bool state) {
            if (!state) {
                QToolTip::hideText();
                return;
            }
            QToolTip::showText(QCursor::pos(),
                               series->name() + QLatin1Char('\n') + valueText(m_xName, point.x(), m_xUnit) +
                                   QLatin1Char('\n') + valueText(yName, point.y(), yUnit),
                               this);
        });
}

void ExplorerChartView::setMarks(const std::vector<Mark> &marks)
{
    // Deleting a graphics item also detaches it from its parent and scene. The new items are made
    // in the order of m_marks, and placeMarks relies on equal indices in the two vectors.
    for (QGraphicsSimpleTextItem *item : m_markItems)
        delete item;
    m_markItems.clear();
    m_marks = marks;
    for (const Mark &mark : m_marks) {
        auto *item = new QGraphicsSimpleTextItem(mark.text, chart());
        item->setBrush(QColor(128, 0, 0));
        item->setZValue(10);
        m_markItems.push_back(item);
    }
    placeMarks();
}

QStringList ExplorerChartView::visibleMarks() const
{
    // The order is that of the vector given to setMarks, so the result runs left to right if the
    // caller passed the marks that way.
    QStringList shown;
    for (const QGraphicsSimpleTextItem *item : m_markItems)
        if (item->isVisible())
            shown << item->text();
    return shown;
}

void ExplorerChartView::placeMarks()
{
    if (chart()->series().isEmpty())
        return;
    std::vector<QRectF> texts;
    for (const QGraphicsSimpleTextItem *item : m_markItems)
        texts.push_back(item->boundingRect());
    MarkLayout layout(chart(), m_marks, texts);
    for (std::size_t i = 0; i < m_marks.size(); ++i) {
        QRectF box;
        const bool shown = layout.place(i, box);
        m_markItems[i]->setVisible(shown);
        if (shown)
            m_markItems[i]->setPos(box.topLeft());
    }
}

void ExplorerChartView::resetZoom()
{
    chart()->zoomReset();
}

QString ExplorerChartView::readoutAt(const QPointF &position) const
{
    const QRectF area = chart()->plotArea();
    const QPointF scenePoint = mapToScene(position.toPoint());
    const QPointF chartPoint = chart()->mapFromScene(scenePoint);
    if (!area.contains(chartPoint) || chart()->series().isEmpty())
        return QString();
    // The first series decides which axes are read, so on a chart with two vertical scales the
    // readout follows the scale of the series added first.
    const QPointF value = chart()->mapToValue(chartPoint, chart()->series().first());
    return valueText(m_xName, value.x(), m_xUnit) + QStringLiteral("; ") +
           valueText(m_yName, value.y(), m_yUnit);
}

void ExplorerChartView::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    // One notch shows 4/5 of the area around the pointer, which keeps its level (until the axis
    // labels change width and the plot area moves a little).
    const double factor = delta > 0 ? 0.8 : 1.25;
    const QRectF area = chart()->plotArea();
    QPointF at = chart()->mapFromScene(mapToScene(event->position().toPoint()));
    if (!area.contains(at))
        at = area.center();
    // The rectangle keeps the pointer at the same share of its width and height. For a plot 0..100
    // with the pointer at 25, a factor of 0.8 gives 5..85, where 25 is again a quarter of the way;
    // 1.25 gives a rectangle larger than the plot, which zooms out.
    chart()->zoomIn(QRectF(at.x() - (at.x() - area.left()) * factor, at.y() - (at.y() - area.top()) * factor,
                           area.width() * factor, area.height() * factor));
    event->accept();
}

void ExplorerChartView::mouseMoveEvent(QMouseEvent *event)
{
    // The base class goes first so that the rubber band keeps following the drag.
    QChartView::mouseMoveEvent(event);
    const QString text = readoutAt(event->position());
    if (text.isEmpty()) {
        hideCrosshair();
        return;
    }
    const QRectF area = chart()->plotArea();
    const QPointF at = chart()->mapFromScene(mapToScene(event->position().toPoint()));
    m_vertical->setLine(at.x(), area.top(), at.x(), area.bottom());
    m_horizontal->setLine(area.left(), at.y(), area.right(), at.y());
    m_text->setText(text);
    // The text's rectangle grows by 3 pixels at the sides and 2 above and below; the box is then
    // rebased to (0,0), which is why the text sits at (3, 2).
    const QRectF box = m_text->boundingRect().adjusted(-3, -2, 3, 2);
    m_box->setRect(QRectF(0, 0, box.width(), box.height()));
    m_text->setPos(3, 2);
    // The readout stands in the plot's lower right corner, out of the way of the curves' starts.
    m_box->setPos(area.right() - box.width() - 4, area.bottom() - box.height() - 4);
    m_vertical->show();
    m_horizontal->show();
    m_box->show();
}

void ExplorerChartView::leaveEvent(QEvent *event)
{
    // No move event comes once the pointer has left, so the crosshair would otherwise stay where
    // it was last drawn.
    hideCrosshair();
    QChartView::leaveEvent(event);
}

void ExplorerChartView::hideCrosshair()
{
    m_vertical->hide();
    m_horizontal->hide();
    m_box->hide();
}
