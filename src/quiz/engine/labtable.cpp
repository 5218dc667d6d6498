// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "labtable.h"

#include "coder/numtext.h"
#include "quiz/engine/summarytable.h"

#include <QCollator>
#include <QLocale>

#include <limits>

using reportsummary::LabRecord;

namespace labtable
{

// The titles stand in the order of labtable::Column, and the two must change together: a title in
// the wrong place would head another column's data. A column outside 0..ColumnCount - 1 gives an
// empty string.
QString columnTitle(int column)
{
    static const char *const titles[ColumnCount] = {"Дата и время",  "Группа",    "Фамилия", "Вариант",
                                                    "Уровень, у.е.", "Код Р1…Р8", "Верно",   "Сдано раз"};
    return column >= 0 && column < ColumnCount ? QString::fromUtf8(titles[column]) : QString();
}

} // namespace labtable

void LabModel::setLabs(QList<LabRecord> labs)
{
    // The list is swapped between the two reset calls, so attached views and the proxy drop their
    // old indexes and read the row count anew. Without them they could ask for rows that are gone.
    beginResetModel();
    m_labs = std::move(labs);
    endResetModel();
}

int LabModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and a cell has no children.
    return parent.isValid() ? 0 : int(m_labs.size());
}

int LabModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : labtable::ColumnCount;
}

QVariant LabModel::data(const QModelIndex &index, int role) const
{
    // The row is checked before m_labs.at(), which must not be given an index past the end; an
    // unknown column is caught by the switches below.
    if (!index.isValid() || index.row() >= m_labs.size())
        return {};
    const LabRecord &l = m_labs.at(index.row());
    const int column = index.column();
    if (role == Qt::DisplayRole) {
        switch (column) {
        case labtable::WhenColumn:
            return l.when;
        case labtable::GroupColumn:
            return l.group;
        case labtable::NameColumn:
            return l.name;
        case labtable::VariantColumn:
            return QString::number(l.variant);
        case labtable::LevelColumn:
            return l.level;
        case labtable::CodeWordColumn:
            return l.codeWord;
        case labtable::RightColumn:
            return QStringLiteral("%1 из %2").arg(l.right).arg(l.fields);
        case labtable::HandInsColumn:
            return QString::number(l.submissions);
        default:
            return {};
        }
    }
    // The numeric columns line up on the right; the four text columns fall through to the empty
    // value at the end and keep the view's default alignment.
    if (role == Qt::TextAlignmentRole && column != labtable::WhenColumn && column != labtable::GroupColumn &&
        column != labtable::NameColumn && column != labtable::CodeWordColumn)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    // Numbers and dates get typed keys because their texts would sort wrongly: as text "10"
    // precedes "9", and a date that starts with its day does not follow time.
    if (role == kSortRole) {
        switch (column) {
        case labtable::WhenColumn:
            // A record without a readable date gets the largest key, so it stands after the dated
            // ones in ascending order.
            return l.dateTime.isValid() ? l.dateTime.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
        case labtable::VariantColumn:
            return qint64(l.variant);
        case labtable::LevelColumn:
            // A level that is no number (a record typed by hand) comes last.
            return numtext::read(l.level).value_or(std::numeric_limits<double>::infinity());
        // Only the number of right fields counts here, not the share: 3 of 3 has a smaller key
        // than 4 of 5.
        case labtable::RightColumn:
            return qint64(l.right);
        case labtable::HandInsColumn:
            return qint64(l.submissions);
        default:
            // The remaining columns are texts and sort by what they display.
            return data(index, Qt::DisplayRole);
        }
    }
    return {};
}

QVariant LabModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return labtable::columnTitle(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

LabFilter::LabFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(LabModel::kSortRole);
}

// Null when no source is set or when it is not a LabModel; callers test for that before using
// labs().
const LabModel *LabFilter::labModel() const
{
    return qobject_cast<const LabModel *>(sourceModel());
}

// The days chosen earlier stay in force: group and days are stored apart and filterAcceptsRow()
// applies both.
void LabFilter::setGroup(const std::optional<QString> &group)
{
    m_group = group;
    invalidateFilter();
}

// Both ends are stored before the one invalidateFilter() call, so no row is tested against a new
// first day with an old last day.
void LabFilter::setDays(const QDate &first, const QDate &last)
{
    m_first = first;
    m_last = last;
    invalidateFilter();
}

bool LabFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const LabModel *model = labModel();
    if (!model)
        return true;
    // Takes the record itself rather than the model's texts, since the day test needs the
    // QDateTime. sourceRow counts in the source model and therefore indexes labs() directly.
    const LabRecord &l = model->labs().at(sourceRow);
    return reportsummary::isChosen(m_group, m_first, m_last, l.group, l.dateTime);
}

// Both indexes belong to the source model, so data() returns the keys LabModel builds for
// kSortRole, the role set in the constructor.
bool LabFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    return reportsummary::sortsBefore(left.data(sortRole()), right.data(sortRole()));
}

QList<LabRecord> LabFilter::shownLabs() const
{
    QList<LabRecord> shown;
    const LabModel *model = labModel();
    if (!model)
        return shown;
    // Rows here are the proxy's, after filtering and sorting; mapToSource() turns each into its
    // place in labs(). Indexing labs() with the proxy row would return the wrong records.
    for (int row = 0; row < rowCount(); ++row)
        shown.append(model->labs().at(mapToSource(index(row, 0)).row()));
    return shown;
}

int LabFilter::allRight() const
{
    int count = 0;
    // A record with no fields at all is not counted although 0 equals 0: 5 of 5 adds one, 4 of 5
    // and 0 of 0 add nothing.
    for (const LabRecord &l : shownLabs())
        count += l.fields > 0 && l.right == l.fields;
    return count;
}
