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

namespace explorerview
{
QString number(double value, int precision)
{
    return numtext::general(value, precision);
}
} // namespace explorerview

namespace
{

QString valueText(const QString &name, double value, const QString &unit)
{
    QString text = name + QStringLiteral(" = ") + explorerview::number(value);
    if (!unit.isEmpty())
        text += QLatin1Char(' ') + unit;
    return text;
}

} // namespace

ExplorerChartView::ExplorerChartView(QChart *chart, QWidget *parent) : QChartView(chart, parent)
{
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::RectangleRubberBand);
    setMouseTracking(true);

    const QPen crosshair(QColor(120, 120, 120), 0, Qt::DotLine);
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
        item->setZValue(20);
        item->hide();
    }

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
    QStringList shown;
    for (const QGraphicsSimpleTextItem *item : m_markItems)
        if (item->isVisible())
            shown << item->text();
    return shown;
}

void ExplorerChartView::placeMarks()
{
    const QRectF area = chart()->plotArea();
    if (chart()->series().isEmpty())
        return;
    QAbstractSeries *reference = chart()->series().first();
    for (std::size_t i = 0; i < m_marks.size(); ++i) {
        QGraphicsSimpleTextItem *item = m_markItems[i];
        const double left =
            std::max(chart()->mapToPosition(QPointF(m_marks[i].from, 0), reference).x(), area.left());
        const double right =
            std::min(chart()->mapToPosition(QPointF(m_marks[i].to, 0), reference).x(), area.right());
        const QRectF box = item->boundingRect();
        // A number is shown only where its whole stretch of the axis has room for it.
        const bool fits = right - left >= box.width() + 4;
        item->setVisible(fits);
        if (fits)
            item->setPos((left + right - box.width()) / 2, area.top() + 2);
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
    chart()->zoomIn(QRectF(at.x() - (at.x() - area.left()) * factor, at.y() - (at.y() - area.top()) * factor,
                           area.width() * factor, area.height() * factor));
    event->accept();
}

void ExplorerChartView::mouseMoveEvent(QMouseEvent *event)
{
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
    hideCrosshair();
    QChartView::leaveEvent(event);
}

void ExplorerChartView::hideCrosshair()
{
    m_vertical->hide();
    m_horizontal->hide();
    m_box->hide();
}
