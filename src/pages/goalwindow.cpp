// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/goalwindow.h"

#include "pages/pagememo.h"
#include "pages/pagetexts.h"
#include "pages/rowtabs.h"
#include "toolkit/artwork.h"
#include "toolkit/fonts.h"

#include <QPushButton>

// Caption 0 names the first page in the title from the start, since showSelectedPage runs only
// after a tab change.
GoalWindow::GoalWindow(QWidget *parent)
    : Form(QLatin1String(kObjectName), pagetexts::goalWindowCaption(0), kFormWidth, kFormHeight, parent)
{
    setWindowIcon(artwork::handIcon());

    m_tabs = new RowTabControl(this);
    m_tabs->setObjectName(QStringLiteral("TabControl1"));
    m_tabs->setFont(fonts::sans(13, true));
    m_tabs->setGeometry(8, 8, 561, 361);
    // Tabs are added in page order, so tabIndex() can serve directly as the page index in
    // showSelectedPage.
    for (int tab = 0; tab < pagetexts::kGoalTabs; ++tab)
        m_tabs->addTab(pagetexts::goalTabCaption(tab));
    // Connected after the tabs are added, so nothing addTab might emit can reach showSelectedPage
    // while m_pageBox is still null.
    connect(m_tabs, &RowTabControl::changed, this, &GoalWindow::showSelectedPage);

    // The box is a child of the tab control, so its geometry counts from there: 8 + 545 leaves 8
    // of 561 pixels at the right.
    m_pageBox = new PageMemo(m_tabs);
    m_pageBox->setObjectName(QStringLiteral("Memo1"));
    m_pageBox->setFont(fonts::sans(13));
    m_pageBox->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_pageBox->setGeometry(8, 52, 545, 301);
    // Until a tab is picked the box shows the goal as stored with it, broken by hand.
    m_pageBox->setLines(pagetexts::goalStartLines());

    auto *exitButton = new QPushButton(QStringLiteral("&Выход"), this);
    exitButton->setObjectName(QStringLiteral("Button1"));
    exitButton->setGeometry(448, 376, 121, 33);
    exitButton->setFont(fonts::sans(13, true));
    exitButton->setAutoDefault(true);
    connect(exitButton, &QPushButton::clicked, this, [this] { returnToMenu(); });
}

void GoalWindow::showSelectedPage()
{
    const int tab = m_tabs->tabIndex();
    setWindowTitle(pagetexts::goalWindowCaption(tab));
    const QStringList page = pagetexts::goalPage(tab);
    // The first line replaces the old text and the rest are appended. mid(0, 1) yields an empty
    // list for an empty page, where page[0] would be out of range.
    m_pageBox->setLines(page.mid(0, 1));
    for (int i = 1; i < page.size(); ++i)
        m_pageBox->addLine(page[i]);
}
