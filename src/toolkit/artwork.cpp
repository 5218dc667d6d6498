#include "toolkit/artwork.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPolygon>
#include <QSvgRenderer>
#include <QTransform>

namespace artwork
{

namespace
{

// The title page's frame. Its bottom-left pixel has this colour, and the menu
// paints the picture transparently by it, so the frame vanishes on the window.
const QColor kFrameGrey(192, 192, 192);

QImage renderSvg(const QString &path, const QSize &size, const QColor &background, QImage::Format format)
{
    QImage image(size, format);
    image.fill(background);
    QSvgRenderer renderer(path);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QPixmap svgPixmap(const QString &path, const QSize &size)
{
    return QPixmap::fromImage(renderSvg(path, size, Qt::transparent, QImage::Format_ARGB32_Premultiplied));
}

// A window icon drawn from its SVG at whatever size a title bar or task bar asks for, when it
// asks: hidden windows cost nothing at start-up.
class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString path) : m_path(std::move(path)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        painter->drawPixmap(rect, pixmapAt(rect.size()));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override { return pixmapAt(size); }
    QIconEngine *clone() const override { return new SvgIconEngine(m_path); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}};
    }

private:
    QPixmap pixmapAt(const QSize &size)
    {
        auto cached = m_cache.find(size.width() * 10000 + size.height());
        if (cached != m_cache.end())
            return *cached;
        const QPixmap drawn = svgPixmap(m_path, size);
        m_cache.insert(size.width() * 10000 + size.height(), drawn);
        return drawn;
    }
    QString m_path;
    QHash<int, QPixmap> m_cache;
};

QIcon svgIcon(const QString &path)
{
    return QIcon(new SvgIconEngine(path));
}

} // namespace

// The four-arrow cross, drawn on the pixel grid like a 16-colour icon: four
// arrows round a common centre, outlined in black, one of them lit.
QImage crossImage(int bright)
{
    const QColor dark(128, 0, 0);
    const QColor lit(255, 0, 0);
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));

    // The upward arrow from the corner of the centre square round its head back
    // to the other corner; the other three are the same turned by quarter turns
    // about (16, 16), which maps the pixel grid onto itself.
    const QPolygon up{{14, 14}, {14, 8}, {10, 8}, {16, 1}, {22, 8}, {18, 8}, {18, 14}};
    QPolygon cross;
    QPolygon arrows[4];
    for (int k = 0; k < 4; ++k) {
        QTransform turn;
        turn.translate(16, 16).rotate(90 * k).translate(-16, -16);
        arrows[k] = turn.map(up);
        cross += arrows[k];
    }
    p.setBrush(dark);
    p.drawPolygon(cross);
    if (bright >= 0 && bright < 4) {
        p.setBrush(lit);
        p.drawPolygon(arrows[bright]);
    }
    return image;
}

QImage titlePicture()
{
    return renderSvg(QStringLiteral(":/content/pictures/title.svg"), QSize(337, 409), kFrameGrey,
                     QImage::Format_RGB32);
}

QIcon handIcon()
{
    return svgIcon(QStringLiteral(":/content/icons/hand-pointer.svg"));
}

QIcon booksIcon()
{
    return svgIcon(QStringLiteral(":/content/icons/books.svg"));
}

QIcon crossIcon(int bright)
{
    const QImage big = crossImage(bright);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(big));
    icon.addPixmap(QPixmap::fromImage(big.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    return icon;
}

QPixmap rightArrowGlyph()
{
    return svgPixmap(QStringLiteral(":/content/glyphs/arrow-right.svg"), QSize(22, 22));
}

QPixmap returnArrowGlyph()
{
    return svgPixmap(QStringLiteral(":/content/glyphs/arrow-return.svg"), QSize(20, 20));
}

QPixmap retryGlyph()
{
    return svgPixmap(QStringLiteral(":/content/glyphs/retry.svg"), QSize(18, 18));
}

QPixmap abortGlyph()
{
    return svgPixmap(QStringLiteral(":/content/glyphs/abort.svg"), QSize(18, 18));
}

} // namespace artwork
