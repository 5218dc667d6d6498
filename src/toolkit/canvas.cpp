#include "toolkit/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <cstdlib>
#include <vector>

Canvas::Canvas(int width, int height, QColor fill)
{
    resize(width, height, fill);
}

void Canvas::resize(int width, int height, QColor fill)
{
    m_image = QImage(width, height, QImage::Format_RGB32);
    m_image.fill(fill);
}

void Canvas::clear(QColor fill)
{
    m_image.fill(fill);
}

void Canvas::moveTo(int x, int y)
{
    m_penPos = QPoint(x, y);
}

void Canvas::lineTo(int x, int y)
{
    plotLine(m_penPos.x(), m_penPos.y(), x, y);
    m_penPos = QPoint(x, y);
}

void Canvas::line(int x1, int y1, int x2, int y2)
{
    moveTo(x1, y1);
    lineTo(x2, y2);
}

void Canvas::polyline(const QVector<QPoint> &points)
{
    if (points.isEmpty())
        return;
    moveTo(points[0].x(), points[0].y());
    for (int i = 1; i < points.size(); ++i)
        lineTo(points[i].x(), points[i].y());
}

void Canvas::plotLine(int x1, int y1, int x2, int y2)
{
    if (pen.clear || m_image.isNull())
        return;
    if (pen.width <= 1) {
        // Bresenham from the start point up to, not including, the end point.
        const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
        const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
        int err = dx + dy;
        int x = x1, y = y1;
        while (!(x == x2 && y == y2)) {
            setPixel(x, y, pen.color);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
        return;
    }
    // A wide pen is a geometric pen with round ends, centred on the line.
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(pen.color, pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Canvas::fillRect(int x1, int y1, int x2, int y2)
{
    if (brush.clear || x2 <= x1 || y2 <= y1)
        return;
    QPainter painter(&m_image);
    painter.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), brush.color);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    fillRect(x1, y1, x2, y2);
    if (pen.clear || x2 - x1 < 1 || y2 - y1 < 1)
        return;
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (pen.width <= 1) {
        const QRect r(x1, y1, x2 - x1, y2 - y1);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), pen.color);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), pen.color);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), pen.color);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), pen.color);
    } else {
        painter.setPen(QPen(pen.color, pen.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    }
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen.clear ? QPen(Qt::NoPen) : QPen(pen.color, pen.width <= 1 ? 0 : pen.width));
    painter.setBrush(brush.clear ? QBrush(Qt::NoBrush) : QBrush(brush.color));
    painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void Canvas::polygon(const QVector<QPoint> &points)
{
    if (points.size() < 2)
        return;
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!brush.clear) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush.color);
        painter.drawPolygon(points.constData(), static_cast<int>(points.size()), Qt::OddEvenFill);
    }
    painter.end();
    // The outline follows the line rule, closing back to the first point.
    for (int i = 0; i < points.size(); ++i) {
        const QPoint a = points[i];
        const QPoint b = points[(i + 1) % points.size()];
        plotLine(a.x(), a.y(), b.x(), b.y());
    }
}

namespace
{

// Without antialiasing the metric sans draws a small "0" as a diamond; the condensed DejaVu face has
// nearly the same widths and stays legible pixel for pixel at plot sizes.
QFont pixelFont(const QFont &font)
{
    QFont f = font;
    if (f.family() == QLatin1String("Liberation Sans") && f.pixelSize() > 0 && f.pixelSize() <= 13)
        f.setFamilies(
            QStringList{QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans")});
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

} // namespace

void Canvas::textOut(int x, int y, const QString &text)
{
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    const QFont f = pixelFont(font);
    painter.setFont(f);
    const QFontMetrics metrics(f);
    if (!brush.clear)
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), brush.color);
    painter.setPen(fontColor);
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
    m_penPos = QPoint(x + metrics.horizontalAdvance(text), y);
}

QSize Canvas::textExtent(const QString &text) const
{
    const QFontMetrics metrics(pixelFont(font));
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void Canvas::floodFill(int x, int y, QColor surface)
{
    if (!m_image.rect().contains(x, y) || brush.clear)
        return;
    const QRgb target = surface.rgb() | 0xff000000u;
    const QRgb fill = brush.color.rgb() | 0xff000000u;
    if (target == fill || (m_image.pixel(x, y) | 0xff000000u) != target)
        return;
    std::vector<QPoint> stack{QPoint(x, y)};
    const int w = m_image.width(), h = m_image.height();
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        auto *row = reinterpret_cast<QRgb *>(m_image.scanLine(p.y()));
        if ((row[p.x()] | 0xff000000u) != target)
            continue;
        // Fill the whole run of the row, then queue the rows above and below.
        int left = p.x(), right = p.x();
        while (left > 0 && (row[left - 1] | 0xff000000u) == target)
            --left;
        while (right < w - 1 && (row[right + 1] | 0xff000000u) == target)
            ++right;
        for (int i = left; i <= right; ++i)
            row[i] = fill;
        for (int ny : {p.y() - 1, p.y() + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            const auto *other = reinterpret_cast<const QRgb *>(m_image.constScanLine(ny));
            for (int i = left; i <= right; ++i)
                if ((other[i] | 0xff000000u) == target &&
                    (i == left || (other[i - 1] | 0xff000000u) != target))
                    stack.emplace_back(i, ny);
        }
    }
}

QColor Canvas::pixel(int x, int y) const
{
    if (!m_image.rect().contains(x, y))
        return {};
    return QColor::fromRgb(m_image.pixel(x, y));
}

void Canvas::setPixel(int x, int y, QColor color)
{
    if (m_image.rect().contains(x, y))
        m_image.setPixel(x, y, color.rgb());
}
