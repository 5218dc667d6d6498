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
#include "toolkit/apphint.h"
#include "toolkit/msgbox.h"
#include "toolkit/qttranslation.h"

#include "base/labsettings.h"
#include "base/teacherkey.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <utility>

// The menu and the value its "&Выполнение работы" follows, which exist before any other window.
void AppWindows::createMenu()
{
    m_labAccess = new LabAccess;
    m_mainMenu = new MainMenu(*this);
    QObject::connect(m_labAccess, &LabAccess::unlockedChanged, m_mainMenu, &MainMenu::setLabEnabled);
}

// Every window but the menu goes back to it by its own button, and its close box ends the
// program; the table window stands beside the lab work and goes back to it instead. A graded test
// opens or locks the lab work and shows its questions in the results window; the menu's hidden
// toggle, locking the lab work, readies the test for the next student. The hint of the widget
// under the pointer goes to the lab window, whose scheme tells of its blocks.
void AppWindows::connectWindows()
{
    MainMenu *menu = m_mainMenu;
    const QList<Form *> reading = {m_resultsWindow, m_testWindow,  m_goalWindow,    m_theoryWindow,
                                   m_labWindow,     m_howToWindow, m_explorerWindow};
    for (Form *window : reading) {
        QObject::connect(window, &Form::menuRequested, menu, [menu, window](QPoint offset) {
            navigation::returnToMenu(menu, window, offset.x(), offset.y());
        });
        QObject::connect(window, &Form::quitRequested, menu, &QWidget::close);
    }
    m_labWindow->setTable(m_referenceTableWindow);
    QObject::connect(m_testWindow, &TestWindow::testGraded, m_labAccess, &LabAccess::setUnlocked);
    QObject::connect(m_testWindow, &TestWindow::reportWritten, m_resultsWindow, &ResultsWindow::showReport);
    QObject::connect(menu, &MainMenu::testResetRequested, m_testWindow, &TestWindow::resetToDataEntry);
    QObject::connect(m_explorerWindow, &ExplorerWindow::labRequested, menu, &MainMenu::openLabAtLevel);
    QObject::connect(m_appHint, &AppHint::hintChanged, m_labWindow, &LabWindow::showBlockHint);
}

// "Показать в работе": the lab starts a run at the variant's level, the report giving way to it; a
// table of reference signals open over the lab is closed first, as its own button would.
void AppWindows::openLabAtVariant(double level)
{
    m_reportWindow->hide();
    if (!m_labWindow->isVisible()) {
        m_mainMenu->openLabAtLevel(level);
        return;
    }
    if (m_referenceTableWindow->isVisible())
        m_referenceTableWindow->onClosing();
    m_labWindow->offerLevel(level);
    m_labWindow->startNewRun();
}

// The report stands beside the lab work: the lab's button shows it, and it goes when the lab goes
// back to the menu. Its author is the student who passed the test in this run, as the test window
// still holds the group and the name once a pass is graded.
void AppWindows::connectReport()
{
    ReportWindow *report = m_reportWindow;
    TestWindow *test = m_testWindow;
    report->setOwner(m_labWindow);
    QObject::connect(m_labWindow, &LabWindow::reportRequested, report, &ReportWindow::showForm);
    QObject::connect(m_labWindow, &Form::menuRequested, report, &QWidget::hide);
    QObject::connect(report, &ReportWindow::labRequested, m_labWindow,
                     [this](double level) { openLabAtVariant(level); });
    QObject::connect(test, &TestWindow::testGraded, report, [report, test](bool passed) {
        if (passed)
            report->setStudent(test->studentName(), test->group());
    });
}

// The windows after the menu, in their order, wired to one another; then the settings' problems,
// told once over the menu.
void AppWindows::createOtherWindows()
{
    const LabSettings &settings = labsettings::current();
    m_resultsWindow = new ResultsWindow;
    m_testWindow = new TestWindow;
    m_goalWindow = new GoalWindow;
    m_theoryWindow = new TheoryWindow;
    m_referenceTableWindow = new ReferenceTableWindow;
    m_appHint = new AppHint;
    m_labWindow = new LabWindow;
    m_howToWindow = new HowToWindow;
    m_explorerWindow = new ExplorerWindow;
    m_reportWindow = new ReportWindow;
    connectWindows();
    connectReport();
    const QString problems = labsettings::problemsMessage(settings);
    if (!problems.isEmpty()) {
        MainMenu *menu = m_mainMenu;
        QTimer::singleShot(0, menu, [problems, menu] { msgbox::information(problems, menu); });
    }
}

// Holds back the other windows until the menu has been painted once, so the student sees the
// menu as soon as a bare window would show. Whatever the student does first (a click, a key)
// finds every window made: input that arrives before them makes them at once.
class AppWindows::MenuFirst : public QObject
{
public:
    explicit MenuFirst(AppWindows &windows) : QObject(windows.m_mainMenu), m_windows(windows)
    {
        qApp->installEventFilter(this);
        // A menu that is never exposed (covered, on another desktop) still gets its windows.
        QTimer::singleShot(kLatestMs, this, &MenuFirst::createOthers);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            if (watched == m_windows.m_mainMenu && !m_posted) {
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
        m_windows.createOtherWindows();
        deleteLater();
    }

    AppWindows &m_windows;
    bool m_posted = false;
    bool m_done = false;
};

AppWindows::~AppWindows()
{
    destroy();
}

void AppWindows::create()
{
    // Read here, once, before the title page's thread and the windows ask for the names.
    labsettings::current();
    // The menu's title page and the font database come on the menu's own thread meanwhile.
    createMenu();
    createOtherWindows();
    m_mainMenu->showForm();
}

void AppWindows::start()
{
    // Before the first window, so every text Qt draws itself is Russian from the start.
    installQtTranslation();
    // Read before the title page's thread asks for the names, and the teacher's key with them:
    // a teacher's double click later must not wait on the class folder.
    labsettings::current();
    teacherkey::current();
    createMenu();
    new MenuFirst(*this);
    m_mainMenu->showForm();
}

void AppWindows::destroy()
{
    // Reverse order, and each window gone from the registry before it is destroyed, so no
    // destructor reaches a window that is already going.
    delete std::exchange(m_reportWindow, nullptr);
    delete std::exchange(m_explorerWindow, nullptr);
    delete std::exchange(m_howToWindow, nullptr);
    delete std::exchange(m_labWindow, nullptr);
    delete std::exchange(m_appHint, nullptr);
    delete std::exchange(m_referenceTableWindow, nullptr);
    delete std::exchange(m_theoryWindow, nullptr);
    delete std::exchange(m_goalWindow, nullptr);
    delete std::exchange(m_testWindow, nullptr);
    delete std::exchange(m_resultsWindow, nullptr);
    delete std::exchange(m_mainMenu, nullptr);
    delete std::exchange(m_labAccess, nullptr);
}
