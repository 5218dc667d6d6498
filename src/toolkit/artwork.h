#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

// The program's pictures, icons and glyphs, each at the size its window shows it.
namespace artwork
{

QImage titlePicture(); // the menu's title page, 337 x 409, light grey frame
// The title page with the given header; an empty text keeps the neutral line in its place.
QImage titlePictureFor(const QString &institution, const QString &department);
QIcon handIcon();              // a hand holding a pointer
QIcon booksIcon();             // a stack of two purple books
QIcon crossIcon(int bright);   // four dark red arrows; bright: 0 up, 1 right, 2 down, 3 left, other: none
QImage crossImage(int bright); // the same icon as a 32 x 32 picture, as the how-to window stores it
QPixmap rightArrowGlyph();     // green right arrow, 22 x 22
QPixmap returnArrowGlyph();    // green return arrow, 20 x 20
QPixmap retryGlyph();          // stock-style retry
QPixmap abortGlyph();          // stock-style abort

} // namespace artwork
