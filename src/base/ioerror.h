// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/ioreasons.h"

#include <QFileDevice>
#include <QString>

#include <cerrno>
#include <stdexcept>

// A file input/output failure: the file's path and the reason, in Russian (the reasons are those of
// ioreasons.h, which the settings reader and the tools share). Whoever meets one does not handle
// it; it travels to the edge of the event handler, where the toolkit's guarded() shows it in an
// error box and the handler stops. Qt Core only and header-only, so that the widget-free engine
// and the fuzz targets built from it throw the same type the windows catch.
class IoError : public std::runtime_error
{
public:
    IoError(const QString &fileName, const QString &reason)
        : std::runtime_error((fileName + QLatin1String(": ") + reason).toStdString()), m_fileName(fileName),
          m_reason(reason)
    {
    }
    // The last failure of a file; thrown right after it, while errno still holds its cause.
    explicit IoError(const QFileDevice &file)
        : IoError(file.fileName(), ioerror::reason(file.error(), file.errorString(), errno))
    {
    }
    const QString &fileName() const { return m_fileName; }
    const QString &reason() const { return m_reason; }
    // The text of the error box.
    QString message() const
    {
        return QStringLiteral("Ошибка ввода-вывода в файле \"%1\": %2").arg(m_fileName, m_reason);
    }

private:
    QString m_fileName;
    QString m_reason;
};
