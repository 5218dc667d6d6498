// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

// The program's windows: single instances created at start-up, alive for the whole run, only
// shown and hidden, and owned here alone. Whoever needs one asks for it by what it is. After
// startWindows() only the menu (and the lab's access) exists until the menu has been painted or has
// had its first input; before createWindows() and after destroyWindows() every one of them is null.
namespace windows
{

MainMenu *mainMenu();
ResultsWindow *resultsWindow();
TestWindow *testWindow();
GoalWindow *goalWindow();
TheoryWindow *theoryWindow();
ReferenceTableWindow *referenceTableWindow();
LabWindow *labWindow();
HowToWindow *howToWindow();
ExplorerWindow *explorerWindow(); // the quantisation explorer, made after the eight
ReportWindow *reportWindow();     // the report of the lab work, beside the lab window, made last
// Whether the lab work is open; the menu's button follows it.
LabAccess *labAccess();

} // namespace windows

// Creates the eight windows, the explorer and the report window in their order, wires them to one another and
// shows the menu.
void createWindows();
// The program's start: puts Qt's own texts into Russian, creates and shows the menu, and the other
// windows, in their order, right after the menu's first paint (or before the first input reaches
// it, should that come first).
void startWindows();
// Destroys them in the reverse order (the program's end, and between tests).
void destroyWindows();
