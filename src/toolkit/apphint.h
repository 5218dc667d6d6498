// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The application's hint: the hint text of the widget under the pointer (or of its nearest parent
// that has one), told by hintChanged() only when that text changes. A widget's hint is set with
// setHint(); it shows no tooltip. One is made with the window that shows hints and watches the
// whole application's pointer while it lives; whoever shows the hint connects to hintChanged().
class AppHint : public QObject
{
    Q_OBJECT
public:
    explicit AppHint(QObject *parent = nullptr);

    static void setHint(QWidget *widget, const QString &hint);
    static QString hintOf(const QWidget *widget); // own or nearest parent's

    // The hint last told.
    QString hint() const { return m_hint; }

    // The pointer now rests on `widget` (nullptr: on no widget of the program).
    void pointerOver(QWidget *widget);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void hintChanged(const QString &hint);

private:
    void setCurrentHint(const QString &hint);
    QString m_hint;
    bool m_telling = false;
};
