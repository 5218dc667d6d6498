// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/picturebox.h"

#include <QBitmap>
#include <QPaintEvent>
#include <QPainter>

// The key colour of a transparent picture: its bottom-left pixel, opaque.
static QRgb groundOf(const QImage &image)
{
    return image.pixel(0, image.height() - 1) | 0xff000000u;
}

PictureBox::PictureBox(QWidget *parent, bool transparent) : QWidget(parent), m_transparent(transparent)
{
    if (transparent)
        setAttribute(Qt::WA_TranslucentBackground);
}

void PictureBox::setPicture(const QImage &image, Canvas::PictureSource source)
{
    m_whenNeeded = {};
    m_canvas.setPicture(image, std::move(source));
    update();
}

void PictureBox::setPictureWhenNeeded(Canvas::PictureSource source, bool seeThroughOnWhite)
{
    m_whenNeeded = std::move(source);
    m_seeThroughOnWhite = seeThroughOnWhite;
    update();
}

void PictureBox::drawPictureWhenNeeded()
{
    if (!m_whenNeeded)
        return;
    Canvas::PictureSource source = std::move(m_whenNeeded);
    m_whenNeeded = {};
    const QImage picture = source(1.0);
    m_transparent = m_seeThroughOnWhite && !picture.isNull() && groundOf(picture) == 0xffffffffu;
    m_canvas.setPicture(picture, std::move(source));
}

// The bitmap is painted through one rectangle of what is to be painted at a time. Through a clip
// of many rectangles the raster engine would blend it span by span instead, and on a machine with
// more than one core it hands larger span runs to worker threads and waits for them, at every tick
// of an animation that moves over the picture.
static void paintRects(QPainter &painter, const QImage &image, const QRegion &region)
{
    for (const QRect &rect : region) {
        painter.setClipRect(rect);
        painter.drawImage(0, 0, image);
    }
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    drawPictureWhenNeeded();
    if (m_canvas.image().isNull())
        return;
    // At one device pixel per pixel the bitmap itself is shown; on a finer screen, the canvas's
    // rendering at the screen's ratio, brought up to date with the steps drawn since last time.
    const qreal ratio = devicePixelRatioF();
    if (ratio != 1.0)
        m_canvas.render(m_finer, ratio);
    else
        m_finer = {};
    const QImage &image = ratio != 1.0 ? m_finer.image : m_canvas.image();
    if (!m_transparent) {
        QPainter painter(this);
        paintRects(painter, image, event->region());
        return;
    }
    // At one device pixel per pixel only the pixels not of the key colour are painted, rectangle by
    // rectangle: the same pixels as a masked copy, without a second bitmap.
    if (ratio == 1.0) {
        if (m_maskedKey != image.cacheKey()) {
            m_shown =
                QRegion(QBitmap::fromImage(image.createMaskFromColor(groundOf(image), Qt::MaskInColor)));
            m_masked = {};
            m_maskedKey = image.cacheKey();
        }
        // A cleared overlay still lies over whatever moves below it and is asked to paint with it,
        // with nothing to add.
        const QRegion shown = m_shown & event->region();
        if (shown.isEmpty())
            return;
        QPainter painter(this);
        paintRects(painter, image, shown);
        return;
    }
    // The masked copy is rebuilt only when the bitmap has changed since the last paint.
    if (m_maskedKey != image.cacheKey()) {
        m_shown = {};
        m_masked = image.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = groundOf(m_canvas.image());
        const int width = m_masked.width();
        m_maskedBlank = true;
        for (int y = 0; y < m_masked.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(m_masked.scanLine(y));
            for (int x = 0; x < width; ++x) {
                if ((row[x] | 0xff000000u) == key)
                    row[x] = 0;
                else
                    m_maskedBlank = false;
            }
        }
        m_maskedKey = image.cacheKey();
    }
    if (m_maskedBlank)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_masked);
}
