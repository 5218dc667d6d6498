// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

// The program's pictures, icons and glyphs, each at the size its window shows it.
namespace artwork
{

// The menu's title page, 337 x 409, light grey frame; with `ratio` device pixels to each of its pixels.
QImage titlePicture(qreal ratio = 1);
// The title page with the given header; an empty text keeps the neutral line in its place.
QImage titlePictureFor(const QString &institution, const QString &department, qreal ratio = 1);
// titlePicture() as kept in `folder` by an earlier start: rendering the page is most of what the
// menu's first showing waits for. Rendered and kept there when missing or unreadable.
QImage storedTitlePicture(const QString &folder);
// The title page's header as it names the department: the settings' names, or the neutral lines
// where they are not set. The lab's report heads its title page with the same.
QString titleInstitution();
QString titleDepartment();
QIcon handIcon();            // a hand holding a pointer
QIcon booksIcon();           // a stack of two purple books
QIcon crossIcon(int bright); // four dark red arrows; bright: 0 up, 1 right, 2 down, 3 left, other: none
// The same icon as a 32 x 32 picture, as the how-to window stores it; `ratio` device pixels to each.
QImage crossImage(int bright, qreal ratio = 1);
// The buttons' glyphs, drawn at the size and device pixel ratio the button asks for.
QIcon rightArrowGlyph();  // green right arrow, 22 x 22
QIcon returnArrowGlyph(); // green return arrow, 20 x 20
QIcon retryGlyph();       // stock-style retry, 18 x 18
QIcon abortGlyph();       // stock-style abort, 18 x 18

} // namespace artwork
