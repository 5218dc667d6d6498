#include "app/forms.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The program ends when the menu closes, not when its last visible window does.
    QApplication::setQuitOnLastWindowClosed(false);
    startForms();
    const int code = QApplication::exec();
    destroyForms();
    return code;
}
