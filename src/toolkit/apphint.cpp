// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/apphint.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace
{
constexpr const char *kHintProperty = "ikmHint";
}

AppHint::AppHint(QObject *parent) : QObject(parent)
{
    if (qApp)
        qApp->installEventFilter(this);
}

void AppHint::setHint(QWidget *widget, const QString &hint)
{
    widget->setProperty(kHintProperty, hint);
}

QString AppHint::hintOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QVariant value = w->property(kHintProperty);
        if (value.isValid())
            return value.toString();
        if (w->isWindow())
            break;
    }
    return {};
}

void AppHint::pointerOver(QWidget *widget)
{
    setCurrentHint(widget ? hintOf(widget) : QString());
}

void AppHint::setCurrentHint(const QString &hint)
{
    if (hint == m_hint)
        return;
    m_hint = hint;
    // What the receivers show or hide under the pointer makes Qt send enter and leave events at
    // once; they tell of the program's own doing, not of the pointer, and answering them would
    // undo the receivers' work from inside it, over and over until the stack ran out.
    m_telling = true;
    emit hintChanged(hint);
    m_telling = false;
}

bool AppHint::eventFilter(QObject *watched, QEvent *event)
{
    if (m_telling)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        if (watched->isWidgetType())
            pointerOver(static_cast<QWidget *>(watched));
        break;
    case QEvent::Leave:
        // Leaving a widget for its parent or a sibling is followed by an Enter there; leaving a
        // window for the desktop is not, so the hint goes empty.
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            pointerOver(nullptr);
        break;
    default:
        break;
    }
    return false;
}
