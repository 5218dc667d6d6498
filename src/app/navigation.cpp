// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/navigation.h"

#include "toolkit/form.h"

#include <QPointer>
#include <QTimer>

namespace navigation
{

void openFromMenu(Form *menu, Form *window, int dx, int dy)
{
    window->move(menu->pos() + QPoint(dx, dy));
    menu->hide();
    window->showForm();
    // Activation is a separate event: it runs after the click that opened the window returns.
    QPointer<Form> target(window);
    QTimer::singleShot(0, window, [target] {
        if (target && target->isVisible())
            target->onActivated();
    });
}

void returnToMenu(Form *menu, Form *window, int dx, int dy)
{
    const QPoint at = window->pos();
    menu->move(at.x() < dx ? 0 : at.x() - dx, at.y() < dy ? 0 : at.y() - dy);
    window->hide();
    menu->showForm();
}

} // namespace navigation
