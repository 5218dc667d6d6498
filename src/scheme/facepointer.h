// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPolygon>
#include <QRect>
#include <QWidget>

// The window's face under its controls: the lowest child of the form, covering its client area,
// blind to the mouse. The hint pointer's triangle drawn here is not kept: a repaint of the whole
// window (exposure, showing, an explicit repaint) wipes it, as does hiding the window. It never
// shows where the balloon stands, since the balloon's background wipes its whole rectangle.
class FacePointer : public QWidget
{
public:
    FacePointer(QWidget *form, const QRect &balloon);

    void setTriangle(const QPolygon &triangle);
    const QPolygon &triangle() const { return m_triangle; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *) override { m_triangle.clear(); }

private:
    QRect m_balloon;
    QPolygon m_triangle;
};
