#include "toolkit/shape.h"

#include <QPainter>

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(penColor);
    painter.setBrush(brushColor);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (m_kind == Kind::RoundRect) {
        // The classic shape's corners are an eighth of the shorter side.
        const qreal radius = qMin(width(), height()) / 8.0;
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, 0, 0), radius, radius);
    } else {
        painter.drawRect(r);
    }
}
