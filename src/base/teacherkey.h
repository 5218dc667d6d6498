// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// The teacher's key as ikm30.ini keeps it: never the password, only a salted, deliberately slow
// hash of it, PBKDF2-HMAC-SHA256, written as one self-describing line
//   pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>
// so that a key made with more iterations later still reads beside the older ones. This part only
// reads and writes the line; the derivation is teacherpassword's, which needs Qt Network.
namespace teacherkey
{

inline constexpr char kScheme[] = "pbkdf2-sha256";
// What "ikmdb key" uses: about 0.15 s on a current desktop computer, a cost a teacher does not notice
// once and a guesser pays for every word tried.
inline constexpr int kIterations = 150000;
// A key line is read from a file that may not be the administrator's: a count far beyond any
// sensible one would make every try of the password a hang, and is refused instead.
inline constexpr int kMaxIterations = 5000000;
inline constexpr int kSaltBytes = 16;
inline constexpr int kMinSaltBytes = 8;
inline constexpr int kMaxSaltBytes = 64;
// SHA-256's length: a longer PBKDF2 output would cost a guesser nothing more.
inline constexpr int kHashBytes = 32;

struct Key {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

// What the settings say about the teacher's key. Only Unset leaves the teacher's actions open to
// everyone; a key line that does not read keeps them closed until it is mended.
struct Setting {
    enum class State { Unset, Set, Malformed };
    State state = State::Unset;
    Key key;
};

// The key of a key line, or nothing with the reason in Russian in *why.
std::optional<Key> parse(QStringView text, QString *why = nullptr);

// The key line's value.
QString format(const Key &key);

// The key of this run: the one of the system's settings file wherever the program starts, since a
// student can write a settings file of his own into a folder and start the program there;
// otherwise the one of the settings file the program reads (labsettings::current()).
const Setting &current();
// The key that a program whose settings are read from settingsDir uses, the system's folder being
// systemDir.
Setting choose(const QString &settingsDir, const QString &systemDir);

// Whether two byte strings are equal, in a time that depends only on their lengths, so that the
// time a wrong password takes tells nothing of how much of its hash was right.
bool equalInConstantTime(const QByteArray &a, const QByteArray &b);

} // namespace teacherkey
