// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/rowtabs.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace
{
// The page frame starts this far in from the control's sides; the selected tab stands out of
// its row by the same amount.
constexpr int kInset = 2;
// Margin on each side of a caption, so a tab's natural width is its text plus 12 pixels.
constexpr int kTextPadding = 6;
} // namespace

RowTabControl::RowTabControl(QWidget *parent) : QWidget(parent)
{
    // Focus by click as well as by Tab; without it keyPressEvent() would not receive the arrow
    // keys.
    setFocusPolicy(Qt::StrongFocus);
}

void RowTabControl::addTab(const QString &caption)
{
    m_captions << caption;
    // Laid out after each addition so that m_row and m_slot have one entry per caption, which
    // tabRect() and drawTab rely on when indexing them.
    layoutTabs();
}

void RowTabControl::setTabIndex(int index)
{
    // An index outside the present tabs is ignored, so the tabs must be added before one is
    // chosen. No new layout is needed: the selection alters only the order of rows, which
    // tabRect() works out afresh.
    if (index < 0 || index >= count() || index == m_current)
        return;
    m_current = index;
    update();
}

int RowTabControl::rowHeight() const
{
    return fontMetrics().height() + 6;
}

QRect RowTabControl::tabRect(int index) const
{
    if (index < 0 || index >= count())
        return {};
    // The selected tab's row is drawn lowest, next to the page; rows keep their cyclic order.
    const int selectedRow = m_row[static_cast<std::size_t>(m_current)];
    const int row = m_row[static_cast<std::size_t>(index)];
    // Counts rows upwards from the page, and adding m_rowCount keeps the remainder from going
    // negative. With three rows and row 2 selected, row 0 gives (0 - 2 + 3) % 3 = 1, just above
    // the selected row, and row 1 gives 2, the top.
    const int fromBottom = (row - selectedRow + m_rowCount) % m_rowCount;
    const int y = kInset + (m_rowCount - 1 - fromBottom) * rowHeight();
    const QRect &slot = m_slot[static_cast<std::size_t>(index)];
    return QRect(slot.x(), y, slot.width(), rowHeight());
}

QRect RowTabControl::pageRect() const
{
    // Depends on the number of rows but not on the selection, so the page stays put when the rows
    // change places.
    const int top = kInset + m_rowCount * rowHeight();
    return QRect(0, top, width(), height() - top);
}

QSize RowTabControl::sizeHint() const
{
    return QSize(400, 200);
}

// Works in two passes: first it assigns tabs to rows by natural width, then it sets each tab's x
// and width within its row. Vertical places are left to tabRect(), because they change with the
// selection.
void RowTabControl::layoutTabs()
{
    const std::size_t n = m_captions.size();
    m_row.assign(n, 0);
    m_slot.assign(n, QRect());
    const int available = width() - 2 * kInset;
    std::vector<int> natural(n);
    for (std::size_t i = 0; i < n; ++i)
        natural[i] = fontMetrics().horizontalAdvance(m_captions[static_cast<int>(i)]) + 2 * kTextPadding;

    // Fill the rows greedily in tab order.
    int row = 0;
    int used = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The test for used > 0 lets a tab wider than the control stand alone in its row instead
        // of leaving an empty row before it. With 300 pixels available, widths 120, 110 and 100
        // put two tabs in row 0 and the third in row 1.
        if (used > 0 && used + natural[i] > available) {
            ++row;
            used = 0;
        }
        m_row[i] = row;
        used += natural[i];
    }
    // At least 1 even with no tabs, so the remainder in tabRect() never divides by zero.
    m_rowCount = row + 1;

    // Place the tabs; with several rows the spare width of each row goes to its tabs evenly.
    for (int r = 0; r < m_rowCount; ++r) {
        std::vector<std::size_t> members;
        int total = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (m_row[i] == r) {
                members.push_back(i);
                total += natural[i];
            }
        // A single row keeps its natural widths; the lower bound of 0 stops an overlong tab from
        // being shrunk.
        const int spare = m_rowCount > 1 ? std::max(0, available - total) : 0;
        int x = kInset;
        for (std::size_t k = 0; k < members.size(); ++k) {
            const int count = static_cast<int>(members.size());
            // The pixels left over by the division go one each to the first tabs, so the row fills
            // exactly: 71 spare pixels over two tabs add 36 and 35.
            const int extra = spare / count + (static_cast<int>(k) < spare % count ? 1 : 0);
            const int w = natural[members[k]] + extra;
            m_slot[members[k]] = QRect(x, 0, w, 0);
            x += w;
        }
    }
    update();
}

// The way in for mouse and keyboard. The index changes before changed() is emitted, so a slot
// reading tabIndex() sees the new tab; picking the current tab again emits nothing.
void RowTabControl::pick(int index)
{
    if (index < 0 || index >= count() || index == m_current)
        return;
    m_current = index;
    update();
    emit changed();
}

void RowTabControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);

    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // initFrom() fills in the whole widget's rectangle, so the page area has to be set after it.
    frame.rect = pageRect();
    frame.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);

    // Unselected tabs first, so the selected one is drawn over its neighbours.
    const auto drawTab = [&](int i) {
        const bool selected = i == m_current;
        QStyleOptionTab tab;
        tab.initFrom(this);
        tab.shape = QTabBar::RoundedNorth;
        tab.text = m_captions[i];
        tab.rect = tabRect(i);
        const int row = m_row[static_cast<std::size_t>(i)];
        // Comparing with the neighbours in tab order is enough, because rows are filled in that
        // order and a row's tabs are consecutive.
        const bool first = i == 0 || m_row[static_cast<std::size_t>(i - 1)] != row;
        const bool last = i == count() - 1 || m_row[static_cast<std::size_t>(i + 1)] != row;
        tab.position = first && last ? QStyleOptionTab::OnlyOneTab
                       : first       ? QStyleOptionTab::Beginning
                       : last        ? QStyleOptionTab::End
                                     : QStyleOptionTab::Middle;
        // initFrom() copies the state of the whole control; left in, its hover and focus would
        // show on every tab.
        tab.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        if (selected) {
            tab.state |= QStyle::State_Selected;
            // Grows by kInset at the sides and top, and one pixel down over the page frame, which
            // is why the frame is painted first.
            tab.rect.adjust(-kInset, -kInset, kInset, 1);
        }
        // The caption is drawn here rather than by the style, which would add its own padding
        // and elide a caption that fills its tab; the rows are laid out with a fixed margin.
        style()->drawControl(QStyle::CE_TabBarTabShape, &tab, &painter, this);
        painter.setPen(palette().color(QPalette::WindowText));
        // Uses the plain tabRect(), not the enlarged shape, so the growth does not shift the
        // selected caption.
        painter.drawText(tabRect(i).adjusted(0, selected ? 0 : 1, 0, 0),
                         Qt::AlignCenter | Qt::TextShowMnemonic, m_captions[i]);
        if (selected && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = tabRect(i).adjusted(3, 3, -3, -2);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    };
    for (int i = 0; i < count(); ++i)
        if (i != m_current)
            drawTab(i);
    // With no tabs m_current is still 0, and this test keeps drawTab away from the empty lists.
    if (m_current < count())
        drawTab(m_current);
}

void RowTabControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (int i = 0; i < count(); ++i)
        if (tabRect(i).contains(event->position().toPoint())) {
            pick(i);
            return;
        }
}

void RowTabControl::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    // Up and Down step through tab order just as Left and Right do, not from row to row. Steps
    // past either end reach pick() as -1 or count() and are ignored there, so the selection does
    // not wrap round.
    case Qt::Key_Up:
        pick(m_current - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        pick(m_current + 1);
        break;
    case Qt::Key_Home:
        pick(0);
        break;
    case Qt::Key_End:
        pick(count() - 1);
        break;
    default:
        // Other keys go to the base class, which ignores those it does not use so that they can
        // reach the parent.
        QWidget::keyPressEvent(event);
    }
}

void RowTabControl::resizeEvent(QResizeEvent *)
{
    // The width decides where rows break, so each resize may change rowCount() and with it
    // pageRect().
    layoutTabs();
}

void RowTabControl::changeEvent(QEvent *event)
{
    // Caption widths and row height come from the font metrics, so the stored places go stale when
    // the font changes.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        layoutTabs();
    QWidget::changeEvent(event);
}
