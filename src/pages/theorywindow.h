// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

class QScrollArea;
class RowTabControl;

// The theory: three tabbed pages, each a vertically scrolling page of text with the formula
// pictures standing over gaps of blank lines and the figures below the text.
//
// The menu's "&Общие сведения об ИКМ-30" opens it through navigation::openFromMenu. Each page is a
// scroll area ("ScrollBox1".."ScrollBox3") over a sheet with the page's PageMemo and its pictures,
// each figure drawn by theoryfigures when it first scrolls into view. A click on a tab (the
// RowTabControl, which only switches) reaches showSelectedPage(), which shows that page's area and
// hides the others, each keeping its scroll position. "&Выход" emits Form::menuRequested, which
// the registry answers with navigation::returnToMenu.
class TheoryWindow : public Form
{
    Q_OBJECT
public:
    // The name tools and tests find the window by.
    static constexpr char kObjectName[] = "Form_O_IKM";

    explicit TheoryWindow(QWidget *parent = nullptr);

private:
    void showSelectedPage();

    RowTabControl *m_tabs = nullptr;  // "TabControl1"
    QScrollArea *m_pageAreas[3] = {}; // "ScrollBox1".."ScrollBox3"
};
