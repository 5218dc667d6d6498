// ikmbare: the bare Qt Widgets window the benchmarks hold the program against. Linked with Qt
// Widgets only and built with the program's flags; the same size as the program's windows.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(576, 416);
    window.show();
    return QApplication::exec();
}
