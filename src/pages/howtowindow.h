// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

#include <QTime>

#include <functional>

class PageMemo;
class PictureBox;
class QPushButton;
class QTimer;

// How to use the program: one page of text, and a window icon whose bright arrow turns a quarter
// turn clockwise every second, from the start of the program on, also while the window is hidden.
class HowToWindow : public Form
{
    Q_OBJECT
public:
    // The name tools and tests find the window by.
    static constexpr char kObjectName[] = "FormKakPolz";

    explicit HowToWindow(QWidget *parent = nullptr);

    PageMemo *Memo1 = nullptr;
    QPushButton *Button1 = nullptr; // "&Выход", the window's only tab stop
    // The four states of the icon, hidden: the up, right, down or left arrow bright.
    PictureBox *Image1 = nullptr;
    PictureBox *Image2 = nullptr;
    PictureBox *Image3 = nullptr;
    PictureBox *Image4 = nullptr;
    QTimer *Timer3 = nullptr;

    void Memo1Click();
    void Timer3Timer();
    void Button1Click();

    // The time of day the icon follows; the system clock unless a test sets another.
    void setClock(std::function<QTime()> clock);
    // The icon that Image1 .. Image4 hold: 0 up, 1 right, 2 down, 3 left arrow bright.
    QIcon stateIcon(int state) const;

private:
    std::function<QTime()> m_clock;
    QIcon m_stateIcons[4];
};
