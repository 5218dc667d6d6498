// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/teacherpassword.h"

#include <QElapsedTimer>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace teacherpassword
{

namespace
{

// The password's bytes: UTF-8 of its composed form, so that a letter with a diacritic typed
// one way at the terminal and another way in the program's box is the same password.
QByteArray passwordBytes(QString &password)
{
    QString composed = password.normalized(QString::NormalizationForm_C);
    wipe(password);
    QByteArray bytes = composed.toUtf8();
    wipe(composed);
    return bytes;
}

} // namespace

QByteArray derive(const QByteArray &password, const QByteArray &salt, int iterations, int length)
{
    // Qt's HMAC keeps its own copies of the password while it runs, in memory it frees without
    // overwriting; what this program holds it wipes.
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password, salt, iterations,
                                              quint64(length));
}

teacherkey::Key makeKey(QString &password, int iterations)
{
    teacherkey::Key key;
    key.iterations = iterations;
    key.salt.resize(teacherkey::kSaltBytes);
    QRandomGenerator::system()->generate(key.salt.begin(), key.salt.end());
    QByteArray bytes = passwordBytes(password);
    key.hash = derive(bytes, key.salt, iterations);
    wipe(bytes);
    return key;
}

bool matches(const teacherkey::Key &key, QString &password)
{
    QByteArray bytes = passwordBytes(password);
    QByteArray hash = derive(bytes, key.salt, key.iterations);
    wipe(bytes);
    const bool same = teacherkey::equalInConstantTime(hash, key.hash);
    wipe(hash);
    return same;
}

Guard::Guard()
    : m_clock([] {
          static QElapsedTimer started = [] {
              QElapsedTimer timer;
              timer.start();
              return timer;
          }();
          return started.elapsed();
      })
{
}

const teacherkey::Setting &Guard::setting() const
{
    return m_setting ? *m_setting : teacherkey::current();
}

int Guard::secondsLocked() const
{
    if (!m_locked)
        return 0;
    const qint64 left = m_lockedUntil - m_clock();
    return left > 0 ? int((left + 999) / 1000) : 0;
}

Guard::Outcome Guard::check(QString &password)
{
    const teacherkey::Setting &key = setting();
    if (key.state != teacherkey::Setting::State::Set) {
        wipe(password);
        return key.state == teacherkey::Setting::State::Unset ? Outcome::Right : Outcome::Closed;
    }
    if (secondsLocked() > 0) {
        wipe(password);
        return Outcome::Locked;
    }
    if (m_locked) {
        // The pause is over: three more tries.
        m_locked = false;
        m_wrongInARow = 0;
    }
    if (matches(key.key, password)) {
        m_wrongInARow = 0;
        return Outcome::Right;
    }
    if (++m_wrongInARow < kWrongBeforeLock)
        return Outcome::Wrong;
    m_locked = true;
    m_lockedUntil = m_clock() + kLockSeconds * 1000;
    return Outcome::WrongLocked;
}

} // namespace teacherpassword
