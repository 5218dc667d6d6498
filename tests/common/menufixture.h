// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/mainmenu.h"
#include "app/windows.h"
#include "findcontrol.h"

#include <QPushButton>
#include <QTest>

// A test of the program's start and its menu: it holds the windows as main() does, and reaches the
// menu's controls as the student does, by their objectNames.
class MenuFixture : public QObject
{
protected:
    AppWindows m_windows;

    // A button of the menu ("Button1".."Button9").
    QPushButton *menuButton(const char *name) const
    {
        return findControl<QPushButton>(m_windows.mainMenu(), QLatin1String(name));
    }
    // The teacher's double click on the menu's registered sign.
    void doubleClickLabToggle() const
    {
        QTest::mouseDClick(findControl<QWidget>(m_windows.mainMenu(), QStringLiteral("Label1")),
                           Qt::LeftButton);
    }
};
