// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/labels.h"

#include <QFont>
#include <QLabel>

namespace labels
{

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, int x, int y, const QFont &font)
{
    // A non-null parent owns the label and deletes it.
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->move(x, y);
    // Comes after the text and font are set, since the size is computed from both.
    label->adjustSize();
    return label;
}

} // namespace labels
