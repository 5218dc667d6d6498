// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windows.h"

#include "app/labaccess.h"
#include "app/mainmenu.h"
#include "app/navigation.h"
#include "explorer/explorerwindow.h"
#include "lab/labwindow.h"
#include "lab/referencetablewindow.h"
#include "labreport/reportwindow.h"
#include "pages/goalwindow.h"
#include "pages/howtowindow.h"
#include "pages/theorywindow.h"
#include "quiz/resultswindow.h"
#include "quiz/testwindow.h"
#include "toolkit/msgbox.h"
#include "toolkit/qttranslation.h"

#include "base/labsettings.h"
#include "base/teacherkey.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace
{

// The one owner of the windows. Plain pointers: a process that ends without destroyWindows() (the
// benchmark's probes) leaves them to the system instead of destroying widgets after the
// application object.
struct Windows {
    LabAccess *labAccess = nullptr;
    MainMenu *mainMenu = nullptr;
    ResultsWindow *resultsWindow = nullptr;
    TestWindow *testWindow = nullptr;
    GoalWindow *goalWindow = nullptr;
    TheoryWindow *theoryWindow = nullptr;
    ReferenceTableWindow *referenceTableWindow = nullptr;
    LabWindow *labWindow = nullptr;
    HowToWindow *howToWindow = nullptr;
    ExplorerWindow *explorerWindow = nullptr;
    ReportWindow *reportWindow = nullptr;
};

Windows held;

// The menu and the value its "&Выполнение работы" follows, which exist before any other window.
void createMenu()
{
    held.labAccess = new LabAccess;
    held.mainMenu = new MainMenu;
    QObject::connect(held.labAccess, &LabAccess::unlockedChanged, held.mainMenu->Button4,
                     &QWidget::setEnabled);
}

// Every window but the menu goes back to it by its own button, and its close box ends the
// program; the table window stands beside the lab work and goes back to it instead. A graded test
// opens or locks the lab work and shows its questions in the results window; the menu's hidden
// toggle, locking the lab work, readies the test for the next student.
void connectWindows()
{
    MainMenu *menu = held.mainMenu;
    const QList<Form *> reading = {held.resultsWindow, held.testWindow, held.goalWindow,
                                   held.theoryWindow,  held.labWindow,  held.howToWindow,
                                   held.explorerWindow};
    for (Form *window : reading) {
        QObject::connect(window, &Form::menuRequested, menu, [window](QPoint offset) {
            navigation::returnToMenu(window, offset.x(), offset.y());
        });
        QObject::connect(window, &Form::quitRequested, menu, &QWidget::close);
    }
    held.labWindow->setTable(held.referenceTableWindow);
    QObject::connect(held.testWindow, &TestWindow::testGraded, held.labAccess, &LabAccess::setUnlocked);
    QObject::connect(held.testWindow, &TestWindow::reportWritten, held.resultsWindow,
                     &ResultsWindow::showReport);
    QObject::connect(menu, &MainMenu::testResetRequested, held.testWindow, &TestWindow::resetToDataEntry);
    QObject::connect(held.explorerWindow, &ExplorerWindow::labRequested, menu, &MainMenu::openLabAtLevel);
}

// "Показать в работе": the lab starts a run at the variant's level, the report giving way to it; a
// table of reference signals open over the lab is closed first, as its own button would.
void openLabAtVariant(double level)
{
    held.reportWindow->hide();
    if (!held.labWindow->isVisible()) {
        held.mainMenu->openLabAtLevel(level);
        return;
    }
    if (held.referenceTableWindow->isVisible())
        held.referenceTableWindow->FormClose();
    held.labWindow->offerLevel(level);
    held.labWindow->startNewRun();
}

// The report stands beside the lab work: the lab's button shows it, and it goes when the lab goes
// back to the menu. Its author is the student who passed the test in this run, as the test window
// still holds the group and the name once a pass is graded.
void connectReport()
{
    ReportWindow *report = held.reportWindow;
    report->setOwner(held.labWindow);
    QObject::connect(held.labWindow, &LabWindow::reportRequested, report, &ReportWindow::showForm);
    QObject::connect(held.labWindow, &Form::menuRequested, report, &QWidget::hide);
    QObject::connect(report, &ReportWindow::labRequested, held.labWindow, &openLabAtVariant);
    QObject::connect(held.testWindow, &TestWindow::testGraded, report, [report](bool passed) {
        if (passed)
            report->setStudent(held.testWindow->studentName(), held.testWindow->group());
    });
}

// The windows after the menu, in their order, wired to one another; then the settings' problems,
// told once over the menu.
void createOtherWindows(const LabSettings &settings)
{
    held.resultsWindow = new ResultsWindow;
    held.testWindow = new TestWindow;
    held.goalWindow = new GoalWindow;
    held.theoryWindow = new TheoryWindow;
    held.referenceTableWindow = new ReferenceTableWindow;
    held.labWindow = new LabWindow;
    held.howToWindow = new HowToWindow;
    held.explorerWindow = new ExplorerWindow;
    held.reportWindow = new ReportWindow;
    connectWindows();
    connectReport();
    const QString problems = labsettings::problemsMessage(settings);
    if (!problems.isEmpty()) {
        MainMenu *menu = held.mainMenu;
        QTimer::singleShot(0, menu, [problems, menu] { msgbox::information(problems, menu); });
    }
}

// Holds back the other windows until the menu has been painted once, so the student sees the
// menu as soon as a bare window would show. Whatever the student does first (a click, a key)
// finds every window made: input that arrives before them makes them at once.
class MenuFirst : public QObject
{
public:
    MenuFirst() : QObject(held.mainMenu)
    {
        qApp->installEventFilter(this);
        // A menu that is never exposed (covered, on another desktop) still gets its windows.
        QTimer::singleShot(kLatestMs, this, &MenuFirst::createOthers);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            if (watched == held.mainMenu && !m_posted) {
                // After this paint has reached the screen, not inside it.
                m_posted = true;
                QTimer::singleShot(0, this, &MenuFirst::createOthers);
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
            createOthers();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr int kLatestMs = 1000;

    void createOthers()
    {
        if (m_done)
            return;
        m_done = true;
        qApp->removeEventFilter(this);
        createOtherWindows(labsettings::current());
        deleteLater();
    }

    bool m_posted = false;
    bool m_done = false;
};

} // namespace

namespace windows
{

MainMenu *mainMenu()
{
    return held.mainMenu;
}
ResultsWindow *resultsWindow()
{
    return held.resultsWindow;
}
TestWindow *testWindow()
{
    return held.testWindow;
}
GoalWindow *goalWindow()
{
    return held.goalWindow;
}
TheoryWindow *theoryWindow()
{
    return held.theoryWindow;
}
ReferenceTableWindow *referenceTableWindow()
{
    return held.referenceTableWindow;
}
LabWindow *labWindow()
{
    return held.labWindow;
}
HowToWindow *howToWindow()
{
    return held.howToWindow;
}
ExplorerWindow *explorerWindow()
{
    return held.explorerWindow;
}
ReportWindow *reportWindow()
{
    return held.reportWindow;
}
LabAccess *labAccess()
{
    return held.labAccess;
}

} // namespace windows

void createWindows()
{
    // Read here, once, before the title page's thread and the windows ask for the names.
    const LabSettings &settings = labsettings::current();
    // The menu's title page and the font database come on the menu's own thread meanwhile.
    createMenu();
    createOtherWindows(settings);
    held.mainMenu->showForm();
}

void startWindows()
{
    // Before the first window, so every text Qt draws itself is Russian from the start.
    installQtTranslation();
    // Read before the title page's thread asks for the names, and the teacher's key with them:
    // a teacher's double click later must not wait on the class folder.
    labsettings::current();
    teacherkey::current();
    createMenu();
    new MenuFirst;
    held.mainMenu->showForm();
}

void destroyWindows()
{
    // Reverse order, and each window gone from the registry before it is destroyed, so no
    // destructor reaches a window that is already going.
    delete std::exchange(held.reportWindow, nullptr);
    delete std::exchange(held.explorerWindow, nullptr);
    delete std::exchange(held.howToWindow, nullptr);
    delete std::exchange(held.labWindow, nullptr);
    delete std::exchange(held.referenceTableWindow, nullptr);
    delete std::exchange(held.theoryWindow, nullptr);
    delete std::exchange(held.goalWindow, nullptr);
    delete std::exchange(held.testWindow, nullptr);
    delete std::exchange(held.resultsWindow, nullptr);
    delete std::exchange(held.mainMenu, nullptr);
    delete std::exchange(held.labAccess, nullptr);
}
