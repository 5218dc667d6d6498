// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

#include <QTime>

#include <functional>

class PageMemo;
class QPushButton;

// How to use the program: one page of text, and a window icon whose bright arrow turns a quarter
// turn clockwise every second, from the start of the program on, also while the window is hidden.
//
// The menu's "&Как пользоваться программой" opens it through navigation::openFromMenu. The
// student reads the page (pagetexts::howTo() in a PageMemo, which is no tab stop: a click on it
// gives the focus back to "&Выход", so Enter still leaves). Meanwhile the icon timer ("Timer3")
// ticks once a second, made with the window at start-up; turnIcon() reads the clock and shows
// the state icon of its seconds. "&Выход" emits Form::menuRequested, which the registry answers
// with navigation::returnToMenu.
class HowToWindow : public Form
{
    Q_OBJECT
public:
    // The name tools and tests find the window by.
    static constexpr char kObjectName[] = "FormKakPolz";

    explicit HowToWindow(QWidget *parent = nullptr);

    // The time of day the icon follows; the system clock unless a test sets another.
    void setClock(std::function<QTime()> clock);
    // The icon that the hidden pictures "Image1" .. "Image4" hold: 0 up, 1 right, 2 down, 3 left
    // arrow bright.
    QIcon stateIcon(int state) const;

private:
    void turnIcon();
    void focusExitButton();

    QPushButton *m_exitButton = nullptr; // "Button1", "&Выход", the window's only tab stop
    std::function<QTime()> m_clock;
    QIcon m_stateIcons[4];
};
