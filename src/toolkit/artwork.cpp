#include "toolkit/artwork.h"

#include "toolkit/palette.h"
#include "toolkit/svgiconengine.h"

#include <QPainter>
#include <QPolygon>
#include <QTransform>

namespace artwork
{

namespace
{

QPixmap svgPixmap(const QString &path, const QSize &size)
{
    return SvgIconEngine::render(path, size);
}

QIcon svgIcon(const QString &path)
{
    return QIcon(new SvgIconEngine(path));
}

} // namespace

// The four-arrow cross, drawn on the pixel grid like a 16-colour icon: four
// arrows round a common centre, outlined in black, one of them lit.
QImage crossImage(int bright)
{
    const QColor &dark = colours::kMaroon;
    const QColor &lit = colours::kRed;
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
    // The page's frame is silver, and the menu paints the picture transparently by the colour of
    // its bottom-left pixel, so the frame vanishes on the window.
    return SvgIconEngine::renderImage(QStringLiteral(":/content/pictures/title.svg"), QSize(337, 409),
                                      colours::kSilver, QImage::Format_RGB32);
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
