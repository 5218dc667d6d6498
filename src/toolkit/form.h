// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QCloseEvent;

// Animation timers tick about sixty times a second, the finest period a desktop timer keeps
// reliably, so a signal's travel along a wire is smooth enough to follow.
constexpr int kAnimationPeriodMs = 16;

// The client size of the program's full-size windows: the menu, the lab work, the results and the
// reading windows all open on the same place and size, so moving between them does not jump.
constexpr int kFormWidth = 576;
constexpr int kFormHeight = 416;

// Base of the program's eight windows: a fixed client size, no resizing, a title bar with only the
// system menu and close box, the default font "MS Sans Serif" of 11 pixels, and the objectName of
// the window's instance. A window is centred on the screen the first time it is shown; after that
// it stays where the navigation puts it. A window that stands beside another one of the program is
// made as a Qt::Dialog: the same border, but no taskbar entry of its own while its owner lives.
class Form : public QWidget
{
    Q_OBJECT
public:
    Form(const QString &instanceName, const QString &caption, int clientWidth, int clientHeight,
         QWidget *parent = nullptr, Qt::WindowType type = Qt::Window);

    // Shows the window: centred the first time, otherwise at its present place.
    void showForm();

    // The window became the active one coming from another window of the program. Navigation
    // calls it explicitly; the window system's activation events (which also follow a closed
    // message box or a return from another application) never do.
    virtual void onActivated() {}

    // The window's close handler; the default asks to end the program.
    virtual void onClosing();

signals:
    // The window's own button goes back to the menu; the offset is the one it was opened with.
    void menuRequested(QPoint offset);
    // The program ends: a close box, or a fault that leaves nothing to go on with.
    void quitRequested();

protected:
    void returnToMenu(QPoint offset = {}) { emit menuRequested(offset); }
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_shownBefore = false;
    bool m_closing = false;
};
