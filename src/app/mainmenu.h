// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/teacherpassword.h"
#include "toolkit/form.h"

#include <QImage>
#include <future>

class ClickLabel;
class PictureBox;
class QPushButton;

// The main menu: opens every other window and is the application's main window, whose closing
// ends the program.
class MainMenu : public Form
{
    Q_OBJECT
public:
    // The name tools and tests find the window by.
    static constexpr char kObjectName[] = "Form1";

    explicit MainMenu(QWidget *parent = nullptr);

    QPushButton *Button1 = nullptr; // "&Как пользоваться программой"
    QPushButton *Button8 = nullptr; // "&Цель работы"
    QPushButton *Button2 = nullptr; // "&Общие сведения об ИКМ-30"
    QPushButton *Button3 = nullptr; // "&Тестирование"
    QPushButton *Button4 = nullptr; // "&Выполнение работы", enabled while the lab work is open
    QPushButton *Button5 = nullptr; // "&Результат тестирования"
    QPushButton *Button6 = nullptr; // "Об &авторах"
    QPushButton *Button7 = nullptr; // "В&ыход"
    QPushButton *Button9 = nullptr; // "&Исследование квантования"
    PictureBox *Image1 = nullptr;   // the title picture
    ClickLabel *Label1 = nullptr;   // the registered sign with the hidden toggle

    void Button1Click();
    void Button8Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button9Click();
    // The explorer asks to code `level` in the lab window, which opens only once the lab is unlocked.
    void openLabAtLevel(double level);
    // The hidden toggle: opens the lab work, or locks it again; with a teacher's key in the settings,
    // only after the teacher's password.
    void Label1DblClick();

    // The teacher's password before the hidden toggle, and the wrong ones typed in a row.
    teacherpassword::Guard teacherGuard;

    void FormClose() override;

signals:
    // The lab work is being locked by hand: the test is to stand ready for the next student.
    void testResetRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::future<QImage> m_title;
};
