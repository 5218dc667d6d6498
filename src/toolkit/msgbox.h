#pragma once

#include <QString>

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

// The application's title, shown on the plain box.
QString applicationTitle();

} // namespace msgbox
