// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/mainmenu.h"

#include "app/about.h"
#include "app/labaccess.h"
#include "app/navigation.h"
#include "app/windows.h"
#include "explorer/explorerwindow.h"
#include "lab/labwindow.h"
#include "pages/goalwindow.h"
#include "pages/howtowindow.h"
#include "pages/theorywindow.h"
#include "quiz/resultswindow.h"
#include "quiz/testwindow.h"
#include "toolkit/artwork.h"
#include "toolkit/clicklabel.h"
#include "toolkit/fonts.h"
#include "toolkit/msgbox.h"
#include "toolkit/picturebox.h"
#include "toolkit/teacherbox.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

MainMenu::MainMenu(const AppWindows &windows, QWidget *parent)
    : Form(QLatin1String(kObjectName), QStringLiteral("Лабораторная работа \"Кодер ЦСП ИКМ-30\""), kFormWidth,
           kFormHeight, parent),
      m_windows(windows)
{
    // Two things the menu's first showing waits for are made ready on a second thread while the
    // controls are built: the font database, which the first text drawn would otherwise read in,
    // and the title page, from the user's cache folder after the first start.
    m_title = std::async(std::launch::async,
                         [folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)] {
                             QFontDatabase::families();
                             return artwork::storedTitlePicture(folder);
                         });
    // Created top to bottom, which is also the keyboard order.
    connect(makeButton("Button1", QStringLiteral("&Как пользоваться программой"), 8, 12),
            &QPushButton::clicked, this, &MainMenu::openHowTo);
    connect(makeButton("Button8", QStringLiteral("&Цель работы"), 48, 13), &QPushButton::clicked, this,
            &MainMenu::openGoal);
    connect(makeButton("Button2", QStringLiteral("&Общие сведения об ИКМ-30"), 88, 13), &QPushButton::clicked,
            this, &MainMenu::openTheory);
    connect(makeButton("Button3", QStringLiteral("&Тестирование"), 128, 13), &QPushButton::clicked, this,
            &MainMenu::openTest);
    m_labButton = makeButton("Button4", QStringLiteral("&Выполнение работы"), 168, 13);
    connect(m_labButton, &QPushButton::clicked, this, &MainMenu::openLab);
    connect(makeButton("Button5", QStringLiteral("&Результат тестирования"), 208, 13), &QPushButton::clicked,
            this, &MainMenu::openResults);
    connect(makeButton("Button6", QStringLiteral("Об &авторах"), 248, 13), &QPushButton::clicked, this,
            &MainMenu::showAbout);
    connect(makeButton("Button7", QStringLiteral("В&ыход"), 288, 13), &QPushButton::clicked, this,
            &QWidget::close);
    connect(makeButton("Button9", QStringLiteral("&Исследование квантования"), 328, 13),
            &QPushButton::clicked, this, &MainMenu::openExplorer);
    m_labButton->setEnabled(false);

    m_titlePicture = new PictureBox(this, true);
    m_titlePicture->setObjectName(QStringLiteral("Image1"));
    m_titlePicture->setGeometry(232, 4, 337, 409);

    // The Symbol font's character 0xE2 is the registered sign.
    auto *labToggle = new ClickLabel(QStringLiteral("®"), this);
    labToggle->setObjectName(QStringLiteral("Label1"));
    labToggle->setGeometry(8, 400, 10, 16);
    labToggle->setFont(fonts::font(QStringLiteral("Symbol"), 13));
    connect(labToggle, &ClickLabel::doubleClicked, this, &MainMenu::toggleLabAccess);
}

QPushButton *MainMenu::makeButton(const char *objectName, const QString &caption, int y, int fontHeight)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(objectName));
    button->setGeometry(8, y, 217, 33);
    button->setFont(fonts::sans(fontHeight, true));
    return button;
}

void MainMenu::showEvent(QShowEvent *event)
{
    if (m_title.valid())
        m_titlePicture->setPicture(m_title.get(), [](qreal ratio) { return artwork::titlePicture(ratio); });
    Form::showEvent(event);
}

void MainMenu::openHowTo()
{
    navigation::openFromMenu(this, m_windows.howToWindow());
}
void MainMenu::openGoal()
{
    navigation::openFromMenu(this, m_windows.goalWindow());
}
void MainMenu::openTheory()
{
    navigation::openFromMenu(this, m_windows.theoryWindow());
}
void MainMenu::openTest()
{
    navigation::openFromMenu(this, m_windows.testWindow(), 10, 32);
}
void MainMenu::openLab()
{
    navigation::openFromMenu(this, m_windows.labWindow());
}
void MainMenu::openResults()
{
    navigation::openFromMenu(this, m_windows.resultsWindow());
}

void MainMenu::openExplorer()
{
    navigation::openFromMenu(this, m_windows.explorerWindow());
}

void MainMenu::setLabEnabled(bool enabled)
{
    m_labButton->setEnabled(enabled);
}

void MainMenu::openLabAtLevel(double level)
{
    if (!m_windows.labAccess()->isUnlocked()) {
        msgbox::information(QStringLiteral("Закодировать отсчёт в окне выполнения работы можно, когда работа "
                                           "открыта:\n\rсначала пройдите тестирование."),
                            m_windows.explorerWindow());
        return;
    }
    // The lab starts its run by asking for the level; it offers the explorer's one.
    m_windows.labWindow()->offerLevel(level);
    m_windows.explorerWindow()->hide();
    navigation::openFromMenu(this, m_windows.labWindow());
}

void MainMenu::showAbout()
{
    msgbox::information(about::text(), this);
}

void MainMenu::toggleLabAccess()
{
    if (!teacherbox::allowed(m_teacherGuard, this))
        return;
    LabAccess *lab = m_windows.labAccess();
    if (lab->isUnlocked()) {
        // Locking the lab work again leaves the test ready for the next student.
        emit testResetRequested();
        lab->setUnlocked(false);
    } else {
        lab->setUnlocked(true);
    }
}

void MainMenu::onClosing()
{
    // The main window: its closing ends the program and takes every window with it.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window != this)
            window->hide();
    QApplication::quit();
}
