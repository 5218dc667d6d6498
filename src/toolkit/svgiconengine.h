// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPixmap>
#include <QString>

// An icon drawn from its SVG at whatever size a title bar, a task bar or a button asks for, when it
// asks: hidden windows cost nothing at start-up. Each size is drawn once; a screen with more
// device pixels per pixel asks for as many more, so the icon is drawn for it, not enlarged.
// Not Qt's SVG icon engine: same pixels, but it names no sizes, so X11 gets 16/32/64/128 px window icons.
class SvgIconEngine : public QIconEngine
{
public:
    explicit SvgIconEngine(QString path) : m_path(std::move(path)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;

    // The SVG drawn at the given size on a transparent ground.
    static QPixmap render(const QString &path, const QSize &size);
    // The SVG drawn at the given size over a ground of one colour.
    static QImage renderImage(const QString &path, const QSize &size, const QColor &ground,
                              QImage::Format format);

private:
    QPixmap pixmapAt(const QSize &size);

    QString m_path;
    QHash<int, QPixmap> m_cache;
};
