// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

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

// `lines` from the top (none empties the box), then `added` below them; with `continues`, the box
// keeps what it shows and only adds `added`.
void tell(QPlainTextEdit *box, const QStringList &lines, const QStringList &added, bool continues);

// A new width with a new text: the old text is not laid out again at the new width first.
void setTextAtWidth(QPlainTextEdit *box, int width, const QString &text);

} // namespace narrationbox
