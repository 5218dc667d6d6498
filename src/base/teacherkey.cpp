// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/teacherkey.h"

#include "base/datalocations.h"
#include "base/labsettings.h"

#include <QDir>
#include <QList>

#include <algorithm>

namespace teacherkey
{

namespace
{

// Reads and writes the one-line form of a teacher's key and settles which settings file's key
// counts. parse checks the four parts from left to right, and the first bad one leaves through
// refused with its reason. choose and current both pass the key of the settings in use to
// overTheSystems, which lets the system folder's key replace it; choose reads the files at every
// call, current only once per run. equalInConstantTime works on plain byte strings and uses none
// of this.
std::optional<Key> refused(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return std::nullopt;
}

// Strict base64: a character outside the alphabet or a broken ending is no salt or hash.
std::optional<QByteArray> fromBase64(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    // toLatin1 has no defined result for characters outside Latin-1 and might drop one, which
    // would let a damaged text decode.
    for (const QChar c : text)
        if (c.unicode() > 0x7F)
            return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

} // namespace

std::optional<Key> parse(QStringView text, QString *why)
{
    const QList<QStringView> parts = text.split(u'$');
    // "$" is not in the base64 alphabet, so a salt or hash cannot add a part. Empty parts are kept
    // by the split and fail at their own check below.
    if (parts.size() != 4 || parts.at(0) != QLatin1String(kScheme))
        return refused(why, QStringLiteral("ключ записывается так, как его выводит \"ikmdb key\": "
                                           "%1$<число повторений>$<соль>$<хеш>")
                                .arg(QLatin1String(kScheme)));
    const QStringView count = parts.at(1);
    // toInt alone would also take a sign or spaces. Nine digits at most, 999999999, still fit in
    // an int, and the empty text is refused first because all_of is true for it.
    bool ok = !count.isEmpty() && count.size() <= 9 &&
              std::all_of(count.begin(), count.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const int iterations = ok ? count.toInt(&ok) : 0;
    if (!ok || iterations < 1 || iterations > kMaxIterations)
        return refused(why,
                       QStringLiteral("число повторений должно быть целым от 1 до %1").arg(kMaxIterations));
    const std::optional<QByteArray> salt = fromBase64(parts.at(2));
    if (!salt || salt->size() < kMinSaltBytes || salt->size() > kMaxSaltBytes)
        return refused(why, QStringLiteral("соль должна быть записью base64 от %1 до %2 байт")
                                .arg(kMinSaltBytes)
                                .arg(kMaxSaltBytes));
    const std::optional<QByteArray> hash = fromBase64(parts.at(3));
    if (!hash || hash->size() != kHashBytes)
        return refused(why, QStringLiteral("хеш должен быть записью base64 ровно %1 байт").arg(kHashBytes));
    return Key{iterations, *salt, *hash};
}

QString format(const Key &key)
{
    // Checks no ranges: a key whose count or sizes are outside the limits of parse gives a line
    // that parse refuses.
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(kScheme))
        .arg(key.iterations)
        .arg(QString::fromLatin1(key.salt.toBase64()), QString::fromLatin1(key.hash.toBase64()));
}

namespace
{

// The administrator's key counts over the one of the settings read from another folder.
Setting overTheSystems(const Setting &chosen, const QString &settingsDir, const QString &systemDir)
{
    // When both folders are the same, chosen already comes from the system's file and a second
    // reading would add nothing.
    if (!systemDir.isEmpty() && QDir(settingsDir) != QDir(systemDir)) {
        const Setting administrators = labsettings::read(systemDir).teacher;
        // A Malformed key counts here too, so a mistyped line in the system's file is not replaced
        // by a key from the other folder.
        if (administrators.state != Setting::State::Unset)
            return administrators;
    }
    return chosen;
}

} // namespace

Setting choose(const QString &settingsDir, const QString &systemDir)
{
    return overTheSystems(labsettings::read(settingsDir).teacher, settingsDir, systemDir);
}

const Setting &current()
{
    // Set at the first call and kept until the program ends; a settings file edited meanwhile has
    // no effect on this run.
    static const Setting setting = overTheSystems(
        labsettings::current().teacher, datalocations::settingsDir(), datalocations::systemSettingsDir());
    return setting;
}

bool equalInConstantTime(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Every byte is looked at whatever the earlier ones were; volatile keeps the compiler from
    // ending the loop at the first difference.
    volatile unsigned char difference = 0;
    // A differing bit stays set through the later rounds: 0x41 against 0x43 leaves 0x02, and no
    // equal byte after it can clear that.
    for (qsizetype i = 0; i < a.size(); ++i)
        difference = difference | (static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]));
    return difference == 0;
}

} // namespace teacherkey
