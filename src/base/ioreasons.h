// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QFileDevice>
#include <QString>

#include <cerrno>
#include <cstring>

// The reasons a file can fail for, told in Russian: to the student in the program's boxes, to the
// department about its settings file, and to the teacher by ikmdb. The system names them in English
// (Qt's own texts) or in the language of the system's locale (strerror, the Windows messages); a
// system text stays, in parentheses, only for a reason not named here.
namespace ioerror
{

enum class Reason {
    NotFound,
    AccessDenied,
    IsDirectory,
    NotRegular,
    DiskFull,
    ReadOnly,
    Locked,
    PastEnd,
    Other,
};

inline QString text(Reason reason)
{
    switch (reason) {
    case Reason::NotFound:
        return QStringLiteral("файл не найден");
    case Reason::AccessDenied:
        return QStringLiteral("нет доступа к файлу");
    case Reason::IsDirectory:
        return QStringLiteral("это папка, а не файл");
    case Reason::NotRegular:
        return QStringLiteral("это не обычный файл");
    case Reason::DiskFull:
        return QStringLiteral("на диске нет места");
    case Reason::ReadOnly:
        return QStringLiteral("диск доступен только для чтения");
    case Reason::Locked:
        return QStringLiteral("файл занят другой программой");
    case Reason::PastEnd:
        return QStringLiteral("чтение за концом файла");
    case Reason::Other:
        break;
    }
    return {};
}

inline Reason fromErrno(int errnoValue)
{
    switch (errnoValue) {
    case ENOENT:
        return Reason::NotFound;
    case EACCES:
    case EPERM:
        return Reason::AccessDenied;
    case EISDIR:
        return Reason::IsDirectory;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return Reason::DiskFull;
    case EROFS:
        return Reason::ReadOnly;
    case ETXTBSY:
        return Reason::Locked;
    default:
        return Reason::Other;
    }
}

// Qt's error code says only which operation failed; the reason is in the system's text. Qt writes
// the commonest ones in fixed English whatever the locale; the Windows texts are those of an
// English system. `errnoValue` (0 if unknown) is trusted only when the system text is exactly its
// strerror, which proves it is the errno of this failure and not a stale one; that covers the
// texts that strerror gives in the language of the locale.
inline Reason classify(QFileDevice::FileError error, const QString &systemText, int errnoValue = 0)
{
    struct Known {
        const char *text;
        Reason reason;
    };
    static const Known known[] = {
        {"No such file or directory", Reason::NotFound},
        {"Permission denied", Reason::AccessDenied},
        {"Operation not permitted", Reason::AccessDenied},
        {"file to open is a directory", Reason::IsDirectory},
        {"Is a directory", Reason::IsDirectory},
        {"No space left on device", Reason::DiskFull},
        {"Disk quota exceeded", Reason::DiskFull},
        {"Read-only file system", Reason::ReadOnly},
        {"Text file busy", Reason::Locked},
        {"The system cannot find the file specified.", Reason::NotFound},
        {"The system cannot find the path specified.", Reason::NotFound},
        {"Access is denied.", Reason::AccessDenied},
        {"There is not enough space on the disk.", Reason::DiskFull},
        {"The disk is full.", Reason::DiskFull},
        {"The media is write protected.", Reason::ReadOnly},
        {"The process cannot access the file because it is being used by another process.", Reason::Locked},
        {"The process cannot access the file because another process has locked a portion of the file.",
         Reason::Locked},
        {"Reached end of file", Reason::PastEnd},
        {"Read beyond end of file", Reason::PastEnd},
    };
    const QString said = systemText.trimmed();
    // With Qt's own texts translated, the few Qt words itself come in the user's language.
    for (const Known &k : known)
        if (said.compare(QLatin1String(k.text), Qt::CaseInsensitive) == 0 ||
            said.compare(QCoreApplication::translate("QIODevice", k.text), Qt::CaseInsensitive) == 0)
            return k.reason;
    if (errnoValue != 0 && !said.isEmpty() &&
        said == QString::fromLocal8Bit(std::strerror(errnoValue)).trimmed())
        return fromErrno(errnoValue);
    if (error == QFileDevice::PermissionsError)
        return Reason::AccessDenied;
    return Reason::Other;
}

// What failed, for a reason not named above.
inline QString operation(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::ReadError:
        return QStringLiteral("ошибка чтения");
    case QFileDevice::WriteError:
        return QStringLiteral("ошибка записи");
    case QFileDevice::OpenError:
        return QStringLiteral("файл не открывается");
    case QFileDevice::ResizeError:
        return QStringLiteral("не удается изменить размер файла");
    case QFileDevice::RemoveError:
        return QStringLiteral("файл не удаляется");
    case QFileDevice::RenameError:
        return QStringLiteral("файл не переименовывается");
    case QFileDevice::CopyError:
        return QStringLiteral("файл не копируется");
    case QFileDevice::PositionError:
        return QStringLiteral("ошибка перемещения по файлу");
    default:
        return QStringLiteral("сбой ввода-вывода");
    }
}

// The reason as the error box tells it.
inline QString reason(QFileDevice::FileError error, const QString &systemText, int errnoValue = 0)
{
    const Reason r = classify(error, systemText, errnoValue);
    if (r != Reason::Other)
        return text(r);
    const QString said = systemText.trimmed();
    if (said.isEmpty())
        return operation(error);
    return QStringLiteral("%1 (%2)").arg(operation(error), said);
}

} // namespace ioerror
