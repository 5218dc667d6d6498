#pragma once

class LabAccess;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm_O_IKM;
class TFormTab;
class TFormLB;
class TFormKakPolz;
class TFormExplorer;

// The program's windows: single instances created at start-up, alive for the whole run, only
// shown and hidden, and owned here alone. Whoever needs one asks for it by what it is. After
// startForms() only the menu (and the lab's access) exists until the menu has been painted or has
// had its first input; before createForms() and after destroyForms() every one of them is null.
namespace windows
{

TForm1 *mainMenu();
TForm2 *resultsWindow();
TForm3 *testWindow();
TForm4 *goalWindow();
TForm_O_IKM *theoryWindow();
TFormTab *referenceTableWindow();
TFormLB *labWindow();
TFormKakPolz *howToWindow();
TFormExplorer *explorerWindow(); // the quantisation explorer, made after the eight
// Whether the lab work is open; the menu's button follows it.
LabAccess *labAccess();

} // namespace windows

// Creates the eight windows and the explorer in their order, wires them to one another and shows
// the menu.
void createForms();
// The program's start: puts Qt's own texts into Russian, creates and shows the menu, and the other
// windows, in their order, right after the menu's first paint (or before the first input reaches
// it, should that come first).
void startForms();
// Destroys them in the reverse order (the program's end, and between tests).
void destroyForms();
