// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/svgiconengine.h"

#include "toolkit/artworksource.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

// Supplies an icon's pixmaps from one SVG path, drawn on request. Painting and pixmap requests
// both go through pixmapAt(), which looks the size up in this engine's cache and on a miss draws
// it with render() and keeps it. The cache holds the plain look; for the disabled and selected
// modes the application's style derives a pixmap from it on each request.
void SvgIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State)
{
    painter->drawPixmap(rect, pixmapAt(rect.size()));
}

QPixmap SvgIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State)
{
    const QPixmap drawn = pixmapAt(size);
    if (mode != QIcon::Disabled && mode != QIcon::Selected)
        return drawn;
    // The greyed look of a disabled button's glyph, made as the style makes it for an icon of
    // plain pixmaps.
    QStyleOption option(0);
    option.palette = QGuiApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, drawn, &option);
}

QIconEngine *SvgIconEngine::clone() const
{
    // The copy takes the path but starts with an empty cache, so it draws its sizes anew.
    return new SvgIconEngine(m_path);
}

QList<QSize> SvgIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    return {{16, 16}, {24, 24}, {32, 32}, {48, 48}};
}

QImage SvgIconEngine::renderImage(const QString &path, const QSize &size, const QColor &ground,
                                  QImage::Format format)
{
    QImage image(size, format);
    // A new QImage has uninitialised pixels, so the ground is laid before the SVG is drawn over
    // it.
    image.fill(ground);
    QPainter painter(&image);
    artworksource::draw(painter, path, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QPixmap SvgIconEngine::render(const QString &path, const QSize &size)
{
    return QPixmap::fromImage(renderImage(path, size, Qt::transparent, QImage::Format_ARGB32_Premultiplied));
}

QPixmap SvgIconEngine::pixmapAt(const QSize &size)
{
    // One number per size as long as heights stay below 10000: 24 by 32 gives 240032.
    const int key = size.width() * 10000 + size.height();
    auto cached = m_cache.find(key);
    if (cached != m_cache.end())
        return *cached;
    const QPixmap drawn = render(m_path, size);
    m_cache.insert(key, drawn);
    return drawn;
}
