// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/secret.h"

#include "base/teacherkey.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The teacher's password against the key of the settings: the derivation, a new key for
// "ikmdb key", and the guard a window keeps before an action that only the teacher may take. Over
// Qt Network's PBKDF2, so only the program and ikmdb link it.
namespace teacherpassword
{

// PBKDF2-HMAC-SHA256 of the password's bytes.
QByteArray derive(const QByteArray &password, const QByteArray &salt, int iterations,
                  int length = teacherkey::kHashBytes);

// A key for the password, with a new random salt. The password is wiped.
teacherkey::Key makeKey(QString &password, int iterations = teacherkey::kIterations);

// Whether the password is the key's. The password is wiped.
bool matches(const teacherkey::Key &key, QString &password);

// Overwrites the text where it is held, when this string alone holds it (a copy shared with
// another string would only be copied by the write), and empties it.
using secret::wipe;

// How many wrong passwords in a row close the asking, and for how long.
inline constexpr int kWrongBeforeLock = 3;
inline constexpr int kLockSeconds = 30;

// What a window keeps to ask for the teacher's password: the key (the settings' unless a test
// sets one), and the wrong passwords in a row with the time the asking is closed until.
class Guard
{
public:
    // Milliseconds on a clock that only goes forward.
    using Clock = std::function<qint64()>;

    Guard();

    // The key the guard checks against, in place of the settings' one.
    void setSetting(const teacherkey::Setting &setting) { m_setting = setting; }
    const teacherkey::Setting &setting() const;
    void setClock(Clock clock) { m_clock = std::move(clock); }

    enum class Outcome {
        Right,
        Wrong,       // the counter counts it
        WrongLocked, // the one that closed the asking
        Locked,      // not checked: the asking is closed
        Closed,      // no check possible: the settings' key does not read
    };

    // Without a key nobody is asked.
    bool needsPassword() const { return setting().state != teacherkey::Setting::State::Unset; }
    // Seconds until the password may be tried again, rounded up; 0 when it may be now.
    int secondsLocked() const;
    // Checks the password and wipes it.
    Outcome check(QString &password);

private:
    std::optional<teacherkey::Setting> m_setting;
    Clock m_clock;
    int m_wrongInARow = 0;
    qint64 m_lockedUntil = 0;
    bool m_locked = false;
};

} // namespace teacherpassword
