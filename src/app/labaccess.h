// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Whether the lab work is open to the student: locked at the start, opened by a passed test, locked
// again by a failed one or by the menu's hidden toggle. The program's value, not a button's state:
// the menu's "&Выполнение работы" only follows it.
class LabAccess : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool isUnlocked() const { return m_unlocked; }
    void setUnlocked(bool unlocked)
    {
        if (unlocked == m_unlocked)
            return;
        m_unlocked = unlocked;
        emit unlockedChanged(unlocked);
    }

signals:
    void unlockedChanged(bool unlocked);

private:
    bool m_unlocked = false;
};
