// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

// A filled shape control (rectangle or rounded rectangle) with a one-pixel outline.
class Shape : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Rectangle, RoundRect };
    explicit Shape(Kind kind, QWidget *parent = nullptr) : QWidget(parent), m_kind(kind) {}

    void setBrushColor(const QColor &color)
    {
        m_brushColor = color;
        update();
    }
    void setPenColor(const QColor &color)
    {
        m_penColor = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    QColor m_brushColor = Qt::white;
    QColor m_penColor = Qt::black;
};
