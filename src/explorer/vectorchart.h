#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// The chart saved as a vector drawing, the one place the platforms differ in it: SVG on Linux
// (Qt Svg's generator), PDF on Windows, whose Qt built here has no Qt Svg while Qt Gui alone
// writes PDF. Both keep every line and letter as drawn, to any scale.
namespace vectorchart
{

QString suffix(); // of the file, lower case without the dot: "svg"
QString kind();   // as the window names it: "SVG"
// `view` as drawn now, in the file format of suffix(), with `title` as the document's title.
QByteArray render(QWidget &view, const QString &title);

} // namespace vectorchart
