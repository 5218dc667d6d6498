// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class AppHint;
class LabAccess;
class MainMenu;
class ResultsWindow;
class TestWindow;
class GoalWindow;
class TheoryWindow;
class ReferenceTableWindow;
class LabWindow;
class HowToWindow;
class ExplorerWindow;
class ReportWindow;

// The program's windows: single instances made by the one AppWindows that main() holds, alive for
// the whole run, only shown and hidden, and owned by it alone. It wires them to one another and
// hands itself to the menu, the one window that opens the others; no window reaches it otherwise.
// After start() only the menu (and the lab's access) exists until the menu has been painted or has
// had its first input; before create() or start() and after destroy() every one of them is null.
class AppWindows
{
public:
    AppWindows() = default;
    // Destroys what is still made (the program's end).
    ~AppWindows();
    AppWindows(const AppWindows &) = delete;
    AppWindows &operator=(const AppWindows &) = delete;

    // Creates the eight windows, the explorer and the report window in their order, wires them to
    // one another and shows the menu.
    void create();
    // The program's start: puts Qt's own texts into Russian, creates and shows the menu, and the
    // other windows, in their order, right after the menu's first paint (or before the first input
    // reaches it, should that come first).
    void start();
    // Destroys them in the reverse order (the program's end, and between tests).
    void destroy();

    MainMenu *mainMenu() const { return m_mainMenu; }
    ResultsWindow *resultsWindow() const { return m_resultsWindow; }
    TestWindow *testWindow() const { return m_testWindow; }
    GoalWindow *goalWindow() const { return m_goalWindow; }
    TheoryWindow *theoryWindow() const { return m_theoryWindow; }
    ReferenceTableWindow *referenceTableWindow() const { return m_referenceTableWindow; }
    LabWindow *labWindow() const { return m_labWindow; }
    HowToWindow *howToWindow() const { return m_howToWindow; }
    ExplorerWindow *explorerWindow() const { return m_explorerWindow; } // made after the eight
    // The report of the lab work, beside the lab window; made last.
    ReportWindow *reportWindow() const { return m_reportWindow; }
    // Whether the lab work is open; the menu's button follows it.
    LabAccess *labAccess() const { return m_labAccess; }
    // The hint of the widget under the pointer, made with the lab window, which shows it.
    AppHint *appHint() const { return m_appHint; }

private:
    class MenuFirst;

    void createMenu();
    void createOtherWindows();
    void connectWindows();
    void connectReport();
    void openLabAtVariant(double level);

    // Plain pointers: a process that ends without destroy() (the benchmark's probes, which leave
    // their AppWindows undestroyed) leaves them to the system instead of destroying widgets after
    // the application object.
    LabAccess *m_labAccess = nullptr;
    MainMenu *m_mainMenu = nullptr;
    ResultsWindow *m_resultsWindow = nullptr;
    TestWindow *m_testWindow = nullptr;
    GoalWindow *m_goalWindow = nullptr;
    TheoryWindow *m_theoryWindow = nullptr;
    ReferenceTableWindow *m_referenceTableWindow = nullptr;
    AppHint *m_appHint = nullptr;
    LabWindow *m_labWindow = nullptr;
    HowToWindow *m_howToWindow = nullptr;
    ExplorerWindow *m_explorerWindow = nullptr;
    ReportWindow *m_reportWindow = nullptr;
};
