// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <optional>

// One drawing call, in the canvas's own (logical) pixels, as every rendering replays it.
struct Canvas::Step {
    enum Kind {
        Line,        // a one-pixel pen: from a to b, b excluded
        WideLine,    // a geometric pen of `width`, round ends, from a to b
        Fill,        // `rect` in `color`
        WideFrame,   // the outline of `rect` with a pen of `width`
        Ellipse,     // in the box `rect`: outline `color` (unless penClear), fill `fill` (unless brushClear)
        PolygonFill, // `points` filled in `color`
        Text, // `text` in `font` and `color` with its baseline at a; on `fill` over `rect` unless brushClear
        FloodFill, // from a, the area of `fill`'s surface colour `color2` painted `color`
        Pixel,     // a in `color`
        Picture,   // `picture`, or `source` at the rendering's ratio
    };
    Kind kind = Fill;
    QPoint a, b;
    QRect rect;
    QColor color, fill, color2;
    int width = 1;
    bool penClear = false;
    bool brushClear = false;
    QVector<QPoint> points;
    QString text;
    QFont font;
    QImage picture;
    PictureSource source;
};

namespace
{

// Generations are unique over all canvases, so a rendering never mistakes another canvas's steps
// for its own.
quint64 nextGeneration()
{
    static std::atomic<quint64> generation{0};
    return ++generation;
}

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

// Surface mode flood fill over any bitmap: the 4-connected run of `target` from the seed.
void fillSurface(QImage &image, int x, int y, QRgb target, QRgb fill)
{
    target |= 0xff000000u;
    fill |= 0xff000000u;
    if (!image.rect().contains(x, y) || target == fill || (image.pixel(x, y) | 0xff000000u) != target)
        return;
    std::vector<QPoint> stack{QPoint(x, y)};
    const int w = image.width(), h = image.height();
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(p.y()));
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
            const auto *other = reinterpret_cast<const QRgb *>(image.constScanLine(ny));
            for (int i = left; i <= right; ++i)
                if ((other[i] | 0xff000000u) == target &&
                    (i == left || (other[i - 1] | 0xff000000u) != target))
                    stack.emplace_back(i, ny);
        }
    }
}

// A one-pixel line as a band one pixel wide through the centres of the pixels it covers: from the
// start pixel to the last one before the end, with square ends that cover both pixels fully.
void drawFineLine(QPainter &painter, const QPoint &a, const QPoint &b, const QColor &color)
{
    const int major = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    if (major == 0)
        return;
    const QPointF start = QPointF(a) + QPointF(0.5, 0.5);
    const QPointF last = QPointF(b) + QPointF(0.5, 0.5) - QPointF(b - a) / major;
    if (major == 1) {
        painter.fillRect(QRectF(a, QSizeF(1, 1)), color);
        return;
    }
    painter.setPen(QPen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawLine(start, last);
}

// The classic one-pixel line on the canvas's own pixels: Bresenham from the start point up to, not
// including, the end point. The pixels are written straight into the rows of the RGB32 bitmap: a
// per-pixel setPixel() was most of a long wire's cost.
void plotFineLine(QImage &image, const QPoint &a, const QPoint &b, const QColor &color)
{
    const QRgb ink = color.rgb() | 0xff000000u;
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int width = image.width(), height = image.height();
    const int x2 = b.x(), y2 = b.y();
    const int dx = std::abs(x2 - a.x()), sx = a.x() < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - a.y()), sy = a.y() < y2 ? 1 : -1;
    int err = dx + dy;
    int x = a.x(), y = a.y();
    while (!(x == x2 && y == y2)) {
        if (x >= 0 && x < width && y >= 0 && y < height)
            reinterpret_cast<QRgb *>(bits + y * stride)[x] = ink;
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
}

} // namespace

Canvas::Canvas(int width, int height, QColor fill)
{
    resize(width, height, fill);
}

void Canvas::restart(QColor fill)
{
    m_steps.clear();
    m_ground = fill;
    m_generation = nextGeneration();
}

void Canvas::record(Step step)
{
    // A canvas drawn over for a long time without a clear keeps its bitmap as the one step to
    // start from, so the list stays bounded; a finer rendering is then enlarged up to that point.
    constexpr std::size_t kMostSteps = 50000;
    if (m_steps.size() >= kMostSteps) {
        const QImage drawn = bitmap();
        restart(m_ground);
        Step picture;
        picture.kind = Step::Picture;
        picture.picture = drawn;
        m_steps.push_back(std::make_shared<const Step>(std::move(picture)));
    }
    m_steps.push_back(std::make_shared<const Step>(std::move(step)));
}

// The bitmap is made at its first reading, not at the resize: a window that is built but never
// shown holds no bitmaps for its pictures.
void Canvas::resize(int width, int height, QColor fill)
{
    m_bitmap = {};
    m_size = QSize(width, height);
    restart(fill);
}

void Canvas::clear(QColor fill)
{
    restart(fill);
}

const QImage &Canvas::bitmap() const
{
    render(m_bitmap, 1.0);
    return m_bitmap.image;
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
    if (pen.clear || m_size.isEmpty())
        return;
    Step step;
    step.kind = pen.width <= 1 ? Step::Line : Step::WideLine;
    step.a = QPoint(x1, y1);
    step.b = QPoint(x2, y2);
    step.color = pen.color;
    step.width = pen.width;
    record(std::move(step));
}

void Canvas::fillRect(int x1, int y1, int x2, int y2)
{
    if (brush.clear || x2 <= x1 || y2 <= y1)
        return;
    Step step;
    step.kind = Step::Fill;
    step.rect = QRect(x1, y1, x2 - x1, y2 - y1);
    step.color = brush.color;
    // Covering the whole bitmap forgets everything drawn before.
    if (!m_size.isEmpty() && step.rect.contains(QRect(QPoint(0, 0), m_size)))
        restart(brush.color);
    else
        record(std::move(step));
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
    if (pen.width <= 1) {
        // A one-pixel outline is its four sides, each a fill one pixel across.
        const QRect r(x1, y1, x2 - x1, y2 - y1);
        const QRect sides[] = {
            QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1),
            QRect(r.left(), r.top(), 1, r.height()), QRect(r.right(), r.top(), 1, r.height())};
        for (const QRect &side : sides) {
            Step step;
            step.kind = Step::Fill;
            step.rect = side;
            step.color = pen.color;
            record(std::move(step));
        }
        return;
    }
    Step step;
    step.kind = Step::WideFrame;
    step.rect = QRect(x1, y1, x2 - x1, y2 - y1);
    step.color = pen.color;
    step.width = pen.width;
    record(std::move(step));
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    Step step;
    step.kind = Step::Ellipse;
    step.rect = QRect(x1, y1, x2 - x1, y2 - y1);
    step.color = pen.color;
    step.width = pen.width;
    step.penClear = pen.clear;
    step.fill = brush.color;
    step.brushClear = brush.clear;
    record(std::move(step));
}

void Canvas::polygon(const QVector<QPoint> &points)
{
    if (points.size() < 2)
        return;
    if (!brush.clear) {
        Step step;
        step.kind = Step::PolygonFill;
        step.points = points;
        step.color = brush.color;
        record(std::move(step));
    }
    // The outline follows the line rule, closing back to the first point.
    for (int i = 0; i < points.size(); ++i) {
        const QPoint a = points[i];
        const QPoint b = points[(i + 1) % points.size()];
        plotLine(a.x(), a.y(), b.x(), b.y());
    }
}

void Canvas::textOut(int x, int y, const QString &text)
{
    const QFont f = pixelFont(font);
    const QFontMetrics metrics(f);
    const int advance = metrics.horizontalAdvance(text);
    Step step;
    step.kind = Step::Text;
    step.a = QPoint(x, y + metrics.ascent());
    step.rect = QRect(x, y, advance, metrics.height());
    step.color = fontColor;
    step.fill = brush.color;
    step.brushClear = brush.clear;
    step.text = text;
    step.font = f;
    m_penPos = QPoint(x + advance, y);
    record(std::move(step));
}

QSize Canvas::textExtent(const QString &text) const
{
    const QFontMetrics metrics(pixelFont(font));
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void Canvas::floodFill(int x, int y, QColor surface)
{
    if (brush.clear || !QRect(QPoint(0, 0), m_size).contains(x, y))
        return;
    // A fill that changes nothing on the bitmap changes nothing in a finer rendering either.
    if ((bitmap().pixel(x, y) | 0xff000000u) != (surface.rgb() | 0xff000000u) ||
        (surface.rgb() | 0xff000000u) == (brush.color.rgb() | 0xff000000u))
        return;
    Step step;
    step.kind = Step::FloodFill;
    step.a = QPoint(x, y);
    step.color = brush.color;
    step.color2 = surface;
    record(std::move(step));
}

QColor Canvas::pixel(int x, int y) const
{
    const QImage &image = bitmap();
    if (!image.rect().contains(x, y))
        return {};
    return QColor::fromRgb(image.pixel(x, y));
}

void Canvas::setPixel(int x, int y, QColor color)
{
    if (!QRect(QPoint(0, 0), m_size).contains(x, y))
        return;
    Step step;
    step.kind = Step::Pixel;
    step.a = QPoint(x, y);
    step.color = color;
    record(std::move(step));
}

void Canvas::setPicture(const QImage &image, PictureSource source)
{
    resize(image.width(), image.height());
    Step step;
    step.kind = Step::Picture;
    step.picture = image;
    step.source = std::move(source);
    record(std::move(step));
}

void Canvas::render(Rendering &target, qreal devicePixelRatio) const
{
    restartRendering(target, devicePixelRatio);
    if (target.image.isNull())
        return;
    // The painter works in the canvas's pixels; the image's ratio scales them to device pixels.
    // A step on the image's own pixels ends the painter, and the next painted step begins another.
    std::optional<QPainter> painter;
    for (; target.steps < m_steps.size(); ++target.steps) {
        const Step &s = *m_steps[target.steps];
        if (!paintsWithPainter(s, devicePixelRatio)) {
            painter.reset();
            replayOnPixels(target.image, s, devicePixelRatio);
            continue;
        }
        if (!painter) {
            painter.emplace(&target.image);
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setRenderHint(QPainter::TextAntialiasing, false);
        }
        replay(*painter, s, devicePixelRatio);
    }
}

void Canvas::paint(QPainter &painter, qreal rasterRatio) const
{
    const QRect area(0, 0, width(), height());
    const bool fills = std::any_of(m_steps.begin(), m_steps.end(),
                                   [](const auto &step) { return step->kind == Step::FloodFill; });
    if (fills) {
        Rendering rendering;
        render(rendering, rasterRatio);
        painter.drawImage(QRectF(area), rendering.image);
        return;
    }
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(area, m_ground);
    // Any ratio above one chooses the drawing that lands finer than the classic pixels.
    for (const auto &step : m_steps)
        replay(painter, *step, rasterRatio);
    painter.restore();
}

void Canvas::restartRendering(Rendering &target, qreal devicePixelRatio) const
{
    const QSize size(int(std::ceil(width() * devicePixelRatio)), int(std::ceil(height() * devicePixelRatio)));
    if (target.generation == m_generation && target.image.size() == size &&
        target.image.devicePixelRatio() == devicePixelRatio && target.steps <= m_steps.size())
        return;
    target.generation = m_generation;
    target.steps = 0;
    if (size.isEmpty()) {
        target.image = QImage();
        return;
    }
    // A drawing that starts with a picture of its own size and format at one device pixel per
    // pixel is that picture: it is shared, not copied, so a picture is held once (and copied only
    // when drawn over).
    if (!m_steps.empty() && devicePixelRatio == 1.0) {
        const Step &first = *m_steps.front();
        if (first.kind == Step::Picture && first.picture.format() == QImage::Format_RGB32 &&
            first.picture.devicePixelRatio() == 1.0 && first.picture.size() == size) {
            target.image = first.picture;
            target.steps = 1;
            return;
        }
    }
    // The image already there is used again, as a clear at every tick of an animation would
    // otherwise allocate one each time.
    if (target.image.size() != size || target.image.devicePixelRatio() != devicePixelRatio ||
        target.image.format() != QImage::Format_RGB32) {
        target.image = QImage(size, QImage::Format_RGB32);
        target.image.setDevicePixelRatio(devicePixelRatio);
    }
    target.image.fill(m_ground);
}

bool Canvas::paintsWithPainter(const Step &step, qreal devicePixelRatio)
{
    // At one device pixel per pixel a one-pixel line is the classic rule's own pixels, which
    // Qt's band does not always choose where the exact line passes halfway between two.
    return !(step.kind == Step::FloodFill || (step.kind == Step::Line && devicePixelRatio == 1.0));
}

void Canvas::replayOnPixels(QImage &image, const Step &step, qreal devicePixelRatio)
{
    if (step.kind == Step::Line) {
        plotFineLine(image, step.a, step.b, step.color);
        return;
    }
    // The device pixel at the centre of the canvas pixel; where a finer line happens to
    // pass through that centre, any device pixel of the canvas pixel with the surface colour.
    const QRect cell(
        int(std::floor(step.a.x() * devicePixelRatio)), int(std::floor(step.a.y() * devicePixelRatio)),
        std::max(1, int(std::ceil(devicePixelRatio))), std::max(1, int(std::ceil(devicePixelRatio))));
    QPoint seed(int((step.a.x() + 0.5) * devicePixelRatio), int((step.a.y() + 0.5) * devicePixelRatio));
    const QRgb surface = step.color2.rgb() | 0xff000000u;
    if ((image.pixel(seed) | 0xff000000u) != surface) {
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (image.rect().contains(x, y) && (image.pixel(x, y) | 0xff000000u) == surface)
                    seed = QPoint(x, y);
    }
    fillSurface(image, seed.x(), seed.y(), surface, step.color.rgb());
}

void Canvas::replay(QPainter &painter, const Step &s, qreal devicePixelRatio) const
{
    switch (s.kind) {
    case Step::Line:
        drawFineLine(painter, s.a, s.b, s.color);
        break;
    case Step::WideLine:
        // A wide pen is a geometric pen with round ends, centred on the line.
        painter.setPen(QPen(s.color, s.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QPointF(s.a), QPointF(s.b));
        break;
    case Step::Fill:
    case Step::Pixel: {
        const QRect r = s.kind == Step::Fill ? s.rect : QRect(s.a, QSize(1, 1));
        painter.fillRect(r, s.color);
        break;
    }
    case Step::WideFrame:
        painter.setPen(QPen(s.color, s.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(s.rect.x(), s.rect.y(), s.rect.width() - 1, s.rect.height() - 1));
        break;
    case Step::Ellipse: {
        painter.setBrush(s.brushClear ? QBrush(Qt::NoBrush) : QBrush(s.fill));
        if (devicePixelRatio == 1.0) {
            // The classic pixels: the box's own rectangle, a one-pixel pen as Qt's cosmetic pen.
            // The band below lands elsewhere on nearly every ellipse at this ratio.
            painter.setPen(s.penClear ? QPen(Qt::NoPen) : QPen(s.color, s.width <= 1 ? 0 : s.width));
            painter.drawEllipse(QRect(s.rect.x(), s.rect.y(), s.rect.width() - 1, s.rect.height() - 1));
            break;
        }
        // At one device pixel per pixel the outline's pixels are centred half a pixel inside
        // the box; a band of the pen's width through those centres lands on the same pixels.
        const QRectF through(s.rect.x() + 0.5, s.rect.y() + 0.5, s.rect.width() - 1, s.rect.height() - 1);
        painter.setPen(s.penClear ? QPen(Qt::NoPen) : QPen(s.color, std::max(1, s.width)));
        painter.drawEllipse(through);
        break;
    }
    case Step::PolygonFill:
        painter.setPen(Qt::NoPen);
        painter.setBrush(s.color);
        painter.drawPolygon(s.points.constData(), static_cast<int>(s.points.size()), Qt::OddEvenFill);
        break;
    case Step::Text:
        painter.setFont(s.font);
        if (!s.brushClear)
            painter.fillRect(s.rect, s.fill);
        painter.setPen(s.color);
        painter.drawText(s.a, s.text);
        break;
    case Step::Picture:
        // The picture is the drawing at one device pixel per pixel, put down at its own size; at
        // any other ratio a source draws it afresh, and without one it is enlarged.
        if (devicePixelRatio == 1.0)
            painter.drawImage(0, 0, s.picture);
        else if (s.source)
            painter.drawImage(QRectF(0, 0, width(), height()), s.source(devicePixelRatio));
        else
            painter.drawImage(QRectF(0, 0, width(), height()), s.picture);
        break;
    }
}
