// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QStringList>
#include <QWidget>

#include <vector>

// A tab control whose tabs flow into as many rows as they need, where QTabBar would scroll them out
// of sight: five captions of the goal window must all be readable at once. When there is more than
// one row each row is stretched to the full width, and the row of the selected tab always moves
// next to the page, the others keeping their cyclic order above it.
// Like TabControl it only switches the tab; its owner shows what the tab needs on changed().
class RowTabControl : public QWidget
{
    Q_OBJECT
public:
    explicit RowTabControl(QWidget *parent = nullptr);

    void addTab(const QString &caption);
    int count() const { return static_cast<int>(m_captions.size()); }
    QString tabText(int index) const { return m_captions.value(index); }
    int tabIndex() const { return m_current; }
    // A change made by code, which does not raise changed().
    void setTabIndex(int index);

    int rowCount() const { return m_rowCount; }
    // Where the tab stands now, in this control's coordinates.
    QRect tabRect(int index) const;
    // The framed page area under the tabs.
    QRect pageRect() const;

    QSize sizeHint() const override;

signals:
    // The user picked another tab; the control has already switched.
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void layoutTabs();
    void pick(int index);
    int rowHeight() const;

    QStringList m_captions;
    std::vector<int> m_row;    // row of each tab, 0 for the first tabs
    std::vector<QRect> m_slot; // place of each tab within its row (x, width)
    int m_rowCount = 1;
    int m_current = 0;
};
