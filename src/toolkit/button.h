// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QObject>
#include <QPushButton>
#include <QRect>
#include <QString>

// A button of a window's bottom row: its caption in the bold sans of 13 pixels, the objectName
// tools and tests find it by, and its place in `window`.
QPushButton *makeButton(QWidget *window, const char *objectName, const QString &caption,
                        const QRect &geometry);
// The same in another font, for a window whose buttons are smaller.
QPushButton *makeButton(QWidget *window, const char *objectName, const QString &caption,
                        const QRect &geometry, const QFont &font);

// The same button, each click running the window's handler `onClicked`.
template <class Window>
QPushButton *makeButton(Window *window, const char *objectName, const QString &caption, const QRect &geometry,
                        void (Window::*onClicked)())
{
    QPushButton *button = makeButton(static_cast<QWidget *>(window), objectName, caption, geometry);
    QObject::connect(button, &QPushButton::clicked, window, onClicked);
    return button;
}
