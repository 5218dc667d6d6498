// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/artworksource.h"

#include <QDataStream>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPicture>
#include <QtMath>

namespace artworksource
{

namespace
{

// A drawing as tools/ikmartwork recorded it: the size of its view box, then what it drew there.
struct Recorded {
    QSizeF size;
    QPicture picture;
};

// ":/content/icons/books.svg" is kept as ":/artwork/icons/books.pic".
QString recordedPath(const QString &path, const QString &suffix)
{
    // The suffix replaces the extension and can add to the name: "title.svg" with "-125.png"
    // becomes ":/artwork/pictures/title-125.png".
    QString name = path;
    name.replace(QStringLiteral(":/content/"), QStringLiteral(":/artwork/"));
    return name.left(name.lastIndexOf(QLatin1Char('.'))) + suffix;
}

// Reads a drawing from the resources at its first use and keeps it until the program ends. A
// failed read is kept too, as an entry of empty size, so it is not tried again. The reference
// points into the hash, where a later insertion may move the entries: finish with it before asking
// for another path.
const Recorded &recorded(const QString &path)
{
    static QHash<QString, Recorded> kept;
    auto found = kept.find(path);
    if (found != kept.end())
        return *found;
    Recorded drawing;
    QFile file(recordedPath(path, QStringLiteral(".pic")));
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        in.setVersion(QDataStream::Qt_6_4);
        in >> drawing.size >> drawing.picture;
        // A stream that breaks off may already have filled the size; resetting both makes draw()
        // skip the drawing.
        if (in.status() != QDataStream::Ok)
            drawing = Recorded();
    }
    return *kept.insert(path, drawing);
}

// The ratios the title page was rendered at, as its files are named (title-125.png for 1.25).
constexpr int kTitleRatios[] = {100, 125, 150, 200};

} // namespace

void draw(QPainter &painter, const QString &path, const QRectF &target)
{
    const Recorded &drawing = recorded(path);
    // Covers a drawing that could not be read, and keeps the divisions below from dividing by
    // zero.
    if (drawing.size.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(target.topLeft());
    // Each axis has its own scale, so a target of other proportions than the view box stretches
    // the drawing.
    painter.scale(target.width() / drawing.size.width(), target.height() / drawing.size.height());
    painter.drawPicture(0, 0, drawing.picture);
    painter.restore();
}

QImage titlePage(const QByteArray &, const QList<HeaderLine> &header, const QSize &size, const QColor &ground,
                 QImage::Format format, qreal ratio)
{
    // The page rendered at this ratio, or at the next finer one and brought down to it.
    int rendered = kTitleRatios[std::size(kTitleRatios) - 1];
    for (int r : kTitleRatios) {
        // Ratio 1.3 gives 130 and takes the 150 page; ratio 3 finds none and keeps 200, which is
        // then enlarged.
        if (r >= qRound(ratio * 100)) {
            rendered = r;
            break;
        }
    }
    const QSize pixels(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
    QImage page(recordedPath(QStringLiteral(":/content/pictures/title.svg"),
                             QStringLiteral("-%1.png").arg(rendered)));
    QImage image(pixels, format);
    image.fill(ground);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Without a page the header lines are still drawn, on the bare ground.
    if (!page.isNull()) {
        page.setDevicePixelRatio(1);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), page);
    }
    for (const HeaderLine &line : header) {
        QFont font(QStringLiteral("Liberation Serif"));
        font.setStyleHint(QFont::Serif);
        font.setPixelSize(qRound(line.size));
        font.setBold(line.bold);
        font.setItalic(line.italic);
        painter.setFont(font);
        painter.setPen(line.bold ? QColor(0xdf, 0xe7, 0xf5) : QColor(0xb8, 0xc7, 0xe3));
        const qreal width = QFontMetricsF(font).horizontalAdvance(line.text);
        painter.drawText(QPointF(168.5 - width / 2, qRound(line.y * 10) / 10.0), line.text);
    }
    return image;
}

} // namespace artworksource
