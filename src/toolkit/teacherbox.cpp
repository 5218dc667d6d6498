// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/teacherbox.h"

#include "toolkit/msgbox.h"

#include <QApplication>
#include <QCursor>

namespace teacherbox
{

namespace
{

// Decides whether a teacher's action may proceed, asking the guard first and the user second. The
// guard's state can settle the answer before a password is requested: no password needed, an
// unreadable key, or a pause still running. Otherwise the typed text goes to the guard's check,
// and its outcome becomes the answer and the message. This function words the pause for both
// places that report it.
QString lockedText(int seconds)
{
    return QStringLiteral("Пароль преподавателя введён неверно %1 раза подряд.\n\rСледующий можно будет "
                          "ввести через %2 с.")
        .arg(teacherpassword::kWrongBeforeLock)
        .arg(seconds);
}

} // namespace

bool allowed(teacherpassword::Guard &guard, QWidget *parent)
{
    using Outcome = teacherpassword::Guard::Outcome;
    if (!guard.needsPassword())
        return true;
    if (guard.setting().state == teacherkey::Setting::State::Malformed) {
        msgbox::error(
            QStringLiteral("Ключ преподавателя в файле настроек не прочитан, и пока он не исправлен, "
                           "это закрыто.\n\rСтроку ключа для раздела [teacher] выводит команда "
                           "\"ikmdb key\"."),
            parent);
        return false;
    }
    // Zero means no pause; another value is both the reason to refuse and the number shown in the
    // message.
    if (const int seconds = guard.secondsLocked()) {
        msgbox::show(lockedText(seconds), msgbox::Type::Warning, msgbox::Buttons::Ok, parent);
        return false;
    }
    std::optional<QString> typed = msgbox::password(QStringLiteral("Пароль преподавателя"),
                                                    QStringLiteral("Введите пароль преподавателя:"), parent);
    if (!typed)
        return false;
    // The key is slow on purpose; the wait is short, but shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Outcome outcome = guard.check(*typed);
    // Restored before the outcome is handled, so the message boxes below do not open under the
    // wait cursor.
    QApplication::restoreOverrideCursor();
    switch (outcome) {
    case Outcome::Right:
        return true;
    case Outcome::Wrong:
        msgbox::error(QStringLiteral("Неверный пароль преподавателя."), parent);
        return false;
    case Outcome::WrongLocked:
        // The pause has just begun, so its full length is given here, where the earlier refusal
        // gives the seconds the guard reports.
        msgbox::error(QStringLiteral("Неверный пароль преподавателя.\n\r") +
                          lockedText(teacherpassword::kLockSeconds),
                      parent);
        return false;
    // These two outcomes refuse without a box of their own.
    case Outcome::Locked:
    case Outcome::Closed:
        break;
    }
    return false;
}

} // namespace teacherbox
