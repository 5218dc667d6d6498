// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "coder/csvwriter.h"

#include "coder/numtext.h"

namespace csv
{
namespace
{

// The program's own numbers: no blanks and no plus sign, which a spreadsheet would take for the
// start of a formula.
bool isNumber(const QString &text)
{
    return !text.isEmpty() && text == text.trimmed() && !text.startsWith(u'+') && numtext::read(text);
}

// A spreadsheet that trims blanks off a cell runs " =1+1" as well, so the first character after
// them counts; a tab or a CR is a formula's start itself.
bool startsFormula(const QString &text)
{
    qsizetype first = 0;
    while (first < text.size() && text.at(first).isSpace() && text.at(first) != u'\t' &&
           text.at(first) != u'\r')
        ++first;
    if (first == text.size())
        return false;
    switch (text.at(first).unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
        return true;
    default:
        return false;
    }
}

} // namespace

QString field(const Cell &cell)
{
    // A negative number keeps its bare minus here; a cell flagged as a number whose text fails the
    // check is treated as text below.
    if (cell.number && isNumber(cell.text))
        return cell.text;
    // The apostrophe goes in before the quoting, so it ends up inside the quotes: =a;b becomes
    // "'=a;b".
    QString text = startsFormula(cell.text) ? u'\'' + cell.text : cell.text;
    if (text.contains(u';') || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n'))
        text = u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return text;
}

QString line(const Row &cells)
{
    QString out;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += u';';
        out += field(cells.at(i));
    }
    return out + QStringLiteral("\r\n");
}

QByteArray document(const QStringList &header, const QList<Row> &rows)
{
    Row titles;
    for (const QString &title : header)
        titles.append(Cell::ofText(title));
    QString text = line(titles);
    for (const Row &row : rows)
        text += line(row);
    // The byte order mark lets a spreadsheet recognise the text as UTF-8.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace csv
