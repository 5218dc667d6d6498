// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

// The application's hint event: the hint text of the widget under the pointer (or of its nearest
// parent that has one) becomes the application's hint, and the handler runs only when that text
// changes. A widget's hint is set with setHint(); it shows no tooltip.
class AppHint : public QObject
{
    Q_OBJECT
public:
    static AppHint &instance();

    static void setHint(QWidget *widget, const QString &hint);
    static QString hintOf(const QWidget *widget); // own or nearest parent's

    // Installed once by the lab window; there is one handler for the whole program.
    void setHandler(std::function<void()> handler) { m_handler = std::move(handler); }

    QString hint() const { return m_hint; }

    // The pointer now rests on `widget` (nullptr: on no widget of the program).
    void pointerOver(QWidget *widget);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AppHint();
    void setCurrentHint(const QString &hint);
    std::function<void()> m_handler;
    QString m_hint;
    bool m_inHandler = false;
};
