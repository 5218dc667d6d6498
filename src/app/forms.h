#pragma once

// The program's eight windows: single instances created at start-up in this order, alive for the
// whole run, only shown and hidden. Every window reaches the others through these pointers (after
// startForms(), once the menu has been painted or has had its first input).
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm_O_IKM;
class TFormTab;
class TFormLB;
class TFormKakPolz;
class TFormExplorer;

extern TForm1 *Form1;
extern TForm2 *Form2;
extern TForm3 *Form3;
extern TForm4 *Form4;
extern TForm_O_IKM *Form_O_IKM;
extern TFormTab *FormTab;
extern TFormLB *FormLB;
extern TFormKakPolz *FormKakPolz;
extern TFormExplorer *FormExplorer; // the quantisation explorer, made after the eight

// Creates the eight windows in their order and shows the menu.
void createForms();
// The program's start: puts Qt's own texts into Russian, creates and shows the menu, and the other
// windows, in their order, right after the menu's first paint (or before the first input reaches
// it, should that come first).
void startForms();
// Wires the windows to one another: navigation, the unlocking of the lab work by the test, the
// results window fed by the test, the table beside the lab work. createForms() calls it.
void connectForms();
// Destroys them (the program's end, and between tests).
void destroyForms();
