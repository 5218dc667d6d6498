// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/teacherpassword.h"
#include "toolkit/form.h"

#include <QImage>
#include <future>

class AppWindows;
class ClickLabel;
class PictureBox;
class QPushButton;

// The main menu, the window the program opens with and whose closing ends it.
//
// The student reads the title page and picks a button. Each of "&Как пользоваться программой",
// "&Цель работы", "&Общие сведения об ИКМ-30", "&Тестирование", "&Выполнение работы",
// "&Результат тестирования" and "&Исследование квантования" asks the AppWindows it was handed for
// its window and opens it in the menu's place through navigation::openFromMenu; the window's own
// return button comes back through navigation::returnToMenu, which AppWindows wires. "&Выполнение
// работы" follows LabAccess: AppWindows connects a graded test to it, and setLabEnabled() to the
// button. "Об &авторах" shows the about box; "В&ыход" closes the menu, and onClosing() ends the
// program. A double click on the registered sign is the teacher's toggle: teacherbox asks for the
// password when a key is set, then LabAccess is flipped, and locking asks the test window to stand
// ready for the next student (testResetRequested). The explorer's "code this level" comes through
// openLabAtLevel(), which offers the level to the lab window when the lab work is open.
class MainMenu : public Form
{
    Q_OBJECT
public:
    // The name tools and tests find the window by.
    static constexpr char kObjectName[] = "Form1";

    explicit MainMenu(const AppWindows &windows, QWidget *parent = nullptr);

    // The explorer asks to code `level` in the lab window, which opens only once the lab is unlocked.
    void openLabAtLevel(double level);
    // "&Выполнение работы" can be pressed while the lab work is open.
    void setLabEnabled(bool enabled);

    // The teacher's password before the hidden toggle, and the wrong ones typed in a row; tests set
    // its clock and key here.
    teacherpassword::Guard &teacherGuard() { return m_teacherGuard; }

    void onClosing() override;

signals:
    // The lab work is being locked by hand: the test is to stand ready for the next student.
    void testResetRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *makeButton(const char *objectName, const QString &caption, int y, int fontHeight);
    void openHowTo();
    void openGoal();
    void openTheory();
    void openTest();
    void openLab();
    void openResults();
    void openExplorer();
    void showAbout();
    // The hidden toggle: opens the lab work, or locks it again; with a teacher's key in the settings,
    // only after the teacher's password.
    void toggleLabAccess();

    const AppWindows &m_windows;
    QPushButton *m_labButton = nullptr; // "&Выполнение работы", enabled while the lab work is open
    PictureBox *m_titlePicture = nullptr;
    teacherpassword::Guard m_teacherGuard;
    std::future<QImage> m_title;
};
