// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/goalwindow.h"

#include "pages/pagememo.h"
#include "pages/pagetexts.h"
#include "pages/rowtabs.h"
#include "toolkit/artwork.h"
#include "toolkit/fonts.h"

#include <QPushButton>

GoalWindow::GoalWindow(QWidget *parent)
    : Form(QLatin1String(kObjectName), pagetexts::goalWindowCaption(0), kFormWidth, kFormHeight, parent)
{
    setWindowIcon(artwork::handIcon());

    TabControl1 = new RowTabControl(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->setFont(fonts::sans(13, true));
    TabControl1->setGeometry(8, 8, 561, 361);
    for (int tab = 0; tab < pagetexts::kGoalTabs; ++tab)
        TabControl1->addTab(pagetexts::goalTabCaption(tab));
    connect(TabControl1, &RowTabControl::changed, this, &GoalWindow::TabControl1Change);

    Memo1 = new PageMemo(TabControl1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFont(fonts::sans(13));
    Memo1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Memo1->setGeometry(8, 52, 545, 301);
    // Until a tab is picked the box shows the goal as stored with it, broken by hand.
    Memo1->setLines(pagetexts::goalStartLines());

    Button1 = new QPushButton(QStringLiteral("&Выход"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(448, 376, 121, 33);
    Button1->setFont(fonts::sans(13, true));
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, &GoalWindow::Button1Click);
}

void GoalWindow::TabControl1Change()
{
    const int tab = TabControl1->tabIndex();
    setWindowTitle(pagetexts::goalWindowCaption(tab));
    const QStringList page = pagetexts::goalPage(tab);
    Memo1->setLines(page.mid(0, 1));
    for (int i = 1; i < page.size(); ++i)
        Memo1->addLine(page[i]);
}

void GoalWindow::Button1Click()
{
    returnToMenu();
}
