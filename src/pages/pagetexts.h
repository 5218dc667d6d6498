// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The fixed reading matter of the reference windows. The long texts are UTF-8 files under
// content/pages/, one stored line per file line with its trailing spaces, built into the binary.
namespace pagetexts
{

// Lines of ":/content/pages/<name>.txt" (the file's final line feed ends the last line, it does
// not start an empty one). Empty when there is no such resource.
QStringList lines(const QString &name);

// Goal-of-work window: five tabs.
constexpr int kGoalTabs = 5;
QString goalTabCaption(int tab);
// The window's caption while the tab is selected; tab 2 names the report in full.
QString goalWindowCaption(int tab);
// The goal as it is stored with the text box, broken into two lines by hand.
QStringList goalStartLines();
// Paragraphs of the tab's page, in order; the text box wraps each one itself.
QStringList goalPage(int tab);

// One entry of the list of literature.
struct LiteratureEntry {
    enum Kind { Book, Volume };
    Kind kind = Book;
    QStringList names; // authors of a book, editors of a volume: "Surname I.O."; empty when not known
    QString title;
    QString publication; // place, publisher, year and pages as printed
};

// Entries 2.. of the list; the first, the lecture course, has no authors.
const std::vector<LiteratureEntry> &literature();
// " n) " then the entry: a book by its authors, a collective volume by its editors, and either
// without names where they are not known.
QString literatureText(int number, const LiteratureEntry &entry);
// The page of the list: a department's own list as written, or else the program's.
QStringList literaturePage(const QStringList &ownList);

// Theory window: the text of page 0..2, line by line as stored.
QStringList theoryPage(int page);

// How-to window: the 17 lines of its text.
QStringList howTo();

} // namespace pagetexts
