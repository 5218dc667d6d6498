// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The department's settings file, which lies in a folder every student can write: any bytes give
// settings and problems, never a crash or a hang; every value taken is within the stated length
// and holds no control character, direction control or half of a UTF-16 pair; every problem names
// a line of the file or the whole file; and the values taken, written back as a settings file, are
// read again unchanged and without problems.
#include "base/labsettings.h"

#include <cstdint>
#include <cstdlib>

namespace
{

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool isClean(const QString &value)
{
    if (value.size() > labsettings::kMaxValueLength)
        return false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c.isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate())
            ++i;
        else if ((c.category() == QChar::Other_Control && c != u'\t') || c.isSurrogate())
            return false;
        else if ((c.unicode() >= 0x202A && c.unicode() <= 0x202E) ||
                 (c.unicode() >= 0x2066 && c.unicode() <= 0x2069))
            return false;
    }
    return true;
}

// A value as the grammar writes it so that it reads back the same: in quotes, which keep its blanks;
// a value holding \" cannot be written in quotes (it would read as a quote), so there is no round trip.
bool write(QByteArray &ini, const char *key, const QString &value)
{
    if (value.isEmpty())
        return true;
    if (value.contains(QStringLiteral("\\\"")))
        return false;
    ini += key;
    ini += "=\"" + value.toUtf8() + "\"\n";
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > std::size_t(labsettings::kMaxFileBytes))
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const LabSettings s = labsettings::parse(bytes);
    const qsizetype lines = bytes.count('\n') + bytes.count('\r') + 1;
    int previous = 0;
    for (const LabSettings::Problem &p : s.problems) {
        check(p.line >= 0 && p.line <= lines && p.line >= previous && !p.text.isEmpty());
        previous = p.line;
    }
    const QString *values[] = {&s.developer,  &s.department,       &s.institution,
                               &s.supervisor, &s.titleInstitution, &s.titleDepartment};
    for (const QString *value : values)
        check(isClean(*value));
    for (const QString &entry : s.literature)
        check(isClean(entry) && !entry.isEmpty());
    check(s.literature.size() <= 999);
    (void)labsettings::problemsMessage(s);

    QByteArray ini = "[about]\n";
    bool writable = write(ini, "developer", s.developer) && write(ini, "department", s.department) &&
                    write(ini, "institution", s.institution) && write(ini, "supervisor", s.supervisor);
    ini += "[title]\n";
    writable = writable && write(ini, "institution", s.titleInstitution) &&
               write(ini, "department", s.titleDepartment);
    ini += "[literature]\n";
    for (int i = 0; i < s.literature.size(); ++i)
        writable = writable && write(ini, QByteArray::number(i + 1).constData(), s.literature.at(i));
    if (!writable)
        return 0;
    const LabSettings again = labsettings::parse(ini);
    check(again.problems.isEmpty());
    check(again.developer == s.developer && again.department == s.department &&
          again.institution == s.institution && again.supervisor == s.supervisor &&
          again.titleInstitution == s.titleInstitution && again.titleDepartment == s.titleDepartment &&
          again.literature == s.literature);
    return 0;
}
