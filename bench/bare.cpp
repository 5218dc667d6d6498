// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// ikmbare: the bare Qt Widgets window the benchmarks hold the program against. Linked with Qt
// Widgets only and built with the program's flags; the same size as the program's windows.
//
// Two variants show what Qt itself costs beyond the empty window on the same machine, the floor
// under the program's own figures:
//   ikmbare --text    the window with one line of text in a label (the first text drawn pays for
//                     the font database, the font engine and shaping);
//   ikmbare --moving  a label moved 5 px at every tick of the program's animation period, as a
//                     signal's value travels along a wire; prints the wall time in seconds and the
//                     CPU milliseconds per second of wall time over 600 ticks, and quits.
#include "cputime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace
{

constexpr int kTickMs = 16; // the program's animation period
constexpr int kTicks = 600;

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(576, 416);
    QLabel *label = nullptr;
    if (arguments.contains(QLatin1String("--text")) || arguments.contains(QLatin1String("--moving"))) {
        label = new QLabel(QStringLiteral("Кодер ИКМ-30"), &window);
        label->move(10, 100);
    }
    window.show();
    if (!arguments.contains(QLatin1String("--moving")))
        return QApplication::exec();

    QTimer timer;
    QElapsedTimer wall;
    double cpu0 = 0;
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (ticks == 0) {
            cpu0 = cputime::totalMs();
            wall.start();
        }
        label->move(label->x() >= 500 ? 10 : label->x() + 5, label->y());
        if (++ticks > kTicks) {
            const double ms = static_cast<double>(wall.nsecsElapsed()) / 1e6;
            std::printf("%.1f %.1f\n", ms / 1000.0, (cputime::totalMs() - cpu0) / ms * 1000.0);
            QApplication::quit();
        }
    });
    // Started once the window has settled, so the window's own first showing is not counted.
    QTimer::singleShot(500, &timer, [&timer] { timer.start(kTickMs); });
    return QApplication::exec();
}
