// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChartView>
#include <QString>

#include <vector>

class QGraphicsLineItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QValueAxis;
class QXYSeries;

// A chart a student can read and zoom: a rubber band and the mouse wheel zoom in, the right button
// and the wheel zoom out, resetZoom() returns to the whole chart. A crosshair follows the pointer
// and reads its coordinates in the axes' units; resting on a line shows that point's values.
class ExplorerChartView : public QChartView
{
    Q_OBJECT
public:
    explicit ExplorerChartView(QChart *chart, QWidget *parent = nullptr);

    // Names and units of the axes for the readouts ("Uвх", "у.е.").
    void setReadout(const QString &xName, const QString &xUnit, const QString &yName, const QString &yUnit);
    // A series whose points show in a tooltip when the pointer rests on it.
    void watch(QXYSeries *series, const QString &yName, const QString &yUnit);

    // Numbers over stretches of the x axis (segment numbers), drawn at the top of the plot area
    // while the stretch is wide enough on the screen for its text.
    struct Mark {
        double from = 0;
        double to = 0;
        QString text;
    };
    void setMarks(const std::vector<Mark> &marks);
    // The marks shown now, left to right.
    QStringList visibleMarks() const;

    void resetZoom();
    // The crosshair's text for a point of the widget, empty outside the plot area.
    QString readoutAt(const QPointF &position) const;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void placeMarks();
    void hideCrosshair();

    QString m_xName, m_xUnit, m_yName, m_yUnit;
    QGraphicsLineItem *m_vertical = nullptr;
    QGraphicsLineItem *m_horizontal = nullptr;
    QGraphicsRectItem *m_box = nullptr;
    QGraphicsSimpleTextItem *m_text = nullptr;
    std::vector<Mark> m_marks;
    std::vector<QGraphicsSimpleTextItem *> m_markItems;
};

namespace explorerview
{
// A number in the readouts: general format, `precision` significant digits, decimal comma.
QString number(double value, int precision = 5);
} // namespace explorerview
