/*
 * Keeps a file failure's name and reason and words them for display.
 */
#include "toolkit/ioerror.h"

#include "toolkit/msgbox.h"

IoError::IoError(const QString &fileName, const QString &reason)
    : std::runtime_error((fileName + QLatin1String(": ") + reason).toStdString()), m_fileName(fileName),
      m_reason(reason)
{
}

QString IoError::message() const
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside a file name stays as
    // it is.
    return QStringLiteral("Ошибка ввода-вывода в файле \"%1\": %2").arg(m_fileName, m_reason);
}

void showIoError(const IoError &error)
{
    msgbox::error(error.message());
}
