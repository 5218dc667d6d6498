// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The tools' tables on a terminal: every column as wide as its widest cell, two blanks between
// columns, and no line ending in blanks.
namespace console
{

enum class Align { Left, Right };

// One line for the header and one for each row. A column without an alignment is aligned left.
QString alignedTable(const QStringList &header, const QList<QStringList> &rows,
                     const QList<Align> &alignment);

} // namespace console
