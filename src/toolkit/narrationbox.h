#pragma once

#include <QString>
#include <QStringList>

class QPlainTextEdit;

// The read-only boxes the lab window narrates in, whose text changes at every step.
namespace narrationbox
{

// The box shows `text` from its top, as setPlainText() leaves it.
void setText(QPlainTextEdit *box, const QString &text);

// One line per entry, from the top.
void setLines(QPlainTextEdit *box, const QStringList &lines);

// Lines added below the present ones.
void addLines(QPlainTextEdit *box, const QStringList &lines);

// A new width with a new text: the old text is not laid out again at the new width first.
void setTextAtWidth(QPlainTextEdit *box, int width, const QString &text);

} // namespace narrationbox
