// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/clicklabel.h"

#include <QMouseEvent>

// A Qt double click brings two releases, so clicked() is emitted before doubleClicked() and again
// after it.
void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Dragging off the label before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}
