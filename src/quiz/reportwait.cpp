#include "quiz/reportwait.h"

#include "quiz/engine/grading.h"
#include "quiz/engine/report.h"
#include "toolkit/fonts.h"

#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace
{

// Shorter waits pass unnoticed; the line would only flicker.
constexpr std::chrono::milliseconds kShowAfter{500};

} // namespace

ReportWait::ReportWait(QWidget *window) : QObject(window), m_window(window)
{
    Panel = new QFrame(window);
    Panel->setObjectName(QStringLiteral("PanelReportWait"));
    Panel->setFrameShape(QFrame::Box);
    Panel->setAutoFillBackground(true);
    Panel->setGeometry(8, 248, window->width() - 16, 56);
    Label = new QLabel(Panel);
    Label->setObjectName(QStringLiteral("LabelReportWait"));
    Label->setFont(fonts::sans(12));
    Label->setWordWrap(true);
    Label->setGeometry(8, 4, Panel->width() - 8 - 120 - 16, 48);
    Button = new QPushButton(QStringLiteral("Не ждать"), Panel);
    Button->setObjectName(QStringLiteral("ButtonReportWait"));
    Button->setFont(fonts::sans(11, true));
    Button->setGeometry(Panel->width() - 120 - 8, 12, 120, 33);
    // The pointer shows the wait over the window, not over the one thing that can still be done.
    Panel->setCursor(Qt::ArrowCursor);
    connect(Button, &QPushButton::clicked, this, &ReportWait::stop);
    Panel->hide();
}

void ReportWait::begin()
{
    m_waiting = true;
    m_stopped = false;
    m_disabled.clear();
    for (QWidget *child : m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != Panel && child->isEnabled()) {
            child->setEnabled(false);
            m_disabled << child;
        }
    }
    m_window->setCursor(Qt::WaitCursor);
}

bool ReportWait::pause(std::chrono::milliseconds waited, std::chrono::milliseconds pause)
{
    if (!m_waiting)
        begin();
    if (waited >= kShowAfter) {
        // Whole seconds begun, so that the line never says it has waited 0 s.
        const auto seconds = [](std::chrono::milliseconds ms) { return int((ms.count() + 999) / 1000); };
        Label->setText(reportWaitText(seconds(waited), seconds(report::lockWait())));
        if (Panel->isHidden()) {
            Panel->raise();
            Panel->show();
        }
    }
    if (m_stopped)
        return false;
    QEventLoop loop;
    m_loop = &loop;
    QTimer::singleShot(pause, &loop, &QEventLoop::quit);
    // A loop that will not run at all means the program is ending: waiting on would only spin.
    if (loop.exec() < 0)
        m_stopped = true;
    return !m_stopped;
}

void ReportWait::stop()
{
    m_stopped = true;
    if (m_loop)
        m_loop->quit();
}

void ReportWait::finished()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    Panel->hide();
    m_window->unsetCursor();
    for (const QPointer<QWidget> &child : std::as_const(m_disabled))
        if (child)
            child->setEnabled(true);
    m_disabled.clear();
}
