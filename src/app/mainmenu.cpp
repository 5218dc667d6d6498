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

MainMenu::MainMenu(QWidget *parent)
    : Form(QLatin1String(kObjectName), QStringLiteral("Лабораторная работа \"Кодер ЦСП ИКМ-30\""), kFormWidth,
           kFormHeight, parent)
{
    // Two things the menu's first showing waits for are made ready on a second thread while the
    // controls are built: the font database, which the first text drawn would otherwise read in,
    // and the title page, from the user's cache folder after the first start.
    m_title = std::async(std::launch::async,
                         [folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)] {
                             QFontDatabase::families();
                             return artwork::storedTitlePicture(folder);
                         });
    auto makeButton = [this](QPushButton *&button, const char *name, const QString &caption, int y,
                             int fontHeight, void (MainMenu::*handler)()) {
        button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(8, y, 217, 33);
        button->setFont(fonts::sans(fontHeight, true));
        connect(button, &QPushButton::clicked, this, handler);
    };
    // Created top to bottom, which is also the keyboard order.
    makeButton(Button1, "Button1", QStringLiteral("&Как пользоваться программой"), 8, 12,
               &MainMenu::Button1Click);
    makeButton(Button8, "Button8", QStringLiteral("&Цель работы"), 48, 13, &MainMenu::Button8Click);
    makeButton(Button2, "Button2", QStringLiteral("&Общие сведения об ИКМ-30"), 88, 13,
               &MainMenu::Button2Click);
    makeButton(Button3, "Button3", QStringLiteral("&Тестирование"), 128, 13, &MainMenu::Button3Click);
    makeButton(Button4, "Button4", QStringLiteral("&Выполнение работы"), 168, 13, &MainMenu::Button4Click);
    makeButton(Button5, "Button5", QStringLiteral("&Результат тестирования"), 208, 13,
               &MainMenu::Button5Click);
    makeButton(Button6, "Button6", QStringLiteral("Об &авторах"), 248, 13, &MainMenu::Button6Click);
    makeButton(Button7, "Button7", QStringLiteral("В&ыход"), 288, 13, &MainMenu::Button7Click);
    makeButton(Button9, "Button9", QStringLiteral("&Исследование квантования"), 328, 13,
               &MainMenu::Button9Click);
    Button4->setEnabled(false);

    Image1 = new PictureBox(this, true);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(232, 4, 337, 409);

    // The Symbol font's character 0xE2 is the registered sign.
    Label1 = new ClickLabel(QStringLiteral("®"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 400, 10, 16);
    Label1->setFont(fonts::font(QStringLiteral("Symbol"), 13));
    connect(Label1, &ClickLabel::doubleClicked, this, &MainMenu::Label1DblClick);
}

void MainMenu::showEvent(QShowEvent *event)
{
    if (m_title.valid())
        Image1->setPicture(m_title.get(), [](qreal ratio) { return artwork::titlePicture(ratio); });
    Form::showEvent(event);
}

void MainMenu::Button1Click()
{
    navigation::openFromMenu(windows::howToWindow());
}
void MainMenu::Button8Click()
{
    navigation::openFromMenu(windows::goalWindow());
}
void MainMenu::Button2Click()
{
    navigation::openFromMenu(windows::theoryWindow());
}
void MainMenu::Button3Click()
{
    navigation::openFromMenu(windows::testWindow(), 10, 32);
}
void MainMenu::Button4Click()
{
    navigation::openFromMenu(windows::labWindow());
}
void MainMenu::Button5Click()
{
    navigation::openFromMenu(windows::resultsWindow());
}

void MainMenu::Button9Click()
{
    navigation::openFromMenu(windows::explorerWindow());
}

void MainMenu::openLabAtLevel(double level)
{
    if (!windows::labAccess()->isUnlocked()) {
        msgbox::information(QStringLiteral("Закодировать отсчёт в окне выполнения работы можно, когда работа "
                                           "открыта:\n\rсначала пройдите тестирование."),
                            windows::explorerWindow());
        return;
    }
    // The lab starts its run by asking for the level; it offers the explorer's one.
    windows::labWindow()->offerLevel(level);
    windows::explorerWindow()->hide();
    navigation::openFromMenu(windows::labWindow());
}

void MainMenu::Button6Click()
{
    msgbox::information(about::text(), this);
}

void MainMenu::Button7Click()
{
    close();
}

void MainMenu::Label1DblClick()
{
    if (!teacherbox::allowed(teacherGuard, this))
        return;
    LabAccess *lab = windows::labAccess();
    if (lab->isUnlocked()) {
        // Locking the lab work again leaves the test ready for the next student.
        emit testResetRequested();
        lab->setUnlocked(false);
    } else {
        lab->setUnlocked(true);
    }
}

void MainMenu::FormClose()
{
    // The main window: its closing ends the program and takes every window with it.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window != this)
            window->hide();
    QApplication::quit();
}
