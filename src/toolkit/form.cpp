// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/form.h"

#include "toolkit/fonts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

Form::Form(const QString &instanceName, const QString &caption, int clientWidth, int clientHeight,
           QWidget *parent, Qt::WindowType type)
    : QWidget(parent, type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(instanceName);
    setWindowTitle(caption);
    // Fixes both the minimum and maximum size, so layouts and the user cannot change it.
    setFixedSize(clientWidth, clientHeight);
    setFont(fonts::windowFont());
    setAutoFillBackground(true);
}

void Form::showForm()
{
    if (!m_shownBefore) {
        m_shownBefore = true;
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // A 576 by 416 window on a 1920 by 1080 area at (0, 0) goes to (959 - 288, 539 - 208)
            // = (671, 331).
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    show();
    // On a window already visible show() changes nothing, so these two calls bring it forward.
    raise();
    activateWindow();
}

void Form::onClosing()
{
    emit quitRequested();
}

void Form::closeEvent(QCloseEvent *event)
{
    // Closing the menu from a close handler closes every window; do not re-enter.
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    // Runs with the flag set, so a nested close of this window is accepted above without calling
    // the handler again. The handler cannot refuse the close, as the event is accepted afterwards.
    onClosing();
    m_closing = false;
    event->accept();
}
