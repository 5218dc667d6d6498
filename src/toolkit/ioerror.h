#pragma once

#include <QString>
#include <stdexcept>

class QWidget;

// A file input/output failure. It is not handled where it occurs: it travels to the edge of the
// event handler, where guarded() shows it in an error box and the handler stops.
class IoError : public std::runtime_error {
public:
    IoError(const QString &fileName, const QString &reason);
    const QString &fileName() const { return m_fileName; }
    const QString &reason() const { return m_reason; }
    // The text of the error box.
    QString message() const;

private:
    QString m_fileName;
    QString m_reason;
};

void showIoError(const IoError &error);

// The general error handler: runs `handler`; an IoError is shown in an error box. Returns false
// when the handler was stopped by one.
template <class Handler>
bool guarded(Handler &&handler)
{
    try {
        handler();
        return true;
    } catch (const IoError &error) {
        showIoError(error);
        return false;
    }
}
