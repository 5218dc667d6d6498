// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/narrationbox.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace narrationbox
{

void setText(QPlainTextEdit *box, const QString &text)
{
    // The box's own setPlainText() also selects the whole new text to give it the current
    // character format, which lays it out once more; a read-only box has only the one format, so
    // the document takes the text and the cursor goes back to the start, where it would stand.
    box->document()->setPlainText(text);
    box->setTextCursor(QTextCursor(box->document()));
}

void setLines(QPlainTextEdit *box, const QStringList &lines)
{
    setText(box, lines.join(QLatin1Char('\n')));
}

void addLines(QPlainTextEdit *box, const QStringList &lines)
{
    for (const QString &line : lines)
        box->appendPlainText(line);
}

void tell(QPlainTextEdit *box, const QStringList &lines, const QStringList &added, bool continues)
{
    if (!continues) {
        if (lines.isEmpty())
            box->clear();
        else
            setLines(box, lines);
    }
    addLines(box, added);
}

void setTextAtWidth(QPlainTextEdit *box, int width, const QString &text)
{
    if (box->width() != width) {
        box->document()->clear();
        box->resize(width, box->height());
    }
    setText(box, text);
}

} // namespace narrationbox
