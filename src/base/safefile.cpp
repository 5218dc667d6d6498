// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/safefile.h"

#include "base/ioerror.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{

[[noreturn]] void refuseNotRegular(const QString &path)
{
    throw IoError(QDir::toNativeSeparators(path), ioerror::text(ioerror::Reason::NotRegular));
}

[[noreturn]] void throwErrno(const QString &path, int error)
{
    const ioerror::Reason reason = ioerror::fromErrno(error);
    if (reason != ioerror::Reason::Other)
        throw IoError(QDir::toNativeSeparators(path), ioerror::text(reason));
    throw IoError(
        QDir::toNativeSeparators(path),
        QStringLiteral("файл не открывается (%1)").arg(QString::fromLocal8Bit(std::strerror(error))));
}

QIODevice::OpenMode qtMode(safefile::Mode mode)
{
    switch (mode) {
    case safefile::Mode::Read:
        return QIODevice::ReadOnly;
    case safefile::Mode::Append:
    case safefile::Mode::AppendOnly:
    case safefile::Mode::CreateNew:
        return QIODevice::WriteOnly | QIODevice::Append;
    case safefile::Mode::ReadAppend:
        return QIODevice::ReadWrite | QIODevice::Append;
    }
    return QIODevice::ReadOnly;
}

} // namespace

namespace safefile
{

#ifdef Q_OS_WIN

// Windows has no O_NOFOLLOW: a reparse point (a symbolic link or a junction) and anything that is
// not a plain file are refused by looking before the opening, and the opened handle is asked again.
void open(File &file, const QString &path, Mode mode)
{
    const QFileInfo info(path);
    if (info.isSymLink() || info.isJunction())
        refuseNotRegular(path);
    if (info.isDir())
        throwErrno(path, EISDIR); // as the opening of a folder fails on Linux
    if (info.exists() && !info.isFile())
        refuseNotRegular(path);
    if (mode == Mode::Read && !info.exists())
        throwErrno(path, ENOENT);
    if (mode == Mode::AppendOnly && !info.exists())
        throwErrno(path, ENOENT);
    QIODevice::OpenMode how = qtMode(mode);
    if (mode == Mode::CreateNew)
        how |= QIODevice::NewOnly;
    file.setFileName(path);
    file.m_path = path;
    if (!file.open(how))
        throw IoError(file);
    const HANDLE handle = HANDLE(_get_osfhandle(file.handle()));
    if (handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_DISK) {
        file.close();
        refuseNotRegular(path);
    }
}

bool isRegularFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink() && !info.isJunction();
}

bool exists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

#else

void open(File &file, const QString &path, Mode mode)
{
    int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    switch (mode) {
    case Mode::Read:
        flags |= O_RDONLY;
        break;
    case Mode::Append:
        flags |= O_WRONLY | O_APPEND | O_CREAT;
        break;
    case Mode::AppendOnly:
        flags |= O_WRONLY | O_APPEND;
        break;
    case Mode::CreateNew:
        flags |= O_WRONLY | O_APPEND | O_CREAT | O_EXCL;
        break;
    case Mode::ReadAppend:
        flags |= O_RDWR | O_APPEND | O_CREAT;
        break;
    }
    const QByteArray native = QFile::encodeName(path);
    int fd;
    do
        fd = ::open(native.constData(), flags, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        // ELOOP: a link in the last place; ENXIO: a FIFO without a reader opened for writing.
        if (error == ELOOP || error == ENXIO || error == EMLINK)
            refuseNotRegular(path);
        struct stat st;
        if (error != ENOENT && ::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode))
            throwErrno(path, EISDIR);
        throwErrno(path, error);
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool isDir = S_ISDIR(st.st_mode);
        ::close(fd);
        if (isDir)
            throwErrno(path, EISDIR);
        refuseNotRegular(path);
    }
    // A regular file never blocks; the flag only kept the opening from waiting on a FIFO.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.m_path = path;
    if (!file.open(fd, qtMode(mode), QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw IoError(file);
    }
}

bool isRegularFile(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool exists(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

#endif

bool rename(const QString &from, const QString &to)
{
    if (exists(to))
        return false;
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                       reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()), 0) != 0;
#else
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

bool createNew(File &file, const QString &path)
{
    // A name taken when it was tried may be free again when it is looked at: then the failure
    // told nothing, and the making is tried again.
    for (int attempt = 1;; ++attempt) {
        try {
            open(file, path, Mode::CreateNew);
            return true;
        } catch (const IoError &) {
            if (exists(path))
                return false;
            if (attempt == 3)
                throw;
        }
    }
}

QByteArray readAll(const QString &path, qint64 limit, const QString &tooLong)
{
    File file;
    open(file, path, Mode::Read);
    if (file.size() > limit)
        throw IoError(QDir::toNativeSeparators(path), tooLong);
    // Read to at most one byte past the limit: the size seen above may have grown since.
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        throw IoError(file);
    if (bytes.size() > limit)
        throw IoError(QDir::toNativeSeparators(path), tooLong);
    return bytes;
}

} // namespace safefile
