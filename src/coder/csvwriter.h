// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The one CSV dialect of every table the program and its tools write: the one a spreadsheet on a
// Russian system opens correctly with a double click. UTF-8 with a byte order mark (without it the
// spreadsheet reads the file in the system's code page), ";" between cells (the list separator
// where the comma is the decimal mark), numbers with a decimal comma, CR LF after every row, the
// header row included, and RFC 4180 quoting: a cell holding ";", a double quote, CR or LF stands in
// double quotes, its double quotes doubled.
//
// A text cell is inert: one that begins with "=", "+", "-", "@", a tab or a CR, after any blanks,
// would be run as a formula (a student can type "=HYPERLINK(...)" as a name), so it is written behind a "'"
// and the spreadsheet shows it as text. A number the program wrote stays a number, negative ones included.
namespace csv
{

struct Cell {
    QString text;
    // A number in the program's convention ("-1037,24", "1,5E20"). A number cell whose text is no
    // such number is written as text, so a mistake can never let a formula through.
    bool number = false;

    static Cell ofText(const QString &text) { return {text, false}; }
    static Cell ofNumber(const QString &text) { return {text, true}; }
};

using Row = QList<Cell>;

// A cell as it stands in the file, made inert and quoted where needed.
QString field(const Cell &cell);

// A row as it stands in the file, CR LF included.
QString line(const Row &cells);

// A whole file: the byte order mark, the header row of texts and the rows.
QByteArray document(const QStringList &header, const QList<Row> &rows);

} // namespace csv
