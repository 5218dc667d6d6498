// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/artwork.h"

#include "base/labsettings.h"
#include "toolkit/artworksource.h"
#include "toolkit/palette.h"
#include "toolkit/svgiconengine.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygon>
#include <QSaveFile>
#include <QTransform>
#include <QtMath>

namespace artwork
{

namespace
{

QIcon svgIcon(const QString &path)
{
    return QIcon(new SvgIconEngine(path));
}

} // namespace

// The four-arrow cross, drawn on the pixel grid like a 16-colour icon: four
// arrows round a common centre, outlined in black, one of them lit.
QImage crossImage(int bright, qreal ratio)
{
    const QColor &dark = colours::kMaroon;
    const QColor &lit = colours::kRed;
    QImage image(qCeil(32 * ratio), qCeil(32 * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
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

namespace
{

// Words of text in lines no wider than width; a word wider than that stands alone.
QStringList wrapped(const QString &text, const QFontMetricsF &metrics, qreal width)
{
    QStringList lines;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + QLatin1Char(' ') + word) <= width)
            lines.last() += QLatin1Char(' ') + word;
        else
            lines << word;
    }
    return lines;
}

struct HeaderBlock {
    QStringList lines;
    qreal size = 0;
};

// The largest size from `largest` down to `smallest` pixels at which text takes at most maxLines
// lines of the header's width. A text that does not fit even at the smallest size keeps its first
// maxLines lines there, each cut to the width, the last one ending in an ellipsis: the header never
// runs over the frame, however long the department's names.
HeaderBlock fitHeader(const QString &text, bool bold, bool italic, qreal largest, qreal smallest,
                      int maxLines)
{
    constexpr qreal kWidth = 284; // inside the gold frame, with a margin
    HeaderBlock block;
    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(bold);
    font.setItalic(italic);
    for (qreal size = largest; size >= smallest; size -= 0.5) {
        font.setPixelSize(qRound(size));
        block = {wrapped(text, QFontMetricsF(font), kWidth), size};
        bool fits = block.lines.size() <= maxLines;
        for (const QString &line : std::as_const(block.lines))
            fits = fits && QFontMetricsF(font).horizontalAdvance(line) <= kWidth;
        if (fits)
            return block;
    }
    const QFontMetricsF metrics(font);
    const bool cutShort = block.lines.size() > maxLines;
    block.lines = block.lines.mid(0, maxLines);
    for (QString &line : block.lines)
        line = metrics.elidedText(line, Qt::ElideRight, kWidth);
    if (cutShort && !block.lines.isEmpty()) {
        // The last line shown says that more was written: it loses words until the ellipsis fits.
        QString &last = block.lines.last();
        const QString ellipsis(QChar(0x2026));
        if (!last.endsWith(ellipsis)) {
            while (!last.isEmpty() && metrics.horizontalAdvance(last + ellipsis) > kWidth)
                last.chop(last.contains(QLatin1Char(' ')) ? last.size() - last.lastIndexOf(QLatin1Char(' '))
                                                          : 1);
            last = last.trimmed() + ellipsis;
        }
    }
    return block;
}

QList<artworksource::HeaderLine> titleHeader(const QString &institution, const QString &department)
{
    const HeaderBlock top = fitHeader(institution, true, false, 14, 9, 3);
    const HeaderBlock bottom = fitHeader(department, false, true, 12, 8, 2);
    const qreal topPitch = top.size * 1.1;
    const qreal bottomPitch = bottom.size * 1.2;
    const qreal gap = top.lines.isEmpty() || bottom.lines.isEmpty() ? 0 : 4;
    const qreal height = top.lines.size() * topPitch + gap + bottom.lines.size() * bottomPitch;
    // The band between the frame's top (y 22) and the gold rule (y 95), the block in its middle;
    // a baseline sits about 0.8 of the size below the top of its line.
    qreal y = 22 + (73 - height) / 2;
    QList<artworksource::HeaderLine> header;
    for (const QString &line : top.lines) {
        header.append({line, y + top.size * 0.8, top.size, true, false});
        y += topPitch;
    }
    y += gap;
    for (const QString &line : bottom.lines) {
        header.append({line, y + bottom.size * 0.8, bottom.size, false, true});
        y += bottomPitch;
    }
    return header;
}

// Until the department names itself, the header names the course the lab work belongs to.
const QString kNeutralTitleInstitution = QStringLiteral("УЧЕБНЫЙ КУРС");
const QString kNeutralTitleDepartment = QStringLiteral("«Многоканальные системы передачи»");

constexpr QSize kTitleSize(337, 409);
// Changes whenever fitHeader() lays out a header differently, so that no page kept by an earlier
// version is shown.
constexpr char kHeaderLayout[] = "header: at most 3 + 2 lines, then an ellipsis";

QByteArray titleSource()
{
    QFile file(QStringLiteral(":/content/pictures/title.svg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The page from the file's drawing `source`, with the header filled in.
QImage titleFrom(const QByteArray &source, const QString &institution, const QString &department, qreal ratio)
{
    // The page's frame is silver, and the menu paints the picture transparently by the colour of
    // its bottom-left pixel, so the frame vanishes on the window.
    return artworksource::titlePage(
        source,
        titleHeader(institution.isEmpty() ? kNeutralTitleInstitution : institution,
                    department.isEmpty() ? kNeutralTitleDepartment : department),
        kTitleSize, colours::kSilver, QImage::Format_RGB32, ratio);
}

} // namespace

QImage titlePictureFor(const QString &institution, const QString &department, qreal ratio)
{
    return titleFrom(titleSource(), institution, department, ratio);
}

QImage storedTitlePicture(const QString &folder)
{
    const LabSettings &settings = labsettings::current();
    const QByteArray source = titleSource();
    if (folder.isEmpty())
        return titleFrom(source, settings.titleInstitution, settings.titleDepartment, 1);
    // Named by everything the page is made from: the drawing, the names, the way the header is
    // laid out and the renderer. A page kept before a header too long for the frame was cut to it
    // would otherwise still show its header running over the frame.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(source);
    hash.addData(QByteArrayView(kHeaderLayout));
    for (const QString &part : {settings.titleInstitution, settings.titleDepartment})
        hash.addData(QByteArray::number(part.size()) + ':' + part.toUtf8());
    hash.addData(QByteArrayView(qVersion()));
    const QString name = QStringLiteral("title-%1.rgb32").arg(QString::fromLatin1(hash.result().toHex()));
    const QDir dir(folder);
    // The page's bare pixels (RGB32 rows need no padding): reading them is one copy, where a PNG
    // would first have the image reader look through every image format plugin, then decode.
    const qint64 bytes = qint64(kTitleSize.width()) * kTitleSize.height() * 4;
    QFile file(dir.filePath(name));
    if (file.open(QIODevice::ReadOnly) && file.size() == bytes) {
        QImage kept(kTitleSize, QImage::Format_RGB32);
        if (file.read(reinterpret_cast<char *>(kept.bits()), bytes) == bytes)
            return kept;
    }
    // Closed before the new page takes its name: Windows renames nothing over an open file.
    file.close();
    const QImage rendered = titleFrom(source, settings.titleInstitution, settings.titleDepartment, 1);
    QSaveFile saved(file.fileName());
    if (QDir().mkpath(folder) && saved.open(QIODevice::WriteOnly) &&
        saved.write(reinterpret_cast<const char *>(rendered.constBits()), bytes) == bytes && saved.commit()) {
        // Pages kept for other names or an earlier drawing are not shown again.
        for (const QString &old : dir.entryList({QStringLiteral("title-*")}, QDir::Files))
            if (old != name)
                QFile::remove(dir.filePath(old));
    }
    return rendered;
}

QString titleInstitution()
{
    const QString &own = labsettings::current().titleInstitution;
    return own.isEmpty() ? kNeutralTitleInstitution : own;
}

QString titleDepartment()
{
    const QString &own = labsettings::current().titleDepartment;
    return own.isEmpty() ? kNeutralTitleDepartment : own;
}

QImage titlePicture(qreal ratio)
{
    const LabSettings &settings = labsettings::current();
    return titlePictureFor(settings.titleInstitution, settings.titleDepartment, ratio);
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
    // Drawn again at twice the size for a finer screen's title bar, rather than enlarged.
    QImage fine = crossImage(bright, 2);
    fine.setDevicePixelRatio(1);
    icon.addPixmap(QPixmap::fromImage(fine));
    return icon;
}

QIcon rightArrowGlyph()
{
    return svgIcon(QStringLiteral(":/content/glyphs/arrow-right.svg"));
}

QIcon returnArrowGlyph()
{
    return svgIcon(QStringLiteral(":/content/glyphs/arrow-return.svg"));
}

QIcon retryGlyph()
{
    return svgIcon(QStringLiteral(":/content/glyphs/retry.svg"));
}

QIcon abortGlyph()
{
    return svgIcon(QStringLiteral(":/content/glyphs/abort.svg"));
}

} // namespace artwork
