// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz/engine/reportsummary.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QSortFilterProxyModel>

#include <optional>

// The lab work handed in, as the class summary shows it beside the tests: one row per student, the
// last hand-in (reportsummary::finish), with texts in Russian whatever the locale.
namespace labtable
{

enum Column {
    WhenColumn,
    GroupColumn,
    NameColumn,
    VariantColumn,
    LevelColumn,
    CodeWordColumn,
    RightColumn,
    HandInsColumn,
    ColumnCount
};

QString columnTitle(int column);

} // namespace labtable

// One row per lab record. Qt::DisplayRole gives the table's texts; kSortRole a key that orders the
// column as a teacher reads it (dates in time, numbers by value, texts in the Russian order).
class LabModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int kSortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setLabs(QList<reportsummary::LabRecord> labs);
    const QList<reportsummary::LabRecord> &labs() const { return m_labs; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<reportsummary::LabRecord> m_labs;
};

// The lab work of one group or all, of a range of days or all, sorted by any column (stably).
class LabFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit LabFilter(QObject *parent = nullptr);

    // Only this group; nothing for every group.
    void setGroup(const std::optional<QString> &group);
    // Only the days from `first` to `last`, both included; a record without a readable date is then
    // left out. Invalid dates: every day.
    void setDays(const QDate &first, const QDate &last);

    // The records shown, in the order shown.
    QList<reportsummary::LabRecord> shownLabs() const;
    // Of those, how many have every field of the hand calculation right.
    int allRight() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    const LabModel *labModel() const;

    std::optional<QString> m_group;
    QDate m_first;
    QDate m_last;
};
