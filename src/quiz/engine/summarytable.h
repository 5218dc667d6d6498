// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz/engine/reportsummary.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QCollator>
#include <QCollatorSortKey>
#include <QDate>
#include <QSortFilterProxyModel>

#include <optional>
#include <vector>

// The class summary as a table: the attempts of reportsummary as rows, the texts of its columns
// and problems, and its CSV file. The texts are Russian whatever the locale: a spreadsheet's
// formulas refer to the header by name, and the program speaks Russian.
namespace reportsummary
{

enum Column { WhenColumn, GroupColumn, NameColumn, ScoreColumn, AskedColumn, ResultColumn, ColumnCount };

QString columnTitle(int column);
QString outcomeName(Outcome outcome);

// The Russian order of names and groups: by their letters whatever the case, numbers in them by
// their value.
QCollator russianCollator();
// Whether a row of the summary's tables is shown by the teacher's choice: of one group (none:
// every group), and of the days from `first` to `last` (both valid: only those, a row without a
// readable date left out).
bool isChosen(const std::optional<QString> &group, const QDate &first, const QDate &last,
              const QString &rowGroup, const QDateTime &when);
// Two sort values of a column in the tables' order: texts in the Russian order, numbers by value.
bool sortsBefore(const QVariant &a, const QVariant &b);

// A problem as ikmdb on a Russian system lists it: "FILE:LINE: what" (no line for a whole file).
QString problemLine(const Problem &problem);

// The attempts in the given order as a CSV file (coder/csvwriter.h): the date and time, group
// and name as texts, score and questions as numbers (empty while unfinished), and the outcome.
QByteArray csv(const QList<Attempt> &attempts);

} // namespace reportsummary

// One row per attempt. Qt::DisplayRole gives the texts of the table and the CSV; kSortRole a key
// that orders the column as a teacher reads it (dates in time, scores as numbers).
class SummaryModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kSortRole = Qt::UserRole;

    // Names and groups longer than this have their whole text in the tooltip, broken into lines
    // of this length: the table shows them cut short.
    static constexpr int kToolTipAfter = 40;

    // The attempts with what the table needs of them worked out: the groups in order, the days,
    // keys to sort by. Made by prepare() on any thread, so that a large report costs the window
    // only the handing over.
    struct Content {
        QList<reportsummary::Attempt> attempts;
        QList<qint64> times; // the sort keys of the dates; dateless last
        QStringList groups;
        QDate firstDay;
        QDate lastDay;
        std::vector<QCollatorSortKey> groupKeys;
        std::vector<QCollatorSortKey> nameKeys;
    };
    static Content prepare(QList<reportsummary::Attempt> attempts);

    using QAbstractTableModel::QAbstractTableModel;

    void setAttempts(const QList<reportsummary::Attempt> &attempts);
    void setContent(Content content);
    const reportsummary::Attempt &attempt(int row) const { return m_content.attempts.at(row); }

    // The groups that occur, in the Russian alphabetical order with numbers by value ("ИКМ-9"
    // before "ИКМ-21").
    QStringList groups() const { return m_content.groups; }
    // The first and the last day with a readable date; invalid when there is none.
    QDate firstDay() const { return m_content.firstDay; }
    QDate lastDay() const { return m_content.lastDay; }
    // Whether row `a` comes before row `b` in the order of `column`, as kSortRole orders them.
    bool lessThan(int column, int a, int b) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    Content m_content;
};

// What the teacher looks at, and the one place that holds what the teacher chose: the attempts of
// one group or all, of a range of days or all, sorted by any column. The range is kept while every
// day is shown, so that the days come back as they were when the teacher asks for them again.
// Sorting is stable, so the attempts of one group stay in the order of time.
class SummaryFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    struct Counts {
        int attempts = 0;
        int passed = 0;
        int failed = 0;
        int unfinished = 0;
    };

    explicit SummaryFilter(QObject *parent = nullptr);

    // Only this group; nothing for every group.
    void setGroup(const std::optional<QString> &group);
    const std::optional<QString> &group() const { return m_group; }
    // A group the source model no longer has (the report was read again without it) gives way to
    // every group.
    void dropVanishedGroup();

    // The days from `first` to `last`, both included: shown alone while daysChosen().
    void setDays(const QDate &first, const QDate &last);
    QDate firstDay() const { return m_first; }
    QDate lastDay() const { return m_last; }
    // Whether only the days set are shown; an attempt without a readable date is then left out.
    // Invalid days: every day all the same.
    void setDaysChosen(bool chosen);
    bool daysChosen() const { return m_daysChosen; }

    Counts counts() const;
    // The attempts shown, in the order shown.
    QList<reportsummary::Attempt> shownAttempts() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    const SummaryModel *summaryModel() const;

    std::optional<QString> m_group;
    bool m_daysChosen = false;
    QDate m_first;
    QDate m_last;
};
