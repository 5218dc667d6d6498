// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

class PageMemo;
class RowTabControl;

// The goal of the work: five pages of printed course material, one text box showing the page of
// the selected tab, the window's caption naming the page.
//
// The menu's "&Цель работы" opens it through navigation::openFromMenu; until a tab is picked, the
// box shows the goal as it is stored with the first tab. A click on a tab (the RowTabControl,
// which only switches) reaches showSelectedPage(), which takes the page's caption and lines from
// pagetexts and puts them into the window's title and the PageMemo. "&Выход" emits
// Form::menuRequested, which the registry answers with navigation::returnToMenu.
class GoalWindow : public Form
{
    Q_OBJECT
public:
    // The name tools and tests find the window by.
    static constexpr char kObjectName[] = "Form4";

    explicit GoalWindow(QWidget *parent = nullptr);

private:
    void showSelectedPage();

    RowTabControl *m_tabs = nullptr; // "TabControl1"
    PageMemo *m_pageBox = nullptr;   // "Memo1"
};
