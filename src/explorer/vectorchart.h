// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// The chart saved as a vector drawing, the one place the builds differ in it: SVG with Qt Svg's
// generator (Linux), PDF without Qt Svg (the Qt for Windows built here has none, and Qt Gui alone
// writes PDF). Both keep every line and letter as drawn, to any scale.
namespace vectorchart
{

QString suffix(); // of the file, lower case without the dot: "svg"
QString kind();   // as the window names it: "SVG"
// `view` as drawn now, in the file format of suffix(), with `title` as the document's title.
QByteArray render(QWidget &view, const QString &title);

} // namespace vectorchart
