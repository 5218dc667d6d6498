// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// ikmartwork OUTPUT CONTENT NAME...: records each drawing CONTENT/NAME (an SVG) for the program's
// build without Qt Svg, as src/toolkit/artworksource_picture.cpp plays it back: a drawing as
// OUTPUT/NAME with ".pic" for ".svg" (the size of its view box, then a QPicture of it drawn
// there), the title page (pictures/title.svg) as its pixels without the header's lines, one PNG
// for each device pixel ratio a screen may have (pictures/title-125.png for 1.25).
//
// ikmartwork --icon SVG STEM: the program's icon SVG as STEM-<size>.png at the sizes of a
// Windows icon file, for icotool.
#include "toolkit/artworksource.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

namespace
{

bool fail(const QString &message)
{
    std::fprintf(stderr, "ikmartwork: %s\n", qUtf8Printable(message));
    return false;
}

bool record(const QString &source, const QString &target)
{
    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return fail(QStringLiteral("%1 is no drawing Qt Svg reads").arg(source));
    const QSizeF size = renderer.viewBoxF().size();
    QPicture picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    painter.end();
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1").arg(target));
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_4);
    out << size << picture;
    return out.status() == QDataStream::Ok && file.commit()
               ? true
               : fail(QStringLiteral("cannot write %1").arg(target));
}

bool renderTitle(const QString &source, const QString &stem)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(source));
    const QByteArray svg = file.readAll();
    const QSize size = QSvgRenderer(svg).defaultSize();
    for (int ratio : {100, 125, 150, 200}) {
        QImage page = artworksource::titlePage(svg, {}, size, QColor(0xc0, 0xc0, 0xc0), QImage::Format_RGB32,
                                               ratio / 100.0);
        page.setDevicePixelRatio(1);
        const QString target = QStringLiteral("%1-%2.png").arg(stem).arg(ratio);
        if (!page.save(target, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(target));
    }
    return true;
}

bool renderIcon(const QString &source, const QString &stem)
{
    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return fail(QStringLiteral("%1 is no drawing Qt Svg reads").arg(source));
    for (int size : {16, 24, 32, 48, 64, 256}) {
        QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing, true);
        renderer.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        const QString target = QStringLiteral("%1-%2.png").arg(stem).arg(size);
        if (!icon.save(target, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(target));
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts for the title page's letters, and no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--icon"))
        return renderIcon(args[2], args[3]) ? 0 : 1;
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: ikmartwork OUTPUT CONTENT NAME...\n       ikmartwork --icon SVG STEM\n");
        return 2;
    }
    const QDir output(args[1]);
    const QDir content(args[2]);
    for (const QString &name : args.mid(3)) {
        const QString stem = output.filePath(name.left(name.lastIndexOf(QLatin1Char('.'))));
        if (!QDir().mkpath(QFileInfo(stem).path()))
            return fail(QStringLiteral("cannot make the folder of %1").arg(stem)), 1;
        const bool done = name == QLatin1String("pictures/title.svg")
                              ? renderTitle(content.filePath(name), stem)
                              : record(content.filePath(name), stem + QStringLiteral(".pic"));
        if (!done)
            return 1;
    }
    return 0;
}
