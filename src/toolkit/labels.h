// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QFont;
class QLabel;
class QWidget;

namespace labels
{

// A caption as the windows place theirs: named `name` for tools and tests, in `font`, its top
// left corner at (x, y) and as large as its text.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, int x, int y, const QFont &font);

} // namespace labels
