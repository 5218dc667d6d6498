// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// ikmbench: reproducible measurements of the program, printed as tables.
//   ikmbench            all of them
//   ikmbench startup    process start to the first paint of ikm30's menu, seen from outside on the
//                       X server, median of repeated runs, vs ikmbare (a bare Qt Widgets window)
//   ikmbench clicks     time of every "&Дальше" click's handler over whole runs, with the repaint
//                       of what it changed and with a repaint of the whole window (the time a
//                       modal box waits for its answer is the student's, and left out)
//   ikmbench memory     peak resident memory with every window shown and at ikm30's first paint,
//                       vs ikmbare
//   ikmbench animation  CPU time per second of wall time while a signal animation runs
//   ikmbench restart    "&Повторить": from the click to the input box for the level shown, and
//                       from its answer to the new run drawn
//   ikmbench animation-ticks [sample...]  the scheme tab's animations alone: ticks, CPU per tick
//   ikmbench startup-detail  where start-up spends its time, step by step in one process
//   ikmbench explorer   the quantisation explorer: each tab's first showing in a fresh process,
//                       from the click to the tab painted, and ikmcoder's tables from process start
//                       to exit
//   ikmbench check      the hand calculation's check: handcheck alone for every built-in variant
//                       with each single wrong bit, and the report window's "&Проверить" click
//                       with the repaint of the window
//   ikmbench sound      the explorer's sound: the 3 s test phrase brought to a level and coded through
//                       all four coders, and from a click on a play button to the sound starting
//   ikmbench labreport  "Сохранить отчёт": the report of a lab work written as PDF, from the call to
//                       the file on the disk, median of repeated runs over levels of every kind
// The probe-* subcommands are the child processes of memory (probe-all, probe-every) and of
// explorer (probe-explorer).
#include "app/mainmenu.h"
#include "coder/codingrun.h"
#include "coder/variants.h"
#include "cputime.h"
#include "explorer/audioplayer.h"
#include "explorer/explorerwindow.h"
#include "explorer/soundtab.h"
#include "findcontrol.h"
#include "firstpaint.h"
#include "lab/labwindow.h"
#include "lab/referencetablewindow.h"
#include "labcontrols.h"
#include "labreport/labdocument.h"
#include "labreport/reportwindow.h"
#include "narration/handcheck.h"
#include "pages/goalwindow.h"
#include "pages/howtowindow.h"
#include "pages/theorywindow.h"
#include "quiz/engine/cp1251text.h"
#include "quiz/engine/report.h"
#include "quiz/engine/reportsummary.h"
#include "quiz/engine/summarytable.h"
#include "quiz/resultswindow.h"
#include "quiz/summarywindow.h"
#include "quiz/testwindow.h"
#include "sound/coders.h"
#include "sound/signal.h"
#include "testwindows.h"
#include "toolkit/artwork.h"
#include "toolkit/tabcontrol.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <vector>

namespace
{

constexpr double kFrameMs = 1000.0 / 60.0;

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// Reports "shown" as soon as the window has been exposed and painted once, then leaves at once.
class ShownProbe : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            QTimer::singleShot(0, [] {
                std::printf("shown %ld\n", peakRssKb());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }
};

void autoAnswer(const QString &sample);

void showTab(int tab);

// The program's windows in this process with every window shown, "shown" printed at the menu's
// next paint; the bare window to compare with is ikmbare, a process of its own. The seven windows
// are the ones the figures have always been taken with; the lab window (both its tabs, its input
// box answered) and the explorer come on top when asked.
int probe(int argc, char **argv, bool labAndExplorer)
{
    QApplication app(argc, argv);
    ShownProbe probe;
    createWindows();
    QList<QWidget *> everyWindow{
        windows::resultsWindow(), windows::testWindow(),           windows::goalWindow(),
        windows::theoryWindow(),  windows::referenceTableWindow(), windows::howToWindow(),
        windows::mainMenu()};
    if (labAndExplorer) {
        autoAnswer(QStringLiteral("171"));
        everyWindow.prepend(windows::explorerWindow());
        everyWindow.prepend(windows::labWindow());
    }
    for (QWidget *w : everyWindow) {
        w->show();
        QApplication::processEvents();
        if (w == windows::labWindow()) {
            showTab(1);
            QApplication::processEvents();
        }
    }
    windows::mainMenu()->installEventFilter(&probe);
    windows::mainMenu()->update();
    return QApplication::exec();
}

struct ProbeResult {
    double ms = 0;
    long rssKb = 0;
};

ProbeResult runProbe(const QString &self, const QString &mode)
{
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(self, {mode});
    process.waitForReadyRead(30000);
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const QByteArray line = process.readAllStandardOutput();
    process.waitForFinished(5000);
    ProbeResult result;
    result.ms = ms;
    if (line.startsWith("shown "))
        result.rssKb = line.mid(6).trimmed().toLong();
    return result;
}

// The two programs measured from outside: the real `ikm30` beside the bench's folder, and the
// bare window `ikmbare` (Qt Widgets only) built next to the bench with the same flags.
struct Programs {
    QString program;
    QString bare;
};

Programs programs(const QString &self)
{
    const QString benchDir = QFileInfo(self).absolutePath();
    // IKM_BENCH_PROGRAM names another build of the program to hold against the same bare window.
    const QString other = qEnvironmentVariable("IKM_BENCH_PROGRAM");
    return {other.isEmpty() ? QDir(benchDir).absoluteFilePath(QStringLiteral("../ikm30")) : other,
            QDir(benchDir).absoluteFilePath(QStringLiteral("ikmbare"))};
}

// The bare window with one line of text: what Qt's first text costs, the floor under the menu.
const QStringList kTextFloor{QStringLiteral("--text")};

struct FirstPaints {
    std::vector<double> ms;
    std::vector<double> mib;
    int failed = 0;
};

void watch(const QString &program, FirstPaints &into, const QStringList &arguments = {})
{
    const FirstPaint seen = watchFirstPaint(program, arguments, QDir::currentPath());
    if (!seen.ok) {
        ++into.failed;
        return;
    }
    into.ms.push_back(seen.ms);
    into.mib.push_back(seen.hwmKb / 1024.0);
}

double ratio(double a, double b)
{
    return b > 0 ? a / b : 0;
}

void startup(const QString &self, int runs)
{
    const Programs p = programs(self);
    FirstPaints program, bare, text;
    FirstPaints warm;
    watch(p.bare, warm); // warm the caches once for all three
    watch(p.bare, warm, kTextFloor);
    watch(p.program, warm);
    for (int i = 0; i < runs; ++i) {
        watch(p.program, program);
        watch(p.bare, bare);
        watch(p.bare, text, kTextFloor);
    }
    const double pm = percentile(program.ms, 0.5), bm = percentile(bare.ms, 0.5);
    const double pr = percentile(program.mib, 0.5), br = percentile(bare.mib, 0.5);
    const double tm = percentile(text.ms, 0.5), tr = percentile(text.mib, 0.5);
    std::printf("\nStart-up, process start to the first paint seen on the X server (%d runs each)\n", runs);
    std::printf("| program | median ms | peak MiB at first paint |\n|---|---|---|\n");
    std::printf("| ikm30, the menu | %.1f | %.1f |\n| ikmbare, bare Qt window | %.1f | %.1f |\n", pm, pr, bm,
                br);
    std::printf("| ratio | %.2f | %.2f |\n", ratio(pm, bm), ratio(pr, br));
    std::printf("| floor: ikmbare --text, one line of text, ratio to bare | %.2f | %.2f |\n", ratio(tm, bm),
                ratio(tr, br));
    if (program.failed + bare.failed + text.failed > 0)
        std::printf("(no first paint seen in %d runs)\n", program.failed + bare.failed + text.failed);
}

void memory(const QString &self, int runs)
{
    const Programs p = programs(self);
    std::vector<double> every, all;
    FirstPaints menu, bare, text;
    for (int i = 0; i < runs; ++i) {
        every.push_back(runProbe(self, QStringLiteral("probe-all")).rssKb / 1024.0);
        all.push_back(runProbe(self, QStringLiteral("probe-every")).rssKb / 1024.0);
        watch(p.program, menu);
        watch(p.bare, bare);
        watch(p.bare, text, kTextFloor);
    }
    const double e = percentile(every, 0.5), m = percentile(menu.mib, 0.5), b = percentile(bare.mib, 0.5);
    std::printf(
        "\nPeak resident memory, median of %d runs\n| process | MiB | ratio to bare |\n|---|---|---|\n",
        runs);
    const double a = percentile(all, 0.5);
    std::printf("| program, every window shown | %.1f | %.2f |\n", e, ratio(e, b));
    std::printf("| program, also the lab window (both tabs) and the explorer | %.1f | %.2f |\n", a,
                ratio(a, b));
    std::printf("| ikm30 at the menu's first paint | %.1f | %.2f |\n", m, ratio(m, b));
    std::printf("| ikmbare, bare Qt window | %.1f | 1.00 |\n", b);
    const double t = percentile(text.mib, 0.5);
    std::printf("| floor: ikmbare --text at its first paint | %.1f | %.2f |\n", t, ratio(t, b));
}

// Time a modal box stood on the screen waiting for its answer: that is the student's time, not
// the handler's, so it is taken out of the click that opened the box.
QElapsedTimer g_clock;
qint64 g_waitingNs = 0;
qint64 g_shownAt = -1;
qint64 g_inputShownAt = -1; // the first input box since the mark was cleared
QTimer *g_answerer = nullptr;

class ModalWatch : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isModal()) {
            g_shownAt = g_clock.nsecsElapsed();
            if (g_inputShownAt < 0 && qobject_cast<QInputDialog *>(watched))
                g_inputShownAt = g_shownAt;
        }
        return false;
    }
};

qint64 g_answeredAt = -1; // the last box answered

void answered()
{
    g_answeredAt = g_clock.nsecsElapsed();
    if (g_shownAt >= 0)
        g_waitingNs += g_answeredAt - g_shownAt;
    g_shownAt = -1;
}

// Answers every input box with the sample and every message box with its default button.
void autoAnswer(const QString &sample)
{
    static ModalWatch watch;
    static QString answer;
    answer = sample;
    if (g_answerer)
        return;
    g_clock.start();
    qApp->installEventFilter(&watch);
    g_answerer = new QTimer(qApp);
    QObject::connect(g_answerer, &QTimer::timeout, [] {
        const QString &sample = answer;
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *input = qobject_cast<QInputDialog *>(modal)) {
            input->setTextValue(sample);
            answered();
            input->accept();
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            answered();
            if (QAbstractButton *b = box->defaultButton())
                b->click();
            else
                box->accept();
        }
    });
    g_answerer->start(1);
}

void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The lab window's controls, as a student reaches them.
LabControls labControls()
{
    return LabControls(windows::labWindow());
}

// The timers of the scheme's signal animations.
std::array<QTimer *, 6> animationTimers()
{
    return labControls().animationTimers();
}

bool animating(const std::array<QTimer *, 6> &timers)
{
    return std::any_of(timers.begin(), timers.end(), [](const QTimer *t) { return t->isActive(); });
}

bool animating()
{
    return animating(animationTimers());
}

// Waits in the event loop until every signal animation has stopped by itself. Kept out of line, so
// a profiler can collect exactly this span (valgrind --toggle-collect='*waitForAnimations*'). The
// wait adds no wakeup of its own to the ticks it measures: it looks after each tick, once the
// program's handler has run (connected later, so called later). The answerer's millisecond ticks
// are the benchmark's too: it rests meanwhile, as nothing can open a box.
Q_NEVER_INLINE void waitForAnimations()
{
    g_answerer->stop();
    // The connections end with the loop, their context.
    QEventLoop loop;
    // Found once: the look after each tick only asks the timers.
    const std::array<QTimer *, 6> timers = animationTimers();
    for (QTimer *t : timers)
        QObject::connect(t, &QTimer::timeout, &loop, [&loop, &timers] {
            if (!animating(timers))
                loop.quit();
        });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    if (animating())
        loop.exec();
    g_answerer->start(1);
}

// The chosen tab of the lab window, as its tab bar would show it.
void showTab(int tab)
{
    TabControl *tabs = labControls().tabs();
    if (tabs->tabIndex() == tab)
        return;
    tabs->setTabIndex(tab);
    windows::labWindow()->onTabChanged();
}

// The lab window open on its own, every box answered with `sample`.
void openLab(const QString &sample)
{
    createWindows();
    autoAnswer(sample);
    windows::mainMenu()->hide();
    windows::labWindow()->showForm();
    settle(50);
}

struct ClickTimes {
    std::vector<double> own;   // the handler and the repaint of what it changed
    std::vector<double> whole; // the handler and a repaint of the whole window
    std::vector<double> steps; // `own` of the clicks that take a run one step on, not to a new run
};

// One whole walkthrough on the chosen tab; adds every click's times.
void walk(int tab, const QString &sample, ClickTimes &times, double *animationCpuMs, double *animationWallMs)
{
    labControls().sampleField()->setText(sample);
    windows::labWindow()->startNewRun();
    showTab(tab);
    QPushButton *next = labControls().nextButton();
    // The pointer rests on the button, as it does when a student clicks it: a box that opens and
    // closes then uncovers the button, not a block of the diagram whose hint it would raise.
    QCursor::setPos(next->mapToGlobal(next->rect().center()));
    settle(20);
    // A run ends when its counter falls back to zero after the last step.
    for (int click = 0; click < 120; ++click) {
        QElapsedTimer clock;
        clock.start();
        g_waitingNs = 0;
        next->click();
        const qint64 handled = clock.nsecsElapsed() - g_waitingNs;
        // What the click changed is painted when its update request is delivered, as the event
        // loop would do next; the whole window's repaint afterwards is what an exposure costs.
        QCoreApplication::sendPostedEvents();
        const qint64 painted = clock.nsecsElapsed() - g_waitingNs;
        const qint64 wholeFrom = clock.nsecsElapsed();
        windows::labWindow()->repaint();
        const qint64 whole = clock.nsecsElapsed() - wholeFrom;
        times.own.push_back(static_cast<double>(painted) / 1e6);
        times.whole.push_back(static_cast<double>(handled + whole) / 1e6);
        const coder::LabSession &session = windows::labWindow()->session();
        const int step = tab == 0 ? session.codingStep() : session.schemeStep();
        if (step != 0)
            times.steps.push_back(times.own.back());
        if (qEnvironmentVariableIsSet("IKM_BENCH_VERBOSE"))
            std::fprintf(stderr, "tab %d sample %s click %d -> step %d: %.2f ms (whole window %.2f ms)\n",
                         tab, qPrintable(sample), click, int(step), times.own.back(), times.whole.back());
        if (animationCpuMs && animating()) {
            const double cpu0 = cputime::totalMs();
            QElapsedTimer wall;
            wall.start();
            waitForAnimations();
            *animationCpuMs += cputime::totalMs() - cpu0;
            *animationWallMs += static_cast<double>(wall.nsecsElapsed()) / 1e6;
        } else {
            settle(2);
        }
        if (step == 0)
            break;
    }
}

// The bare window's moving label, run beside the program: what one see-through label moved at the
// program's tick costs Qt on this machine and X server, as its wall seconds and CPU ms per second.
QStringList movingFloor()
{
    QProcess process;
    process.start(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("ikmbare")),
                  {QStringLiteral("--moving")});
    process.waitForFinished(60000);
    const QStringList figures = QString::fromLatin1(process.readAllStandardOutput()).split(QLatin1Char(' '));
    return figures.size() == 2 ? figures : QStringList{QStringLiteral("-"), QStringLiteral("-")};
}

void clicksAndAnimation(bool clicks, bool animation)
{
    openLab(QStringLiteral("0"));
    const QStringList samples{QStringLiteral("171"),    QStringLiteral("-16"),   QStringLiteral("0"),
                              QStringLiteral("2047,5"), QStringLiteral("-9999"), QStringLiteral("33,33")};
    ClickTimes coding, scheme;
    double cpu = 0, wall = 0;
    for (const QString &sample : samples) {
        autoAnswer(sample);
        walk(0, sample, coding, nullptr, nullptr);
        walk(1, sample, scheme, animation ? &cpu : nullptr, animation ? &wall : nullptr);
        showTab(0);
    }
    if (clicks) {
        std::printf("\nClick handlers with repaint, samples %s\n",
                    qPrintable(samples.join(QLatin1String("; "))));
        std::printf("| walkthrough | repaint | clicks | p50 ms | p99 ms | max ms | frame ms |\n"
                    "|---|---|---|---|---|---|---|\n");
        const auto row = [](const char *tab, const char *repaint, const std::vector<double> &t) {
            std::printf("| %s | %s | %zu | %.2f | %.2f | %.2f | %.1f |\n", tab, repaint, t.size(),
                        percentile(t, 0.5), percentile(t, 0.99), percentile(t, 1.0), kFrameMs);
        };
        row("coding tab", "what the click changed", coding.own);
        row("scheme tab", "what the click changed", scheme.own);
        row("coding tab", "whole window", coding.whole);
        row("scheme tab", "whole window", scheme.whole);
        row("coding tab, steps only", "what the click changed", coding.steps);
        row("scheme tab, steps only", "what the click changed", scheme.steps);
    }
    if (animation) {
        std::printf("\nSignal animations\n| measured | wall s | CPU ms per s |\n|---|---|---|\n");
        std::printf("| the scheme's animations | %.1f | %.1f |\n", wall / 1000.0,
                    wall > 0 ? cpu / wall * 1000.0 : 0);
        const QStringList floor = movingFloor();
        std::printf("| floor: ikmbare --moving, one label moved 5 px a tick | %s | %s |\n",
                    qPrintable(floor[0]), qPrintable(floor[1].trimmed()));
    }
    std::fflush(stdout);
    std::_Exit(0);
}

// Paint events per control while the animations run, for IKM_BENCH_VERBOSE.
class PaintCount : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (counting && event->type() == QEvent::Paint) {
            const auto *paint = static_cast<QPaintEvent *>(event);
            Row &row =
                rows[watched->objectName().isEmpty() ? QString::fromLatin1(watched->metaObject()->className())
                                                     : watched->objectName()];
            ++row.events;
            row.pixels += paintedPixels(paint->region());
        }
        return false;
    }
    static long paintedPixels(const QRegion &region)
    {
        long n = 0;
        for (const QRect &r : region)
            n += long(r.width()) * r.height();
        return n;
    }
    struct Row {
        long events = 0;
        long pixels = 0;
    };
    bool counting = false;
    QMap<QString, Row> rows;
};

// The animations of whole scheme walkthroughs counted tick by tick: CPU per tick does not depend on
// how busy the shared machine keeps the timers, and the tick count shows timers that tick idly.
void animationTicks(const QStringList &samples)
{
    openLab(samples.value(0));
    long ticks = 0;
    for (QTimer *t : animationTimers())
        QObject::connect(t, &QTimer::timeout, [&ticks] { ++ticks; });
    double cpu = 0, sys = 0, wallMs = 0;
    PaintCount paints;
    const bool verbose = qEnvironmentVariableIsSet("IKM_BENCH_VERBOSE");
    if (verbose)
        qApp->installEventFilter(&paints);
    for (const QString &sample : samples) {
        autoAnswer(sample);
        labControls().sampleField()->setText(sample);
        windows::labWindow()->startNewRun();
        showTab(1);
        settle(20);
        QPushButton *next = labControls().nextButton();
        for (int click = 0; click < 120; ++click) {
            next->click();
            windows::labWindow()->repaint();
            const int step = windows::labWindow()->session().schemeStep();
            if (animating()) {
                const double cpu0 = cputime::totalMs(), sys0 = cputime::systemMs();
                QElapsedTimer wall;
                wall.start();
                paints.counting = true;
                waitForAnimations();
                paints.counting = false;
                cpu += cputime::totalMs() - cpu0;
                sys += cputime::systemMs() - sys0;
                wallMs += static_cast<double>(wall.nsecsElapsed()) / 1e6;
            } else {
                settle(2);
            }
            if (step == 0)
                break;
        }
        showTab(0);
    }
    std::printf("\nSignal animation ticks, samples %s\n", qPrintable(samples.join(QLatin1String("; "))));
    std::printf("| ticks | wall s | CPU ms | of it system ms | CPU ms per s | CPU us per tick |\n"
                "|---|---|---|---|---|---|\n");
    std::printf("| %ld | %.1f | %.1f | %.1f | %.1f | %.1f |\n", ticks, wallMs / 1000.0, cpu, sys,
                wallMs > 0 ? cpu / wallMs * 1000.0 : 0, ticks > 0 ? cpu * 1000.0 / double(ticks) : 0);
    if (verbose) {
        std::printf("\n| painted control | paint events | pixels |\n|---|---|---|\n");
        for (auto it = paints.rows.cbegin(); it != paints.rows.cend(); ++it)
            std::printf("| %s | %ld | %ld |\n", qPrintable(it.key()), it->events, it->pixels);
    }
    std::fflush(stdout);
    std::_Exit(0);
}

// "&Повторить" on either tab: from the click until the input box for the level is on the screen,
// and from the student's answer until the new run is drawn: the two waits a new run has.
void restart()
{
    openLab(QStringLiteral("171"));
    std::vector<double> times, drawn;
    for (int tab : {0, 1}) {
        showTab(tab);
        for (const char *sample : {"171", "-16", "0", "2047,5", "33,33", "-1000"}) {
            autoAnswer(QString::fromLatin1(sample));
            settle(5);
            const qint64 start = g_clock.nsecsElapsed();
            g_inputShownAt = -1;
            labControls().repeatButton()->click();
            QCoreApplication::sendPostedEvents();
            const qint64 end = g_clock.nsecsElapsed();
            if (g_inputShownAt >= 0) {
                times.push_back(static_cast<double>(g_inputShownAt - start) / 1e6);
                drawn.push_back(static_cast<double>(end - g_answeredAt) / 1e6);
            }
            settle(5);
        }
    }
    std::printf("\nRun restart (%zu restarts)\n", times.size());
    std::printf("| wait | p50 ms | max ms |\n|---|---|---|\n");
    std::printf("| click to the input box shown | %.2f | %.2f |\n", percentile(times, 0.5),
                percentile(times, 1.0));
    std::printf("| answer to the new run drawn | %.2f | %.2f |\n", percentile(drawn, 0.5),
                percentile(drawn, 1.0));
    std::fflush(stdout);
    std::_Exit(0);
}

// The explorer opened from the menu, then every tab shown for the first time, each timed from the
// click to the page painted (the menu's button for the first tab, the tab bar for the others);
// prints one line "tabs" and, for each tab, its wall and CPU milliseconds.
int probeExplorer(int argc, char **argv)
{
    QApplication app(argc, argv);
    createWindows();
    windows::mainMenu()->showForm();
    settle(200);
    std::printf("tabs");
    for (int tab = 0; tab < ExplorerWindow::kTabCount; ++tab) {
        const double cpu0 = cputime::totalMs();
        QElapsedTimer clock;
        clock.start();
        if (tab == 0) {
            // The window makes its first chart when it is activated, right after the click.
            windows::menuButton("Button9")->click();
            while (!windows::explorerWindow()->findChild<QWidget *>(QStringLiteral("Chart1")) &&
                   clock.elapsed() < 10000)
                QApplication::processEvents(QEventLoop::AllEvents, 1);
        } else {
            windows::explorerWindow()->showTab(tab);
        }
        QCoreApplication::sendPostedEvents();
        windows::explorerWindow()->repaint();
        std::printf(" %.2f %.2f", static_cast<double>(clock.nsecsElapsed()) / 1e6, cputime::totalMs() - cpu0);
        settle(50);
    }
    std::printf("\n");
    std::fflush(stdout);
    std::_Exit(0);
}

// The explorer's tabs, each a fresh process, and ikmcoder's tables, medians of `runs`.
void explorer(const QString &self, int runs)
{
    constexpr std::size_t kTabs = ExplorerWindow::kTabCount;
    std::array<std::vector<double>, kTabs> tabs, cpu;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        process.start(self, {QStringLiteral("probe-explorer")});
        process.waitForFinished(60000);
        const QList<QByteArray> words = process.readAllStandardOutput().trimmed().split(' ');
        if (words.size() != 2 * kTabs + 1 || words[0] != "tabs")
            continue;
        for (std::size_t t = 0; t < kTabs; ++t) {
            tabs[t].push_back(words[2 * static_cast<int>(t) + 1].toDouble());
            cpu[t].push_back(words[2 * static_cast<int>(t) + 2].toDouble());
        }
    }
    const char *const names[kTabs] = {"Характеристика (with the window)", "Ошибка квантования",
                                      "Защищённость", "Сигнал", "Звучание (with its audio output)"};
    std::printf("\nQuantisation explorer, each tab's first showing: click to painted (%d processes)\n", runs);
    std::printf("| tab | p50 ms | max ms | CPU p50 ms |\n|---|---|---|---|\n");
    for (std::size_t t = 0; t < kTabs; ++t)
        std::printf("| %s | %.1f | %.1f | %.1f |\n", names[t], percentile(tabs[t], 0.5),
                    percentile(tabs[t], 1.0), percentile(cpu[t], 0.5));

    const QString tool = QDir(QFileInfo(self).absolutePath()).absoluteFilePath(QStringLiteral("../ikmcoder"));
    const QList<QStringList> commands{{"characteristic", "--csv"},
                                      {"error", "--csv"},
                                      {"snr", "--csv"},
                                      {"snr", "--step", "0.1", "--csv"},
                                      {"signal", "--duration", "100", "--csv"},
                                      {"encode", "--csv", "171"}};
    // The CPU the tool used (its own, from the kernel's account of finished children) beside the wall
    // time, which on a busy machine is mostly waiting for a core.
    auto childrenCpuMs = [] {
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    };
    std::printf("\nikmcoder, process start to exit (%d runs each)\n"
                "| command | p50 ms | max ms | CPU p50 ms |\n|---|---|---|---|\n",
                runs);
    for (const QStringList &args : commands) {
        std::vector<double> ms, cpu;
        for (int i = 0; i < runs; ++i) {
            QProcess process;
            const double cpu0 = childrenCpuMs();
            QElapsedTimer clock;
            clock.start();
            process.start(tool, args);
            process.waitForFinished(60000);
            if (process.exitCode() == 0) {
                ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
                cpu.push_back(childrenCpuMs() - cpu0);
            }
        }
        std::printf("| ikmcoder %s | %.1f | %.1f | %.1f |\n", qPrintable(args.join(QLatin1Char(' '))),
                    percentile(ms, 0.5), percentile(ms, 1.0), percentile(cpu, 0.5));
    }
}

// The test phrase brought to a level and coded through the four coders, with the SNR of each: the
// first time (which makes each coder's table of 65536 outputs) and then, median of many runs.
void soundCoding()
{
    QFile resource(QStringLiteral(":/content/sound/phrase.wav"));
    resource.open(QIODevice::ReadOnly);
    const sound::Loaded phrase = sound::load(resource.readAll());
    if (!phrase.problem.isEmpty()) {
        std::printf("the test phrase does not read: %s\n", qPrintable(phrase.problem));
        return;
    }
    auto codeAll = [&phrase] {
        QElapsedTimer clock;
        clock.start();
        const sound::Piece original = sound::atLevel(phrase.signal, -20);
        double sum = 0;
        for (int law = 0; law < 4; ++law)
            sum += sound::snr(original, sound::coded(static_cast<sound::Law>(law), original));
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        return std::isfinite(sum) ? ms : -1;
    };
    const double first = codeAll();
    std::vector<double> runs;
    for (int i = 0; i < 201; ++i)
        runs.push_back(codeAll());
    std::printf("\nSound: the test phrase (%.2f s) at -20 dBm0 through the four coders, with their SNR\n"
                "| run | ms |\n|---|---|\n| first (the coders' tables made) | %.2f |\n"
                "| p50 of 201 | %.3f |\n| max | %.3f |\n",
                double(phrase.signal.size()) / sound::kRate, first, percentile(runs, 0.5),
                percentile(runs, 1.0));
}

// From a click on the sound page's "Слушать после кодера" to the audio output taking the piece's
// first samples, through a PulseAudio server of the bench's own with a null sink (so the figure is
// the program's and the sound server's, with no sound card's buffer in it); median of 21 clicks.
// Without PulseAudio installed it says so and measures nothing.
void soundStart(int argc, char **argv)
{
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (pulseaudio.isEmpty()) {
        std::printf("\nSound start: pulseaudio is not installed, not measured\n");
        return;
    }
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("native"));
    qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + socket));
    qputenv("PULSE_RUNTIME_PATH", QFile::encodeName(dir.filePath(QStringLiteral("runtime"))));
    QProcess server;
    server.start(pulseaudio, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                              QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disable-shm=yes"),
                              QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                              QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket,
                              QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=ikm")});
    QElapsedTimer wait;
    wait.start();
    while (!QFile::exists(socket) && wait.elapsed() < 10000)
        server.waitForFinished(20);
    QApplication app(argc, argv);
    AudioPlayer player;
    if (!player.available()) {
        std::printf("\nSound start: the bench's PulseAudio server did not answer, not measured\n");
        server.kill();
        server.waitForFinished();
        return;
    }
    SoundTab tab(&player, QSize(832, 540), nullptr);
    tab.show();
    settle(100);
    std::vector<double> runs;
    for (int i = 0; i < 21; ++i) {
        bool started = false;
        const QMetaObject::Connection c =
            QObject::connect(&player, &AudioPlayer::started, [&started] { started = true; });
        QElapsedTimer clock;
        clock.start();
        tab.findChild<QPushButton *>(QStringLiteral("PlayCodedButton"))->click();
        while (!started && clock.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        if (started)
            runs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        QObject::disconnect(c);
        tab.findChild<QPushButton *>(QStringLiteral("StopButton"))->click();
        settle(50);
    }
    std::printf("\nSound start: click on a play button to the output taking the first samples (%zu clicks)\n"
                "| p50 ms | max ms |\n|---|---|\n| %.2f | %.2f |\n",
                runs.size(), percentile(runs, 0.5), percentile(runs, 1.0));
    server.kill();
    server.waitForFinished();
}

// Where start-up spends its time, in the program's order: the menu, its title page (rendered and
// kept the first time, read the second), its showing; then the other windows in creation order.
int startupDetail(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    std::printf("| step | ms |\n|---|---|\n| application | %.1f |\n", clock.nsecsElapsed() / 1e6);
    auto timed = [&](const char *name, auto make) {
        clock.restart();
        make();
        std::printf("| %s | %.1f |\n", name, clock.nsecsElapsed() / 1e6);
    };
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    timed("title page, rendered unless kept", [&] { artwork::storedTitlePicture(cache); });
    timed("title page, kept", [&] { artwork::storedTitlePicture(cache); });
    // Each window on its own, outside the registry: none of them reaches another while it is made,
    // and the process ends without destroying them.
    // The menu is handed an empty registry: it asks it for a window only when a button is pressed.
    const AppWindows registry;
    MainMenu *menu = nullptr;
    timed("MainMenu", [&] { menu = new MainMenu(registry); });
    timed("show menu", [&] {
        menu->showForm();
        QApplication::processEvents();
    });
    QList<QWidget *> made;
    timed("ResultsWindow", [&] { made << new ResultsWindow; });
    timed("TestWindow", [&] { made << new TestWindow; });
    timed("GoalWindow", [&] { made << new GoalWindow; });
    timed("TheoryWindow", [&] { made << new TheoryWindow; });
    timed("ReferenceTableWindow", [&] { made << new ReferenceTableWindow; });
    timed("LabWindow", [&] { made << new LabWindow; });
    timed("HowToWindow", [&] { made << new HowToWindow; });
    timed("ExplorerWindow", [&] { made << new ExplorerWindow; });
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace

// A report of `attempts` graded attempts of five questions, as the test window writes them; with
// `ownGroups` every attempt has a group of its own.
QByteArray reportOf(int attempts, bool ownGroups)
{
    QStringList lines;
    QByteArray bytes;
    const QDateTime start(QDate(2026, 12, 15), QTime(8, 0));
    for (int i = 0; i < attempts; ++i) {
        lines = report::openingLines(start.addSecs(i),
                                     ownGroups ? QStringLiteral("ИКМ-%1").arg(i) : QStringLiteral("ИКМ-21"),
                                     QStringLiteral("Студент %1 И.И.").arg(i));
        lines << QStringLiteral("Тест успешно пройден с отметкой 4 балла из 5 возможных!");
        for (int k = 1; k <= 5; ++k)
            lines << QString() << QStringLiteral("Вопрос №%1").arg(k)
                  << QStringLiteral("Какой шаг квантования в 4-м сегменте?") << QStringLiteral("1) 8 у.е.")
                  << QStringLiteral("2) 4 у.е.") << QStringLiteral("3) 16 у.е.")
                  << QStringLiteral("Дан ответ 1       Правильный ответ 1");
        bytes += cp1251::joinLines(lines);
    }
    return bytes;
}

// The teacher's windows over large reports: the summary of 10 000 and 100 000 attempts, read on
// this thread (the cost of the reading thread) and in the window to its reportRead(); the results
// window's reading of a 100 MB report, with the memory it takes.
void reports()
{
    std::printf("Teacher's windows over large reports (ms)\n");
    std::printf("%-44s %9s %9s %9s\n", "", "read", "window", "report MB");
    for (const auto &[attempts, ownGroups] :
         {std::pair{10000, false}, std::pair{100000, false}, std::pair{100000, true}}) {
        QTemporaryDir dir;
        const QByteArray bytes = reportOf(attempts, ownGroups);
        QFile file(QDir(dir.path()).filePath(QStringLiteral("test.ikm")));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return;
        file.close();
        QElapsedTimer timer;
        timer.start();
        reportsummary::Summary summary;
        reportsummary::addPath(summary, dir.path());
        reportsummary::finish(summary);
        const SummaryModel::Content content = SummaryModel::prepare(summary.attempts);
        const double readMs = double(timer.nsecsElapsed()) / 1e6;
        SummaryWindow window;
        window.show();
        QEventLoop loop;
        QObject::connect(&window, &SummaryWindow::reportRead, &loop, &QEventLoop::quit);
        timer.restart();
        window.readReport(dir.path());
        loop.exec();
        const double windowMs = double(timer.nsecsElapsed()) / 1e6;
        const QString label =
            QStringLiteral("summary, %1 attempts%2").arg(attempts).arg(ownGroups ? ", a group each" : "");
        std::printf("%-44s %9.0f %9.0f %9.1f\n", label.toUtf8().constData(), readMs, windowMs,
                    double(bytes.size()) / (1 << 20));
    }
    {
        QTemporaryDir dir;
        QFile file(QDir(dir.path()).filePath(QStringLiteral("test.ikm")));
        if (!file.open(QIODevice::WriteOnly))
            return;
        const QByteArray block = reportOf(1000, false);
        while (file.size() < 100LL << 20)
            file.write(block);
        file.close();
        const long before = peakRssKb();
        QElapsedTimer timer;
        timer.start();
        const reportsummary::ReportText read =
            reportsummary::readReportText(dir.path(), ResultsWindow::kShownReportBytes);
        const double readMs = double(timer.nsecsElapsed()) / 1e6;
        QPlainTextEdit memo;
        memo.resize(561, 353);
        memo.show();
        timer.restart();
        memo.setPlainText(read.text);
        QCoreApplication::processEvents();
        const double showMs = double(timer.nsecsElapsed()) / 1e6;
        std::printf("%-44s %9.0f %9.0f %9.1f  peak memory +%ld MB\n", "results window, whole report", readMs,
                    showMs, double(read.size) / (1 << 20), (peakRssKb() - before) / 1024);
    }
}

// The check of a hand calculation must answer within one frame: handcheck itself for every
// built-in variant with its right word and each single wrong bit (the longest diagnoses), and the
// report window's click, its marks and diagnosis shown and the window repainted.
void check()
{
    std::vector<double> alone;
    std::vector<double> clicks;
    QElapsedTimer timer;
    ReportWindow window;
    window.show();
    QCoreApplication::processEvents();
    for (int run = 0; run < 5; ++run) {
        for (const variants::Variant &variant : variants::builtIn()) {
            const QString word = coder::codeSample(variant.level).codeWord();
            for (int bit = 0; bit <= 8; ++bit) {
                QString typed = word;
                if (bit > 0)
                    typed[bit - 1] =
                        typed.at(bit - 1) == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
                const handcheck::Typed fields{typed, QStringLiteral("100"), QStringLiteral("-1,5"),
                                              QStringLiteral("101"), QStringLiteral("0,5")};
                timer.start();
                const handcheck::Verdicts verdicts = handcheck::check(variant.level, fields);
                alone.push_back(double(timer.nsecsElapsed()) / 1e6);
                if (verdicts[0].diagnosis.isNull() && bit > 0)
                    std::fprintf(stderr, "no diagnosis for variant %d\n", variant.number);
            }
            findControl<QSpinBox>(&window, QStringLiteral("SpinVariant"))->setValue(variant.number);
            findControl<QLineEdit>(&window, QStringLiteral("EditCode"))
                ->setText(word.left(7) +
                          (word.endsWith(QLatin1Char('1')) ? QLatin1Char('0') : QLatin1Char('1')));
            timer.start();
            findControl<QPushButton>(&window, QStringLiteral("ButtonCheck"))->click();
            window.repaint();
            clicks.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    std::printf("\nHand calculation's check\n| measured | calls | p50 ms | max ms | frame ms "
                "|\n|---|---|---|---|---|\n");
    std::printf("| handcheck::check, every variant, each wrong bit | %zu | %.3f | %.3f | %.1f |\n",
                alone.size(), percentile(alone, 0.5), percentile(alone, 1.0), kFrameMs);
    std::printf("| \"&Проверить\" with the window repainted | %zu | %.2f | %.2f | %.1f |\n", clicks.size(),
                percentile(clicks, 0.5), percentile(clicks, 1.0), kFrameMs);
}

// The report of a lab work saved as PDF: the walkthroughs run to their ends, the pages laid out,
// the file written. Levels of both signs, a low and a high segment and the overload; the first
// saving, which loads the fonts, is told apart from the median of the runs after it.
void labReport(int runs)
{
    QTemporaryDir dir;
    coder::LabWork work;
    work.name = QStringLiteral("Студент И.И.");
    work.group = QStringLiteral("ИКМ-21");
    work.variant = 7;
    work.typed = {QStringLiteral("11000101"), QStringLiteral("168"), QStringLiteral("-3"),
                  QStringLiteral("172"), QStringLiteral("1")};
    work.conclusions = QStringLiteral("Кодер с нелинейной шкалой квантования.");
    work.date = QDateTime(QDate(2027, 1, 3), QTime(10, 0));
    const QString path = QDir(dir.path()).filePath(QStringLiteral("report.pdf"));
    std::vector<double> times;
    double first = 0;
    const std::array<double, 5> levels{171, -100, 3.5, -1500, 2100};
    for (int run = 0; run <= runs; ++run) {
        work.level = levels.at(std::size_t(run) % levels.size());
        QElapsedTimer timer;
        timer.start();
        QString error;
        if (!labdocument::writePdf(work, path, &error)) {
            std::printf("saving the lab report failed: %s\n", error.toUtf8().constData());
            return;
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (run == 0)
            first = ms;
        else
            times.push_back(ms);
    }
    std::printf(
        "\nSaving the lab report as PDF (ms)\n| | first | median of %d | slowest |\n|---|---|---|---|\n",
        runs);
    std::printf("| report of the work, %.0f KiB | %.0f | %.0f | %.0f |\n",
                double(QFileInfo(path).size()) / 1024, first, percentile(times, 0.5), percentile(times, 1.0));
}

int main(int argc, char **argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("probe-all"))
        return probe(argc, argv, false);
    if (mode == QLatin1String("probe-every"))
        return probe(argc, argv, true);
    if (mode == QLatin1String("startup-detail"))
        return startupDetail(argc, argv);
    if (mode == QLatin1String("probe-explorer"))
        return probeExplorer(argc, argv);
    if (mode.isEmpty()) {
        // Every measurement in a fresh process of its own, so none warms or loads the next.
        const QString self = QString::fromLocal8Bit(argv[0]);
        for (const char *part : {"startup", "memory", "clicks", "restart", "animation", "explorer", "reports",
                                 "sound", "labreport", "check"}) {
            QProcess process;
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process.start(self, {QString::fromLatin1(part)});
            process.waitForFinished(-1);
            std::fputs(process.readAllStandardOutput().constData(), stdout);
            std::fflush(stdout);
        }
        return 0;
    }
    if (mode == QLatin1String("startup"))
        startup(QString::fromLocal8Bit(argv[0]), 15);
    else if (mode == QLatin1String("memory"))
        memory(QString::fromLocal8Bit(argv[0]), 5);
    else if (mode == QLatin1String("explorer"))
        explorer(QString::fromLocal8Bit(argv[0]), 9);
    else if (mode == QLatin1String("sound")) {
        {
            QCoreApplication app(argc, argv);
            soundCoding();
        }
        soundStart(argc, argv);
    } else if (mode == QLatin1String("reports")) {
        QApplication app(argc, argv);
        reports();
    } else if (mode == QLatin1String("check")) {
        QApplication app(argc, argv);
        check();
    } else if (mode == QLatin1String("labreport")) {
        QApplication app(argc, argv);
        labReport(25);
    } else if (mode == QLatin1String("restart")) {
        QApplication app(argc, argv);
        restart();
    } else if (mode == QLatin1String("animation-ticks")) {
        // ikmbench animation-ticks [sample...]: the scheme tab's animations only, counted per tick.
        QApplication app(argc, argv);
        QStringList samples;
        for (int i = 2; i < argc; ++i)
            samples << QString::fromLocal8Bit(argv[i]);
        if (samples.isEmpty())
            samples << QStringLiteral("171");
        animationTicks(samples);
    } else if (mode == QLatin1String("clicks") || mode == QLatin1String("animation")) {
        QApplication app(argc, argv);
        clicksAndAnimation(mode == QLatin1String("clicks"), mode == QLatin1String("animation"));
    }
    return 0;
}
