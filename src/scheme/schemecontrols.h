// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

class QFrame;
class QPlainTextEdit;
class QTimer;
class QWidget;
class Shape;

// What the scheme tab uses of the window it lies in: the window's controls that it writes or
// shows, lent to it by the window. The tab's own controls are children of `panel`.
struct SchemeControls {
    QWidget *window = nullptr;             // the lab window, whose face shows the hint pointer
    QFrame *panel = nullptr;               // Panel2, the diagram's tab page
    QPlainTextEdit *narration = nullptr;   // Memo1
    Shape *balloon = nullptr;              // Oblachko, the hint balloon
    QPlainTextEdit *balloonText = nullptr; // Memo2
    std::array<QTimer *, 6> timers{};      // Timer0..Timer5, the signal animations
};
