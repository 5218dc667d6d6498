// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/button.h"

#include "toolkit/fonts.h"

// Only chooses the font; the overload below builds the button, so a change there reaches both.
QPushButton *makeButton(QWidget *window, const char *objectName, const QString &caption,
                        const QRect &geometry)
{
    return makeButton(window, objectName, caption, geometry, fonts::sans(13, true));
}

QPushButton *makeButton(QWidget *window, const char *objectName, const QString &caption,
                        const QRect &geometry, const QFont &font)
{
    // The window becomes the parent: it deletes the button, and the geometry is in its
    // coordinates.
    auto *button = new QPushButton(caption, window);
    button->setObjectName(QLatin1String(objectName));
    button->setGeometry(geometry);
    button->setFont(font);
    return button;
}
