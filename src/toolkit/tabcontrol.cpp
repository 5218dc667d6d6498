// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/tabcontrol.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

// Places a tab bar over a painted frame and passes its tab changes on as changed(). Changes made
// through addTab() and setTabIndex() raise m_silent around the call, which keeps the signal back.
TabControl::TabControl(QWidget *parent) : QWidget(parent)
{
    m_tabBar = new QTabBar(this);
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    m_tabBar->move(2, 0);
    connect(m_tabBar, &QTabBar::currentChanged, this, [this] {
        if (!m_silent)
            emit changed();
    });
}

void TabControl::addTab(const QString &caption)
{
    // The first tab added to an empty bar becomes current, and the bar reports that as a change.
    m_silent = true;
    m_tabBar->addTab(caption);
    m_tabBar->adjustSize();
    m_silent = false;
}

int TabControl::tabIndex() const
{
    return m_tabBar->currentIndex();
}

void TabControl::setTabIndex(int index)
{
    m_silent = true;
    m_tabBar->setCurrentIndex(index);
    m_silent = false;
}

void TabControl::resizeEvent(QResizeEvent *)
{
    m_tabBar->resize(width() - 4, m_tabBar->sizeHint().height());
}

void TabControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    // The frame overlaps the bar's last pixel row: with a bar 24 high in a control of 200, it
    // starts at 23 and is 177 high.
    option.rect = QRect(0, m_tabBar->height() - 1, width(), height() - m_tabBar->height() + 1);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}
