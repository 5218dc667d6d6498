// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives the lab window through whole runs of both tabs for a table of levels and keeps, after every
// click, the window's picture and every text it shows, so that two builds can be compared frame for
// frame. Run it offscreen at each scale factor:
//
//   QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 build/bench/ikmlabsnapshots out/2
//
// It writes out/NNNN.png (the grabbed window) and out/frames.txt (per frame: the boxes answered,
// every label, field, box and button of the lab window and the table window with its place,
// visibility and text, and a hash of the decoded pixels); `diff -r` of two such folders compares
// them. Animations are run to their end by their timers' own events, in the order of the timers'
// numbers, so nothing depends on the machine's speed.

#include "app/labaccess.h"
#include "app/navigation.h"
#include "lab/labwindow.h"
#include "lab/referencetablewindow.h"
#include "testwindows.h"
#include "toolkit/tabcontrol.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextStream>
#include <QTimer>
#include <QTimerEvent>

#include <cstdio>
#include <deque>

namespace
{

// Answers the boxes in order: a text for an input box, a button's objectName for a message box.
class Answerer : public QObject
{
public:
    explicit Answerer(QStringList &log) : m_log(log)
    {
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, &Answerer::poll);
        m_timer.start();
    }
    void push(const QString &answer) { m_answers.push_back(answer); }
    bool idle() const { return m_answers.empty(); }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last)
            return;
        m_last = modal;
        const QString answer = m_answers.empty() ? QString() : m_answers.front();
        if (!m_answers.empty())
            m_answers.pop_front();
        if (auto *dialog = qobject_cast<QInputDialog *>(modal)) {
            m_log << QStringLiteral("box input '%1' '%2' '%3' -> '%4'")
                         .arg(dialog->windowTitle(), dialog->labelText(), dialog->textValue(), answer);
            dialog->setTextValue(answer);
            dialog->accept();
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            m_log << QStringLiteral("box message '%1' '%2' -> %3")
                         .arg(box->windowTitle(), box->property("messageText").toString(), answer);
            for (QAbstractButton *b : box->buttons()) {
                if (b->objectName() == answer) {
                    b->click();
                    return;
                }
            }
            std::fprintf(stderr, "no button %s\n", qPrintable(answer));
            box->reject();
        }
    }

    QStringList &m_log;
    QTimer m_timer;
    QPointer<QWidget> m_last;
    std::deque<QString> m_answers;
};

// Lets through only the ticks the driver sends, so that animations left running between clicks never
// tick on their own while a box or the event loop waits.
class OwnTicksOnly : public QObject
{
public:
    bool sending = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Timer && !sending; }
};

class Driver
{
public:
    explicit Driver(const QString &out) : m_out(out), m_answerer(m_boxes) {}

    LabWindow *lab() const { return windows::labWindow(); }
    QPushButton *button(const char *name) const
    {
        return lab()->findChild<QPushButton *>(QLatin1String(name));
    }
    TabControl *tabs() const { return lab()->findChild<TabControl *>(QStringLiteral("TabControl1")); }

    void answer(const QString &a) { m_answerer.push(a); }
    bool answered() const { return m_answerer.idle(); }

    // Lets the boxes be answered and what was posted be delivered.
    void settle()
    {
        for (int i = 0; i < 200 && !m_answerer.idle(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    void filterTimers()
    {
        for (int n = 0; n < 6; ++n)
            lab()->findChild<QTimer *>(QStringLiteral("Timer%1").arg(n))->installEventFilter(&m_ticks);
    }

    // Every animation to its end, tick by tick, or only `rounds` ticks of each running one.
    int runAnimations(int rounds = 100000)
    {
        int ticks = 0;
        for (int round = 0; round < rounds; ++round) {
            bool any = false;
            for (int n = 0; n < 6; ++n) {
                auto *timer = lab()->findChild<QTimer *>(QStringLiteral("Timer%1").arg(n));
                if (!timer || !timer->isActive())
                    continue;
                any = true;
                QTimerEvent tick(timer->timerId());
                m_ticks.sending = true;
                QCoreApplication::sendEvent(timer, &tick);
                m_ticks.sending = false;
                ++ticks;
            }
            if (!any)
                break;
        }
        return ticks;
    }

    // A click, with the animations it starts run to their end, or (`rounds`) only begun, as a
    // student who clicks faster than they run leaves them.
    void click(const char *name, int rounds = 100000)
    {
        button(name)->click();
        settle();
        const int ticks = runAnimations(rounds);
        settle();
        snapshot(QStringLiteral("click %1, %2 ticks").arg(QLatin1String(name)).arg(ticks));
    }

    void pickTab(int index)
    {
        tabs()->tabBar()->setCurrentIndex(index);
        settle();
        runAnimations();
        settle();
        snapshot(QStringLiteral("tab %1").arg(index));
    }

    void snapshot(const QString &what)
    {
        const int n = m_frame++;
        const QImage image = lab()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        image.save(m_out + QStringLiteral("/%1.png").arg(n, 4, 10, QLatin1Char('0')));
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (int y = 0; y < image.height(); ++y)
            hash.addData(
                QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4));
        m_text << QStringLiteral("# frame %1: %2").arg(n).arg(what);
        m_text << m_boxes;
        m_boxes.clear();
        m_text << QStringLiteral("pixels %1x%2 dpr %3 %4")
                      .arg(image.width())
                      .arg(image.height())
                      .arg(image.devicePixelRatio())
                      .arg(QString::fromLatin1(hash.result().toHex()));
        dumpWidgets(lab());
        dumpWidgets(windows::referenceTableWindow());
    }

    void dumpWidgets(QWidget *window)
    {
        m_text << QStringLiteral("window %1 visible %2 enabled %3")
                      .arg(window->objectName())
                      .arg(window->isVisible())
                      .arg(window->isEnabled());
        for (QWidget *w : window->findChildren<QWidget *>()) {
            QString text;
            if (auto *label = qobject_cast<QLabel *>(w))
                text = label->text() + QStringLiteral(" |font ") + label->font().toString();
            else if (auto *edit = qobject_cast<QLineEdit *>(w))
                text = edit->text();
            else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
                text = memo->toPlainText();
            else if (auto *b = qobject_cast<QAbstractButton *>(w))
                text = b->text() + QStringLiteral(" |enabled ") + QString::number(b->isEnabled());
            else if (qobject_cast<QFrame *>(w) == nullptr && w->objectName().isEmpty())
                continue;
            const QRect g = w->geometry();
            m_text << QStringLiteral("%1 %2 vis %3 [%4,%5 %6x%7] %8")
                          .arg(QLatin1String(w->metaObject()->className()), w->objectName())
                          .arg(w->isVisibleTo(window))
                          .arg(g.x())
                          .arg(g.y())
                          .arg(g.width())
                          .arg(g.height())
                          .arg(text);
        }
    }

    void write()
    {
        QFile file(m_out + QStringLiteral("/frames.txt"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write(m_text.join(QLatin1Char('\n')).toUtf8());
        file.write("\n");
    }

    int frames() const { return m_frame; }

private:
    QString m_out;
    OwnTicksOnly m_ticks;
    QStringList m_boxes;
    Answerer m_answerer;
    QStringList m_text;
    int m_frame = 0;
};

// Levels that reach every branch: zero, both signs of every segment, thresholds, the overload and
// its edge, decimals, a format error (answered by "7" after the error box).
const QStringList kLevels{
    QStringLiteral("0"),    QStringLiteral("171"),   QStringLiteral("-37,5"), QStringLiteral("2047"),
    QStringLiteral("2048"), QStringLiteral("2100"),  QStringLiteral("-9999"), QStringLiteral("128"),
    QStringLiteral("-16"),  QStringLiteral("1024"),  QStringLiteral("15,99"), QStringLiteral("-5"),
    QStringLiteral("-20"),  QStringLiteral("-40"),   QStringLiteral("-100"),  QStringLiteral("-200"),
    QStringLiteral("-300"), QStringLiteral("-700"),  QStringLiteral("-1500"), QStringLiteral("-0,01"),
    QStringLiteral("1983"), QStringLiteral("-2048"), QStringLiteral("abc"),   QStringLiteral("33,5"),
};

// What the input box is answered with for a level, and what comes after it.
void answerLevel(Driver &d, const QString &level)
{
    d.answer(level);
    if (level == QStringLiteral("abc")) {
        d.answer(QStringLiteral("OK"));
        d.answer(QStringLiteral("7"));
    }
}

// One whole walkthrough on the shown tab: clicks until the click that ends the run has asked for the
// next level and taken the answers given for it.
void walk(Driver &d, const QString &next)
{
    answerLevel(d, next);
    for (int click = 0; click < 80 && !d.answered(); ++click)
        d.click("BitBtn1");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: ikmlabsnapshots OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    createWindows();
    windows::labAccess()->setUnlocked(true);
    Driver d(out);
    d.filterTimers();
    answerLevel(d, kLevels.front());
    navigation::openFromMenu(windows::mainMenu(), windows::labWindow());
    d.settle();
    d.snapshot(QStringLiteral("opened"));

    for (const int tab : {0, 1}) {
        if (tab == 1)
            d.pickTab(1);
        for (int i = 0; i < kLevels.size(); ++i)
            walk(d, kLevels.value((i + 1) % kLevels.size()));
    }

    // Interruptions: a tab change refused and accepted in mid-run, "&Повторить", the table.
    d.answer(QStringLiteral("No"));
    for (int i = 0; i < 5; ++i)
        d.click("BitBtn1");
    d.pickTab(0);
    d.answer(QStringLiteral("Yes"));
    answerLevel(d, QStringLiteral("-171"));
    d.pickTab(0);
    for (int i = 0; i < 7; ++i)
        d.click("BitBtn1");
    answerLevel(d, QStringLiteral("300"));
    d.click("BitBtn2");
    for (int i = 0; i < 4; ++i)
        d.click("BitBtn1");
    d.click("Tablica");
    d.settle();
    windows::referenceTableWindow()->close();
    d.settle();
    d.snapshot(QStringLiteral("table closed"));
    d.click("BitBtn1");

    // The scheme walked faster than its animations: a tick or two of each between the clicks.
    d.answer(QStringLiteral("Yes"));
    answerLevel(d, QStringLiteral("171"));
    d.pickTab(1);
    for (const QString &next : {QStringLiteral("-1500"), QStringLiteral("5")}) {
        answerLevel(d, next);
        for (int click = 0; click < 80 && !d.answered(); ++click)
            d.click("BitBtn1", 1 + click % 2);
    }
    // Clicks with no tick at all between them, then the animations left over run out.
    answerLevel(d, QStringLiteral("-200"));
    for (int click = 0; click < 80 && !d.answered(); ++click)
        d.click("BitBtn1", 0);
    d.runAnimations();
    d.snapshot(QStringLiteral("left-over animations run out"));
    // A run broken off right after a decision, and one broken off while animations still run.
    for (int i = 0; i < 6; ++i)
        d.click("BitBtn1");
    answerLevel(d, QStringLiteral("1000"));
    d.click("BitBtn2");
    for (int i = 0; i < 10; ++i)
        d.click("BitBtn1");
    d.answer(QStringLiteral("Yes"));
    answerLevel(d, QStringLiteral("-3"));
    d.click("BitBtn1", 0);
    d.pickTab(0);
    for (int i = 0; i < 3; ++i)
        d.click("BitBtn1");

    d.write();
    std::printf("%d frames\n", d.frames());
    destroyWindows();
    return 0;
}
