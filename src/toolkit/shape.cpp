// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/shape.h"

#include <QPainter>

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_penColor);
    painter.setBrush(m_brushColor);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (m_kind == Kind::RoundRect) {
        // Corners of an eighth of the shorter side: a hint balloon stays a box with soft corners
        // whatever its size, never a pill.
        const qreal radius = qMin(width(), height()) / 8.0;
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, 0, 0), radius, radius);
    } else {
        painter.drawRect(r);
    }
}
