#pragma once

#include <array>

class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QWidget;
class Shape;

// What the scheme tab uses of the window it lies in: the window's controls that it writes or
// shows, lent to it by the window. The tab's own controls are children of `panel`.
struct SchemeControls {
    QWidget *window = nullptr;             // the lab window, whose face shows the hint pointer
    QFrame *panel = nullptr;               // Panel2, the diagram's tab page
    QPlainTextEdit *narration = nullptr;   // Memo1
    QLineEdit *levelField = nullptr;       // Edit1, read for the sample's text
    QLineEdit *codeField = nullptr;        // Edit2, the code word as it forms
    QPushButton *stepButton = nullptr;     // BitBtn1, "&Дальше"
    Shape *balloon = nullptr;              // Oblachko
    QPlainTextEdit *balloonText = nullptr; // Memo2
    std::array<QTimer *, 6> timers{};      // Timer0..Timer5, the signal animations
};
