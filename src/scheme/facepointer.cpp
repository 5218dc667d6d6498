// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheme/facepointer.h"

#include "scheme/hints.h"

#include <QPaintEvent>
#include <QPainter>

FacePointer::FacePointer(QWidget *form, const QRect &balloon) : QWidget(form), m_balloon(balloon)
{
    setObjectName(QStringLiteral("FacePointer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(form->rect());
    lower();
}

void FacePointer::setTriangle(const QPolygon &triangle)
{
    update(m_triangle.boundingRect().adjusted(-1, -1, 1, 1));
    m_triangle = triangle;
    update(m_triangle.boundingRect().adjusted(-1, -1, 1, 1));
}

void FacePointer::paintEvent(QPaintEvent *event)
{
    // The face lies under every control, so it is asked to paint whenever anything moves; only a
    // standing triangle needs the costly visible region.
    if (m_triangle.isEmpty())
        return;
    if ((visibleRegion() - event->region()).isEmpty()) {
        m_triangle.clear();
        return;
    }
    QPainter p(this);
    p.setClipRegion(QRegion(rect()) - QRegion(m_balloon));
    p.setPen(Qt::black);
    p.setBrush(hints::BalloonColor);
    p.drawPolygon(m_triangle);
}
