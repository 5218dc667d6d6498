// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QTabBar;

// A tab control: a row of tabs over a framed client area that holds the pages' controls. Unlike a
// tab widget it does not swap pages itself; its owner shows and hides what each tab needs.
class TabControl : public QWidget
{
    Q_OBJECT
public:
    explicit TabControl(QWidget *parent = nullptr);

    QTabBar *tabBar() const { return m_tabBar; }
    void addTab(const QString &caption);
    int tabIndex() const;
    // A change made by code, which does not raise changed().
    void setTabIndex(int index);

signals:
    // The user picked another tab; the control has already switched.
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QTabBar *m_tabBar = nullptr;
    bool m_silent = false;
};
