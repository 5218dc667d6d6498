// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

class PageMemo;
class QPushButton;
class RowTabControl;

// The goal of the work: five pages of printed course material, one text box showing the page of
// the selected tab, the window's caption naming the page.
class GoalWindow : public Form
{
    Q_OBJECT
public:
    // The name tools and tests find the window by.
    static constexpr char kObjectName[] = "Form4";

    explicit GoalWindow(QWidget *parent = nullptr);

    RowTabControl *TabControl1 = nullptr;
    PageMemo *Memo1 = nullptr;
    QPushButton *Button1 = nullptr; // "&Выход"

    void TabControl1Change();
    void Button1Click();
};
