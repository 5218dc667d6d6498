// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's windows for a test (or a benchmark) that drives them as the student does: one AppWindows,
// made by createWindows() (or startWindows()) in a test's init and gone after destroyWindows(), and the
// windows asked of it by what they are. The program itself holds its AppWindows in main(); this
// holder is the test executable's stand-in for main.

#include "app/mainmenu.h"
#include "app/windows.h"
#include "toolkit/clicklabel.h"

#include <QPushButton>

#include <utility>

namespace testwindows
{
// A plain pointer: a process that ends without destroyWindows() (the benchmark's probes) leaves the
// windows to the system instead of destroying widgets after the application object.
inline AppWindows *&held()
{
    static AppWindows *windows = nullptr;
    return windows;
}
inline AppWindows &current()
{
    if (!held())
        held() = new AppWindows;
    return *held();
}
} // namespace testwindows

inline void createWindows()
{
    testwindows::current().create();
}
inline void startWindows()
{
    testwindows::current().start();
}
inline void destroyWindows()
{
    delete std::exchange(testwindows::held(), nullptr);
}

namespace windows
{
inline MainMenu *mainMenu()
{
    return testwindows::current().mainMenu();
}
inline ResultsWindow *resultsWindow()
{
    return testwindows::current().resultsWindow();
}
inline TestWindow *testWindow()
{
    return testwindows::current().testWindow();
}
inline GoalWindow *goalWindow()
{
    return testwindows::current().goalWindow();
}
inline TheoryWindow *theoryWindow()
{
    return testwindows::current().theoryWindow();
}
inline ReferenceTableWindow *referenceTableWindow()
{
    return testwindows::current().referenceTableWindow();
}
inline LabWindow *labWindow()
{
    return testwindows::current().labWindow();
}
inline HowToWindow *howToWindow()
{
    return testwindows::current().howToWindow();
}
inline ExplorerWindow *explorerWindow()
{
    return testwindows::current().explorerWindow();
}
inline ReportWindow *reportWindow()
{
    return testwindows::current().reportWindow();
}
inline LabAccess *labAccess()
{
    return testwindows::current().labAccess();
}
inline AppHint *appHint()
{
    return testwindows::current().appHint();
}
// A button of the menu, found by its objectName ("Button1".."Button9").
inline QPushButton *menuButton(const char *objectName)
{
    return mainMenu()->findChild<QPushButton *>(QLatin1String(objectName));
}
// The teacher's double click on the menu's registered sign ("Label1"), as the label tells it.
inline void doubleClickLabToggle()
{
    emit mainMenu()->findChild<ClickLabel *>(QStringLiteral("Label1"))->doubleClicked();
}
} // namespace windows
