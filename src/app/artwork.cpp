/*
 * Gives title and theory pictures as plain grey images, and icons and glyphs as null objects that
 * paint nothing, whatever number is passed.
 */
#include "app/artwork.h"

namespace artwork {
namespace {
QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // QImage allocates its pixels uninitialised, so without this fill they would be garbage.
    image.fill(QColor(192, 192, 192));
    return image;
}
} // namespace

QImage titlePicture() { return blank(337, 409); }
QImage theoryPicture(int) { return blank(16, 16); }
QIcon handIcon() { return {}; }
QIcon booksIcon() { return {}; }
QIcon crossIcon(int) { return {}; }
QPixmap rightArrowGlyph() { return {}; }
QPixmap returnArrowGlyph() { return {}; }
QPixmap retryGlyph() { return {}; }
QPixmap abortGlyph() { return {}; }

} // namespace artwork
