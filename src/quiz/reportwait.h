#pragma once

#include "quiz/engine/reportlock.h"

#include <QObject>
#include <QPointer>

class QEventLoop;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// Waits for the report's lock without freezing the window: the event loop keeps running between
// the tries, the pointer over the window shows that it waits, and after half a second a line over
// the window says what it waits for, with a button that stops the wait. The window's own controls
// are disabled meanwhile, so nothing of it runs again while it is in the middle of a write.
class ReportWait : public QObject, public LockWaiter
{
    Q_OBJECT
public:
    explicit ReportWait(QWidget *window);

    bool pause(std::chrono::milliseconds waited, std::chrono::milliseconds pause) override;
    void finished() override;

    bool isWaiting() const { return m_waiting; }
    // Ends the wait in progress at its next pause, as the button does.
    void stop();

    QFrame *Panel = nullptr; // the line and the button, hidden but while a wait is shown
    QLabel *Label = nullptr;
    QPushButton *Button = nullptr;

private:
    void begin();

    QWidget *m_window;
    bool m_waiting = false;
    bool m_stopped = false;
    QPointer<QEventLoop> m_loop;
    QList<QPointer<QWidget>> m_disabled;
};
