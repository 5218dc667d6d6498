// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

// A drawing surface on which integer coordinates land on exactly the pixels they name, so that the
// plots, the scheme and the hints laid out pixel by pixel keep their shape:
//  - rectangle and ellipse take a bounding box whose right and bottom edges are excluded (a box from
//    x = 0 to 10 is ten pixels wide, and boxes that meet share no pixel); they are outlined with the
//    pen and filled with the brush;
//  - a line includes its start point and excludes its end point (so polylines do not double pixels);
//  - textOut writes at the text cell's top left, on the brush colour unless the brush is clear;
//  - floodFill in surface mode repaints the 4-connected area of one colour with the brush;
//  - nothing is antialiased.
// Every drawing call is kept as a step (since the last clear), and a bitmap is the steps replayed at a
// number of device pixels per pixel: the canvas's own bitmap (always RGB32), which every reading (pixel,
// image) is of, at one; a screen with more (render()) gets the same drawing finer: the same lines, fills
// and text in the same places, only with more device pixels in each. Replaying is carried on from the
// steps a bitmap already holds, and the canvas's own is brought up to date when it is read, so it is
// made at its first reading.
class QPainter;

class Canvas
{
public:
    struct Pen {
        QColor color = Qt::black;
        int width = 1;
        bool clear = false; // no outline
    };
    struct Brush {
        QColor color = Qt::white;
        bool clear = false; // no fill, transparent text background
    };
    // A picture that can draw itself at a device pixel ratio (an SVG, a figure drawn by code).
    using PictureSource = std::function<QImage(qreal devicePixelRatio)>;

    Canvas() = default;
    Canvas(int width, int height, QColor fill = Qt::white);

    Pen pen;
    Brush brush;
    QFont font;
    QColor fontColor = Qt::black;

    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }
    const QImage &image() const { return bitmap(); }

    // A blank bitmap of the given size (or the present one) in the given colour.
    void clear(QColor fill = Qt::white);
    void resize(int width, int height, QColor fill = Qt::white);

    QPoint penPos() const { return m_penPos; }
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void line(int x1, int y1, int x2, int y2);
    void polyline(const QVector<QPoint> &points);

    void rectangle(int x1, int y1, int x2, int y2);
    void fillRect(int x1, int y1, int x2, int y2); // brush only, right and bottom excluded
    void ellipse(int x1, int y1, int x2, int y2);
    void polygon(const QVector<QPoint> &points);

    void textOut(int x, int y, const QString &text);
    QSize textExtent(const QString &text) const;

    // Surface mode: every pixel 4-connected to (x, y) that has the colour `surface` gets the brush.
    void floodFill(int x, int y, QColor surface);

    QColor pixel(int x, int y) const;
    void setPixel(int x, int y, QColor color);

    // Replaces the bitmap with a picture of its own size. With a source, a finer rendering draws
    // the picture afresh at its ratio; without one, it enlarges `image`.
    void setPicture(const QImage &image, PictureSource source = {});

    // The drawing at `devicePixelRatio` device pixels per pixel, carried on in `target` from the
    // steps it already holds, so that a picture control redraws only what is new.
    struct Rendering {
        QImage image;
        quint64 generation = 0;
        std::size_t steps = 0;
    };
    void render(Rendering &target, qreal devicePixelRatio) const;

    // The drawing on any painter (a page of a document), in the canvas's own pixels from (0, 0):
    // lines, fills and text drawn as vectors, as the finer renderings draw them. A drawing with a
    // flood fill, which has no outline to draw, is put down as its rendering at `rasterRatio`.
    void paint(QPainter &painter, qreal rasterRatio = 4) const;

private:
    struct Step;
    void record(Step step);
    void restart(QColor fill);
    void plotLine(int x1, int y1, int x2, int y2); // pen, end point excluded
    // A rendering starts over when the canvas was cleared, its size or ratio changed, or steps it
    // had drawn were forgotten.
    void restartRendering(Rendering &target, qreal devicePixelRatio) const;
    // The one drawing of each step, at any ratio: most steps through a painter, those that read or
    // write the image's pixels themselves on the image, with no painter open on it.
    static bool paintsWithPainter(const Step &step, qreal devicePixelRatio);
    void replay(QPainter &painter, const Step &step, qreal devicePixelRatio) const;
    static void replayOnPixels(QImage &image, const Step &step, qreal devicePixelRatio);
    const QImage &bitmap() const; // the steps replayed at one device pixel per pixel
    mutable Rendering m_bitmap;
    QSize m_size;
    QPoint m_penPos;
    QColor m_ground = Qt::white;
    std::vector<std::shared_ptr<const Step>> m_steps;
    quint64 m_generation = 1;
};
