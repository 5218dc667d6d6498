// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// ikmshots: the README's pictures, taken from the program's own windows as a student sees them.
//
//   ikmshots DIR          the pictures at the screen's device pixel ratio, into DIR
//   ikmshots --list       the names of the pictures, one a line
//   ikmshots --compare DIR NEW...   whether each picture NEW shows what DIR's picture of its name shows
//
// scripts/screenshots.sh runs it under a virtual X server, once at ratio 1 (docs/screenshots/)
// and once with QT_SCALE_FACTOR=1.5 (docs/screenshots/scale-150/). Every window is found by its
// objectName and brought to its state the way a student's clicks bring it; the test's draw is the
// one random thing, and it is drawn again until the answers stand in the order of the source.
// The working directory is a scratch folder holding the pictures' own question bank and an empty
// department settings file, so nothing of the machine's settings, home or data folders shows.

#include "app/mainmenu.h"
#include "explorer/explorerwindow.h"
#include "findcontrol.h"
#include "lab/labwindow.h"
#include "lab/referencetablewindow.h"
#include "labcontrols.h"
#include "labreport/reportwindow.h"
#include "pages/goalwindow.h"
#include "pages/howtowindow.h"
#include "pages/theorywindow.h"
#include "quiz/engine/questionbank.h"
#include "quiz/engine/questiondbwriter.h"
#include "quiz/summarywindow.h"
#include "quiz/testwindow.h"
#include "scheme/schemetab.h"
#include "scheme/schemeview.h"
#include "testwindows.h"
#include "toolkit/apphint.h"
#include "toolkit/form.h"
#include "toolkit/tabcontrol.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

namespace
{

// Lets the event loop run until `done` holds or `ms` of wall time have gone; the animations of
// the scheme run on real timers.
bool waitFor(const std::function<bool()> &done, int ms = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

QWidget *window(const char *objectName)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(objectName))
            return w;
    std::fprintf(stderr, "ikmshots: no window %s\n", objectName);
    std::exit(1);
}

// Every input box (the lab's level) is answered with 171, every message box with its default.
void answerBoxes()
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *input = qobject_cast<QInputDialog *>(modal)) {
            input->setTextValue(QStringLiteral("171"));
            input->accept();
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (QAbstractButton *b = box->defaultButton())
                b->click();
            else
                box->accept();
        }
    });
    timer->start(5);
}

// The test's one question, as the shipped bank asks it.
const char kQuestion[] = "@test-length 1\n"
                         "\n"
                         "? В каких пределах лежит ошибка равномерного квантования, если отсчет\n"
                         "| заменяется ближайшим разрешенным уровнем?\n"
                         "- не превышает по модулю шага квантования\n"
                         "+ не превышает по модулю половины шага квантования\n"
                         "- не превышает по модулю четверти шага квантования\n"
                         "- не ограничена и зависит от частоты сигнала\n";

const char kQuestionShown[] = "В каких пределах лежит ошибка равномерного квантования, если отсчет\n"
                              "заменяется ближайшим разрешенным уровнем?\n"
                              "1) не превышает по модулю шага квантования\n"
                              "2) не превышает по модулю половины шага квантования\n"
                              "3) не превышает по модулю четверти шага квантования\n"
                              "4) не ограничена и зависит от частоты сигнала";

bool writeBank(const QString &dir)
{
    const bank::ParseResult parsed = bank::parseQuestionSource(QByteArray(kQuestion));
    return parsed.problems.isEmpty() && bank::writeDatabase(bank::encodeDatabase(parsed.bank), dir).isEmpty();
}

// A class's day of test reports: nine attempts of three groups, with a name a spreadsheet would
// take for a formula, and the three kinds of damage the summary names.
QByteArray classDay()
{
    struct Attempt {
        const char *when, *group, *name;
        int score; // -1: not handed in
    };
    const Attempt attempts[] = {
        {"14.12.2026 9:05:12", "ИКМ-21", "Яковлев Я.Я.", 4},
        {"14.12.2026 9:07:40", "ИКМ-21", "Петров П.П.", 2},
        {"14.12.2026 10:41:03", "ИКМ-9", "бригада 3", 5},
        {"14.12.2026 10:44:55", "ИКМ-9", "Смирнова А.В.", -1},
        {"15.12.2026 8:31:20", "ИКМ-22", "Кузнецов Д.А.", 3},
        {"15.12.2026 8:33:02", "ИКМ-22", "=HYPERLINK(\"http://x\";\"жми\")", 1},
        {"15.12.2026 8:35:47", "ИКМ-22", "Орлова Е.С.", -1},
        {"15.12.2026 11:02:10", "ИКМ-21", "Иванов И.И.", 5},
        {"15.12.2026 11:05:33", "ИКМ-9", "Соколов Н.Н.", 2},
    };
    auto points = [](int n) {
        return n == 1           ? QStringLiteral("балл")
               : n < 5 && n > 0 ? QStringLiteral("балла")
                                : QStringLiteral("баллов");
    };
    QStringList lines;
    int index = 0;
    for (const Attempt &a : attempts) {
        lines << QString(68, u'#') << QString() << QString::fromUtf8(a.when) << QString()
              << QStringLiteral("Учебная группа: ") + QString::fromUtf8(a.group)
              << QStringLiteral("Фамилия, инициалы /или номер бригады/: ") + QString::fromUtf8(a.name);
        if (a.score >= 0) {
            lines << (a.score >= 3 ? QStringLiteral("Тест успешно пройден с отметкой %1 %2 из 5 возможных!")
                                   : QStringLiteral("Тест непройден! Отметка %1 %2 из 5 возможных!"))
                         .arg(a.score)
                         .arg(points(a.score));
            // Kuznetsov's questions break off at the fourth.
            const int shown = index == 4 ? 3 : 5;
            for (int q = 1; q <= shown; ++q)
                lines << QString() << QStringLiteral("Вопрос №%1").arg(q)
                      << QStringLiteral("Какой закон компандирования принят в ИКМ-30?")
                      << QStringLiteral("1) A-закон, 13 сегментов")
                      << QStringLiteral("2) мю-закон, 15 сегментов")
                      << QStringLiteral("Дан ответ 1       Правильный ответ 1");
            if (index == 4)
                lines << QString() << QStringLiteral("Вопрос №4");
        }
        lines << QString();
        if (index == 1) // a line of an editor's, between two records
            lines << QStringLiteral("проверено") << QString();
        ++index;
    }
    // A record whose opening lines were cut off by a full disk.
    lines << QString(68, u'#') << QString() << QStringLiteral("15.12.2026 11:20:") << QString();
    QStringEncoder encoder("windows-1251");
    return encoder.encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void clickUntil(QPushButton *button, const std::function<bool()> &done)
{
    for (int click = 0; click < 200 && !done(); ++click) {
        button->click();
        settle();
    }
    if (!done()) {
        std::fprintf(stderr, "ikmshots: the window never reached the state wanted\n");
        std::exit(1);
    }
}

LabWindow *openLab(int tab)
{
    LabWindow *lab = windows::labWindow();
    windows::mainMenu()->hide();
    lab->offerLevel(171);
    lab->showForm();
    settle();
    // As the student picks the tab: no run is under way yet, so nothing is asked.
    LabControls(lab).tabs()->tabBar()->setCurrentIndex(tab);
    lab->startNewRun();
    settle();
    return lab;
}

bool animating(LabWindow *lab)
{
    for (QTimer *t : LabControls(lab).animationTimers())
        if (t->isActive())
            return true;
    return false;
}

void closeAll()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != windows::mainMenu())
            w->hide();
    windows::mainMenu()->show();
    settle();
}

QString narration(LabWindow *lab)
{
    return LabControls(lab).narrationBox()->toPlainText();
}

// The pictures: name, whether it is taken at ratio 1, at 1.5, and how the window gets there.
struct Shot {
    const char *name;
    bool atOne;
    bool atOneAndHalf;
    std::function<QWidget *()> take;
};

QString g_reportDir;

const std::vector<Shot> &shots()
{
    static const std::vector<Shot> list{
        {"menu", true, true, [] { return window(MainMenu::kObjectName); }},
        {"coding", false, true, [] { return static_cast<QWidget *>(openLab(0)); }},
        {"coding-segment", true, false,
         [] {
             LabWindow *lab = openLab(0);
             clickUntil(LabControls(lab).nextButton(), [lab] {
                 return narration(lab).contains(QStringLiteral("заканчивается второй этап"));
             });
             return static_cast<QWidget *>(lab);
         }},
        {"coding-level", true, false,
         [] {
             LabWindow *lab = openLab(0);
             clickUntil(LabControls(lab).nextButton(), [lab] {
                 return LabControls(lab).codeWordField()->text() == QLatin1String("1100010X") &&
                        narration(lab).contains(QStringLiteral("записывается \"0\""));
             });
             return static_cast<QWidget *>(lab);
         }},
        {"scheme-hint", true, true,
         [] {
             LabWindow *lab = openLab(1);
             clickUntil(LabControls(lab).nextButton(), [lab] {
                 return LabControls(lab).codeWordField()->text() == QLatin1String("111XXXXX");
             });
             waitFor([lab] { return !animating(lab); });
             // The pointer comes from the diagram's background, where no hint is, onto the expander;
             // on an X server it moves asynchronously, so the hint is waited for.
             QTest::mouseMove(LabControls(lab).schemePanel(), QPoint(290, 10));
             waitFor([] { return windows::appHint()->hint().isEmpty(); }, 5000);
             QWidget *expander =
                 findControl<QWidget>(LabControls(lab).schemePanel(), QStringLiteral("Label39"));
             QTest::mouseMove(expander, expander->rect().center());
             if (!waitFor([] { return windows::appHint()->hint() == QLatin1String("Ekspander"); }, 5000)) {
                 std::fprintf(stderr, "ikmshots: the expander's hint did not come\n");
                 std::exit(1);
             }
             settle();
             return static_cast<QWidget *>(lab);
         }},
        {"theory", true, true,
         [] {
             windows::menuButton("Button2")->click();
             settle();
             return window(TheoryWindow::kObjectName);
         }},
        {"goal", false, true,
         [] {
             windows::menuButton("Button8")->click();
             settle();
             return window(GoalWindow::kObjectName);
         }},
        {"howto", false, true,
         [] {
             windows::menuButton("Button1")->click();
             settle();
             return window(HowToWindow::kObjectName);
         }},
        {"table", false, true,
         [] {
             LabWindow *lab = openLab(0);
             lab->openReferenceTable();
             settle();
             return window(ReferenceTableWindow::kObjectName);
         }},
        {"test", true, false,
         [] {
             TestWindow *test = windows::testWindow();
             qint64 monotonic = 0;
             test->setClock({[] { return QDateTime(QDate(2026, 12, 15), QTime(9, 0)); },
                             [&monotonic] { return monotonic; }});
             windows::menuButton("Button3")->click();
             settle();
             for (int draw = 0; draw < 2000; ++draw) {
                 test->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("ИКМ-21"));
                 test->findChild<QLineEdit *>(QStringLiteral("Edit2"))
                     ->setText(QStringLiteral("Петров П.П."));
                 test->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
                 monotonic += 1100;
                 waitFor([test] {
                     if (test->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive())
                         test->onStartTimerTick();
                     return test->stage() == TestWindow::Stage::Answering;
                 });
                 settle();
                 if (test->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText() ==
                     QString::fromUtf8(kQuestionShown))
                     return static_cast<QWidget *>(test);
                 test->resetToDataEntry();
                 settle();
             }
             std::fprintf(stderr, "ikmshots: the test never drew its answers in the source's order\n");
             std::exit(1);
         }},
        {"report", true, true,
         [] {
             // The report opened from the lab work, variant 1 calculated with one wrong bit and checked.
             LabWindow *lab = openLab(0);
             LabControls(lab).reportButton()->click();
             settle();
             ReportWindow *report = windows::reportWindow();
             report->setStudent(QStringLiteral("Петров П.П."), QStringLiteral("ИКМ-21"));
             findControl<QSpinBox>(report, QStringLiteral("SpinVariant"))->setValue(1);
             const QStringList typed{"11010111", "312", "124,6", "320", "132,6"};
             const QStringList names{"EditCode", "EditReference", "EditError", "EditCorrected",
                                     "EditCorrectedError"};
             for (int i = 0; i < typed.size(); ++i)
                 findControl<QLineEdit>(report, names.at(i))->setText(typed.at(i));
             findControl<QPlainTextEdit>(report, QStringLiteral("MemoConclusions"))
                 ->setPlainText(
                     QStringLiteral("Ошибка квантования кодера не превышает шага квантования сегмента."));
             findControl<QPushButton>(report, QStringLiteral("ButtonCheck"))->click();
             settle();
             return static_cast<QWidget *>(report);
         }},
        {"summary", true, false,
         [] {
             auto *summary = new SummaryWindow;
             summary->readReport(g_reportDir);
             waitFor([summary] { return !summary->isReading(); });
             // The report's folder as the README's lab has it, not the scratch folder's name.
             QPlainTextEdit *problems = summary->findChild<QPlainTextEdit *>(QStringLiteral("ProblemsMemo"));
             problems->setPlainText(
                 problems->toPlainText().replace(g_reportDir, QStringLiteral("/srv/lab/class")));
             summary->show();
             settle();
             return static_cast<QWidget *>(summary);
         }},
    };
    return list;
}

const char *const kExplorerTabs[ExplorerWindow::kTabCount] = {
    "explorer-characteristic", "explorer-error", "explorer-protection", "explorer-signal", "explorer-sound"};

// Two pictures show the same when they have the same size and, pixel by pixel, no channel
// differs by more than kShade, but for at most kStrayPixels pixels. The fonts' antialiasing and
// hinting shift the shades of a glyph's edge pixels from one FreeType or font build to another,
// and a style's gradients by a few levels (the pictures taken before this check differ from
// today's program in thousands of pixels by less than 16 levels, and in three by more than 32),
// but leave the ink where it was; a changed letter or digit, even at the smallest font, moves
// the ink of more pixels than kStrayPixels by far more than kShade. Two runs on one machine give
// the same bytes.
constexpr int kShade = 64;
constexpr int kStrayPixels = 4;

// Prints how NEW differs from COMMITTED; true when they show the same.
bool same(const QString &committed, const QString &taken)
{
    const QImage a = QImage(committed).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(taken).convertToFormat(QImage::Format_RGB32);
    if (a.isNull() || b.isNull()) {
        std::printf("%s: cannot read %s\n", qPrintable(committed),
                    qPrintable(a.isNull() ? committed : taken));
        return false;
    }
    if (a.size() != b.size()) {
        std::printf("%s: %dx%d, the program now shows %dx%d\n", qPrintable(committed), a.width(), a.height(),
                    b.width(), b.height());
        return false;
    }
    int differing = 0;
    QRect where;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d =
                std::max({std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                          std::abs(qBlue(pa[x]) - qBlue(pb[x]))});
            if (d > kShade) {
                ++differing;
                where = where.united(QRect(x, y, 1, 1));
            }
        }
    }
    if (differing > kStrayPixels) {
        std::printf("%s: %d pixels differ from what the program now shows, within x %d..%d, y %d..%d\n",
                    qPrintable(committed), differing, where.left(), where.right(), where.top(),
                    where.bottom());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QString target = QCoreApplication::arguments().value(1);
    if (target == QLatin1String("--compare")) {
        const QStringList files = QCoreApplication::arguments().mid(2);
        if (files.size() < 2)
            return 2;
        bool all = true;
        for (const QString &taken : files.mid(1))
            all = same(QDir(files.at(0)).filePath(QFileInfo(taken).fileName()), taken) && all;
        return all ? 0 : 1;
    }
    const bool atOne = qFuzzyCompare(app.devicePixelRatio(), 1.0);
    if (target == QLatin1String("--list") || target.isEmpty()) {
        for (const Shot &s : shots())
            if (atOne ? s.atOne : s.atOneAndHalf)
                std::printf("%s\n", s.name);
        if (atOne)
            for (const char *name : kExplorerTabs)
                std::printf("%s\n", name);
        return target.isEmpty() ? 2 : 0;
    }
    QDir().mkpath(target);
    const QString out = QDir(target).absolutePath();

    QTemporaryDir scratch;
    const QString work = QDir(scratch.path()).filePath(QStringLiteral("class"));
    QDir().mkpath(work);
    g_reportDir = QDir(scratch.path()).filePath(QStringLiteral("report"));
    QDir().mkpath(g_reportDir);
    QFile settings(QDir(work).filePath(QStringLiteral("ikm30.ini")));
    QFile report(QDir(g_reportDir).filePath(QStringLiteral("test.ikm")));
    if (!writeBank(work) || !settings.open(QIODevice::WriteOnly) || !report.open(QIODevice::WriteOnly) ||
        report.write(classDay()) < 0) {
        std::fprintf(stderr, "ikmshots: cannot prepare the scratch folder %s\n", qPrintable(scratch.path()));
        return 1;
    }
    settings.close();
    report.close();
    QDir::setCurrent(work);
    answerBoxes();

    auto save = [&out](QWidget *w, const QString &name) {
        w->raise();
        settle();
        if (!w->grab().toImage().save(QDir(out).filePath(name + QStringLiteral(".png")))) {
            std::fprintf(stderr, "ikmshots: cannot write %s.png in %s\n", qPrintable(name), qPrintable(out));
            std::exit(1);
        }
    };

    for (const Shot &s : shots()) {
        if (!(atOne ? s.atOne : s.atOneAndHalf))
            continue;
        // Every picture starts from a fresh program, as a student's session does.
        createWindows();
        settle();
        save(s.take(), QString::fromLatin1(s.name));
        closeAll();
        destroyWindows();
        settle();
    }
    if (atOne) {
        createWindows();
        windows::menuButton("Button9")->click();
        ExplorerWindow *explorer = windows::explorerWindow();
        quantisation::SignalParameters signal = explorer->signal();
        signal.amplitude = 1500;
        signal.frequency = 1020;
        explorer->setSignal(signal);
        for (int tab = 0; tab < ExplorerWindow::kTabCount; ++tab) {
            explorer->showTab(tab);
            settle();
            save(explorer, QString::fromLatin1(kExplorerTabs[tab]));
        }
        destroyWindows();
    }
    return 0;
}
