// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QString>

#include <optional>

class QInputDialog;
class QWidget;

// The program's modal boxes. Titles and buttons are fixed English words ("Information", "OK",
// "&Yes") that tools and tests find the boxes and buttons by; only the message texts belong to the
// program. A line break in a message is written "\n\r", the form the program stores.
namespace msgbox
{

enum class Type { Information, Warning, Error, Confirmation };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

// A box of the given type: title "Information", "Warning", "Error" or "Confirm", the type's icon,
// and the buttons "OK" or "&Yes" "&No". Closing it by its close box answers No (or OK).
Answer show(const QString &text, Type type, Buttons buttons, QWidget *parent = nullptr);

inline void information(const QString &text, QWidget *parent = nullptr)
{
    show(text, Type::Information, Buttons::Ok, parent);
}
inline void error(const QString &text, QWidget *parent = nullptr)
{
    show(text, Type::Error, Buttons::Ok, parent);
}

// The plain box: the text and "OK" under the application's title, no icon.
void plain(const QString &text, QWidget *parent = nullptr);

// The input box with "OK" and "Cancel"; Cancel (or closing it) returns the default text.
QString input(const QString &caption, const QString &prompt, const QString &defaultText,
              QWidget *parent = nullptr);

// The input box for a password, the typed text shown as dots; nothing when it is cancelled. The
// string returned is the one copy of the text the program still holds, for the caller to wipe.
std::optional<QString> password(const QString &caption, const QString &prompt, QWidget *parent = nullptr);

// input() asked again and again from one window. The box for the next question is built, laid out
// and given its window in idle time after the last one closed, so the click that asks does not wait
// for it; every question still gets a box of its own, named "InputBox" and given to the window
// only when it is shown.
class ReadyInput
{
public:
    ReadyInput(const QString &caption, const QString &prompt, QWidget *parent);
    ~ReadyInput();
    ReadyInput(const ReadyInput &) = delete;
    ReadyInput &operator=(const ReadyInput &) = delete;

    QString ask(const QString &defaultText);

private:
    void prepareLater();

    QString m_caption;
    QString m_prompt;
    QWidget *m_parent;
    QPointer<QInputDialog> m_ready;
};

// The application's title, shown on the plain box.
QString applicationTitle();

} // namespace msgbox
