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
    if ((visibleRegion() - event->region()).isEmpty())
        m_triangle.clear();
    if (m_triangle.isEmpty())
        return;
    QPainter p(this);
    p.setClipRegion(QRegion(rect()) - QRegion(m_balloon));
    p.setPen(Qt::black);
    p.setBrush(Hints::BalloonColor);
    p.drawPolygon(m_triangle);
}
