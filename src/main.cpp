// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windows.h"

#include <QApplication>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // A DLL that is not in the program's or the system's folders would otherwise be looked for in
    // the working directory, a class folder that students write.
    SetDllDirectoryW(L"");
#endif
    QApplication app(argc, argv);
    // The program ends when the menu closes, not when its last visible window does.
    QApplication::setQuitOnLastWindowClosed(false);
    // Made once, here, and destroyed before the application object.
    AppWindows windows;
    windows.start();
    return QApplication::exec();
}
