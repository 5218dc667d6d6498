// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "summarytable.h"

#include "base/ioerror.h"
#include "coder/csvwriter.h"

#include <QCollator>
#include <QDir>
#include <QHash>

#include <limits>

namespace reportsummary
{

// The window's header and the CSV header both take their titles from here, so they stay the same;
// a number that is no column gives an empty title.
QString columnTitle(int column)
{
    switch (column) {
    case WhenColumn:
        return QStringLiteral("Дата и время");
    case GroupColumn:
        return QStringLiteral("Группа");
    case NameColumn:
        return QStringLiteral("Фамилия");
    case ScoreColumn:
        return QStringLiteral("Баллы");
    case AskedColumn:
        return QStringLiteral("Вопросов");
    case ResultColumn:
        return QStringLiteral("Итог");
    default:
        return {};
    }
}

QString outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Passed:
        return QStringLiteral("сдан");
    case Outcome::Failed:
        return QStringLiteral("не сдан");
    case Outcome::Unfinished:
        break;
    }
    // Unfinished leaves the switch to end here, so the function returns a text on every path.
    return QStringLiteral("не завершен");
}

namespace
{

// The Russian plural forms of a count: one (1, 21, 101), few (2-4, 22-24, but not 12-14), many.
QString counted(int n, const char *one, const char *few, const char *many)
{
    // The last two digits are needed because 11 to 14 break the rule of the last digit: 21 takes
    // the first form, but 11 and 111 take the third.
    const int lastTwo = n % 100;
    const int last = n % 10;
    if (last == 1 && lastTwo != 11)
        return QString::fromUtf8(one).arg(n);
    // With a last digit of 2 to 4, 3 and 23 pass this test, while 12 and 113 fail it and fall
    // through to the third form, as 0 and 5 do.
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return QString::fromUtf8(few).arg(n);
    return QString::fromUtf8(many).arg(n);
}

QString linesText(int n)
{
    return counted(n, "%1 строка вне записей пропущена", "%1 строки вне записей пропущены",
                   "%1 строк вне записей пропущено");
}

QString damagedLinesText(int n)
{
    return counted(n, "%1 поврежденная строка (нулевые байты или слишком длинная) пропущена",
                   "%1 поврежденные строки (нулевые байты или слишком длинные) пропущены",
                   "%1 поврежденных строк (нулевые байты или слишком длинные) пропущено");
}

// The system's reason, in Russian where the program knows it.
QString readReason(const QString &detail)
{
    // A Problem carries only the text of the failure, so the error kind passed along is fixed to a
    // read error; a reason classified as Other is shown as it came.
    const ioerror::Reason reason = ioerror::classify(QFileDevice::ReadError, detail);
    return reason == ioerror::Reason::Other ? detail : ioerror::text(reason);
}

} // namespace

// Gives "file:line: text", or "file: text" when the line is 0 and the problem concerns the file as
// a whole.
QString problemLine(const Problem &problem)
{
    using Kind = Problem::Kind;
    QString where = QDir::toNativeSeparators(problem.file);
    if (problem.line > 0)
        where += QStringLiteral(":%1").arg(problem.line);
    QString what;
    // The switch has no default, and a kind without a case would leave the text after the colon
    // empty, so a new Kind needs its case here.
    switch (problem.kind) {
    case Kind::Missing:
        what = QStringLiteral("нет такого файла или папки");
        break;
    case Kind::Unreadable:
        what = QStringLiteral("не удается прочитать: %1").arg(readReason(problem.detail));
        break;
    case Kind::NoReport:
        what = QStringLiteral("в папке нет отчета о тестировании (test.ikm или test_old.ikm)");
        break;
    case Kind::NotAReport:
        what = QStringLiteral("это не отчет о тестировании: в нем нет ни одной записи о тесте");
        break;
    case Kind::OpeningCutShort:
        what = QStringLiteral("оборванная запись: нет даты, группы или фамилии, либо они испорчены; "
                              "запись пропущена");
        break;
    case Kind::BodyCutShort:
        what = QStringLiteral("вопросы этой оценки обрываются на вопросе %1; результат учтен")
                   .arg(problem.number);
        break;
    case Kind::ForeignLines:
        // Here and for DamagedLines the number is a count of lines that picks the plural form; for
        // BodyCutShort it is the number of a question.
        what = linesText(problem.number);
        break;
    case Kind::BadDateTime:
        what = QStringLiteral("дату и время записи не удается прочитать; запись выведена последней");
        break;
    case Kind::DamagedLines:
        what = damagedLinesText(problem.number);
        break;
    }
    return where + QStringLiteral(": ") + what;
}

// The header follows the column numbers while the cells of a row are listed by hand, so a column
// added or moved must be changed in both places.
QByteArray csv(const QList<Attempt> &attempts)
{
    QStringList header;
    for (int column = 0; column < ColumnCount; ++column)
        header << columnTitle(column);
    QList<csv::Row> rows;
    for (const Attempt &a : attempts) {
        // An unfinished attempt holds 0 in score and asked; its cells are left empty so that it
        // can't be mistaken for a graded result of 0.
        const bool graded = a.outcome != Outcome::Unfinished;
        rows.append({csv::Cell::ofText(a.when), csv::Cell::ofText(a.group), csv::Cell::ofText(a.name),
                     csv::Cell::ofNumber(graded ? QString::number(a.score) : QString()),
                     csv::Cell::ofNumber(graded ? QString::number(a.asked) : QString()),
                     csv::Cell::ofText(outcomeName(a.outcome))});
    }
    return csv::document(header, rows);
}

// The locale is fixed, so the order doesn't depend on the system's settings. Numeric mode puts
// group 9 before group 10, and names that differ only in case compare equal.
QCollator russianCollator()
{
    QCollator collator{QLocale(QLocale::Russian, QLocale::Russia)};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// An unset group lets every row through, while a set but empty one matches only rows whose group
// is empty. The group is compared exactly, case included, unlike in sorting.
bool isChosen(const std::optional<QString> &group, const QDate &first, const QDate &last,
              const QString &rowGroup, const QDateTime &when)
{
    if (group && rowGroup != *group)
        return false;
    // Days count only when both ends are valid; otherwise undated rows pass too. With both valid,
    // an undated row is left out, and the first and last day belong to the range whatever the time
    // of day.
    if (first.isValid() && last.isValid()) {
        if (!when.isValid())
            return false;
        const QDate day = when.date();
        return day >= first && day <= last;
    }
    return true;
}

// The type of the first value alone decides the comparison, so both must come from the same column
// and role. Anything that is neither text nor a double is compared as a whole number.
bool sortsBefore(const QVariant &a, const QVariant &b)
{
    if (a.typeId() == QMetaType::QString) {
        // Built once and kept, since a sort calls this function for every pair it compares.
        static const QCollator collator = reportsummary::russianCollator();
        return collator.compare(a.toString(), b.toString()) < 0;
    }
    if (a.typeId() == QMetaType::Double)
        return a.toDouble() < b.toDouble();
    return a.toLongLong() < b.toLongLong();
}

} // namespace reportsummary

using reportsummary::Attempt;
using reportsummary::Outcome;

// Works out all that sorting and the filter choices need in one pass, without touching the model's
// current content. The times, name keys and group keys run parallel to the attempts: entry i of
// each belongs to row i, which lessThan relies on.
SummaryModel::Content SummaryModel::prepare(QList<Attempt> attempts)
{
    Content c;
    c.attempts = std::move(attempts);
    const qsizetype n = c.attempts.size();
    c.times.reserve(n);
    const QCollator collator = reportsummary::russianCollator();
    c.nameKeys.reserve(size_t(n));
    c.groupKeys.reserve(size_t(n));
    QHash<QString, qsizetype> firstRowOfGroup;
    for (const Attempt &a : std::as_const(c.attempts)) {
        // The largest value stands for an unreadable date, so such rows come after the dated ones
        // in ascending order.
        c.times.append(a.dateTime.isValid() ? a.dateTime.toMSecsSinceEpoch()
                                            : std::numeric_limits<qint64>::max());
        if (a.dateTime.isValid()) {
            // Only readable dates widen the range; when there are none, both days stay invalid.
            const QDate day = a.dateTime.date();
            if (!c.firstDay.isValid() || day < c.firstDay)
                c.firstDay = day;
            if (!c.lastDay.isValid() || day > c.lastDay)
                c.lastDay = day;
        }
        c.nameKeys.push_back(collator.sortKey(a.name));
        // One key per group, shared by its rows.
        const auto found = firstRowOfGroup.constFind(a.group);
        if (found == firstRowOfGroup.constEnd()) {
            // Each earlier row has added one key, so the size before this row's key is added is
            // the row's own index. For groups A, B, A the hash holds A at 0 and B at 1, and the
            // third row copies key 0.
            firstRowOfGroup.insert(a.group, qsizetype(c.groupKeys.size()));
            c.groupKeys.push_back(collator.sortKey(a.group));
        } else {
            c.groupKeys.push_back(c.groupKeys.at(size_t(*found)));
        }
    }
    // Each group once, by the key made at its first row, in the order of first appearance
    // where keys are equal.
    std::vector<qsizetype> firstRows;
    firstRows.reserve(size_t(firstRowOfGroup.size()));
    for (const qsizetype row : std::as_const(firstRowOfGroup))
        firstRows.push_back(row);
    // QHash gives its values in no fixed order, so the row numbers are sorted first; the stable
    // sort by key then keeps that order among groups that differ only in case.
    std::sort(firstRows.begin(), firstRows.end());
    std::stable_sort(firstRows.begin(), firstRows.end(), [&c](qsizetype a, qsizetype b) {
        return c.groupKeys.at(size_t(a)).compare(c.groupKeys.at(size_t(b))) < 0;
    });
    for (const qsizetype row : firstRows)
        c.groups.append(c.attempts.at(row).group);
    return c;
}

void SummaryModel::setAttempts(const QList<Attempt> &attempts)
{
    setContent(prepare(attempts));
}

// The reset tells attached views and the filter to drop what they know of the old rows. Rows and
// keys are replaced together, so no comparison can meet keys of another set.
void SummaryModel::setContent(Content content)
{
    beginResetModel();
    m_content = std::move(content);
    endResetModel();
}

// Compares two source rows by the prepared keys, which spares a sort the building of a QVariant
// and a text comparison for each pair.
bool SummaryModel::lessThan(int column, int a, int b) const
{
    const Attempt &x = m_content.attempts.at(a);
    const Attempt &y = m_content.attempts.at(b);
    // Unfinished attempts count as -1, so they sort below a graded score of 0.
    const auto gradedKey = [](const Attempt &t, int value) {
        return t.outcome != Outcome::Unfinished ? value : -1;
    };
    switch (column) {
    case reportsummary::WhenColumn:
        return m_content.times.at(a) < m_content.times.at(b);
    case reportsummary::GroupColumn:
        return m_content.groupKeys.at(size_t(a)).compare(m_content.groupKeys.at(size_t(b))) < 0;
    case reportsummary::NameColumn:
        return m_content.nameKeys.at(size_t(a)).compare(m_content.nameKeys.at(size_t(b))) < 0;
    case reportsummary::ScoreColumn:
        return gradedKey(x, x.score) < gradedKey(y, y.score);
    case reportsummary::AskedColumn:
        return gradedKey(x, x.asked) < gradedKey(y, y.asked);
    case reportsummary::ResultColumn:
        // Follows the order of the enumeration: passed, failed, unfinished.
        return int(x.outcome) < int(y.outcome);
    default:
        return false;
    }
}

// A table's cells have no children, so a valid parent has no rows; columnCount answers likewise.
int SummaryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_content.attempts.size());
}

int SummaryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : reportsummary::ColumnCount;
}

QVariant SummaryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_content.attempts.size())
        return {};
    const Attempt &a = m_content.attempts.at(index.row());
    const bool graded = a.outcome != Outcome::Unfinished;
    const int column = index.column();
    if (role == Qt::DisplayRole) {
        switch (column) {
        case reportsummary::WhenColumn:
            return a.when;
        case reportsummary::GroupColumn:
            return a.group;
        case reportsummary::NameColumn:
            return a.name;
        case reportsummary::ScoreColumn:
            return graded ? QString::number(a.score) : QString();
        case reportsummary::AskedColumn:
            return graded ? QString::number(a.asked) : QString();
        case reportsummary::ResultColumn:
            return reportsummary::outcomeName(a.outcome);
        default:
            return {};
        }
    }
    if (role == Qt::ToolTipRole &&
        (column == reportsummary::GroupColumn || column == reportsummary::NameColumn)) {
        const QString &text = column == reportsummary::GroupColumn ? a.group : a.name;
        // Only texts longer than the limit get a tip, cut into lines of at most that many
        // characters: one character over twice the limit makes three lines.
        if (text.size() <= kToolTipAfter)
            return {};
        QStringList lines;
        for (qsizetype at = 0; at < text.size(); at += kToolTipAfter)
            lines << text.mid(at, kToolTipAfter);
        return lines.join(u'\n');
    }
    if (role == Qt::TextAlignmentRole &&
        (column == reportsummary::ScoreColumn || column == reportsummary::AskedColumn))
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    // These values give the same order as lessThan for a caller that compares through data():
    // whole numbers for date, score, asked and result, and the shown text for group and name.
    if (role == kSortRole) {
        switch (column) {
        case reportsummary::WhenColumn:
            // Records whose date cannot be read come after every dated one.
            return a.dateTime.isValid() ? a.dateTime.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
        case reportsummary::ScoreColumn:
            return qint64(graded ? a.score : -1);
        case reportsummary::AskedColumn:
            return qint64(graded ? a.asked : -1);
        case reportsummary::ResultColumn:
            return qint64(a.outcome);
        default:
            return data(index, Qt::DisplayRole);
        }
    }
    return {};
}

QVariant SummaryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return reportsummary::columnTitle(section);
    // The base class numbers the rows in the vertical header and answers the other roles.
    return QAbstractTableModel::headerData(section, orientation, role);
}

// With this role set, lessThan takes the path over the prepared keys.
SummaryFilter::SummaryFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(SummaryModel::kSortRole);
}

// Null while no source is set or the source is another kind of model; the callers check for it.
const SummaryModel *SummaryFilter::summaryModel() const
{
    return qobject_cast<const SummaryModel *>(sourceModel());
}

void SummaryFilter::setGroup(const std::optional<QString> &group)
{
    m_group = group;
    invalidateFilter();
}

// Meant for after the content has changed: a chosen group that no row has any more would hide the
// whole table, so the choice falls back to all groups.
void SummaryFilter::dropVanishedGroup()
{
    const SummaryModel *model = summaryModel();
    if (m_group && model && !model->groups().contains(*m_group))
        setGroup(std::nullopt);
}

// The days are remembered even while the choice by days is off, and rows are filtered again only
// when it is on.
void SummaryFilter::setDays(const QDate &first, const QDate &last)
{
    m_first = first;
    m_last = last;
    if (m_daysChosen)
        invalidateFilter();
}

void SummaryFilter::setDaysChosen(bool chosen)
{
    m_daysChosen = chosen;
    invalidateFilter();
}

bool SummaryFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const SummaryModel *model = summaryModel();
    if (!model)
        return true;
    const Attempt &a = model->attempt(sourceRow);
    // With the choice by days off, two invalid dates are passed, which makes isChosen skip the day
    // test and keep undated rows.
    return m_daysChosen ? reportsummary::isChosen(m_group, m_first, m_last, a.group, a.dateTime)
                        : reportsummary::isChosen(m_group, {}, {}, a.group, a.dateTime);
}

bool SummaryFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // The proxy passes source indexes here, so their rows can be handed to the model as they are.
    // Any other sort role is compared by its values.
    if (const SummaryModel *model = summaryModel(); model && sortRole() == SummaryModel::kSortRole)
        return model->lessThan(left.column(), left.row(), right.row());
    return reportsummary::sortsBefore(left.data(sortRole()), right.data(sortRole()));
}

// Counts only the rows that pass the filter, so the numbers match what the table shows.
SummaryFilter::Counts SummaryFilter::counts() const
{
    Counts counts;
    const SummaryModel *model = summaryModel();
    if (!model)
        return counts;
    for (int row = 0; row < rowCount(); ++row) {
        // Filtering and sorting give the proxy's rows other numbers than the source's, hence the
        // mapping before the attempt is fetched.
        const Attempt &a = model->attempt(mapToSource(index(row, 0)).row());
        ++counts.attempts;
        counts.passed += a.outcome == Outcome::Passed;
        counts.failed += a.outcome == Outcome::Failed;
        counts.unfinished += a.outcome == Outcome::Unfinished;
    }
    return counts;
}

// Returns the attempts in the order shown, with the current filter and sorting applied; empty
// without a summary model.
QList<Attempt> SummaryFilter::shownAttempts() const
{
    QList<Attempt> shown;
    const SummaryModel *model = summaryModel();
    if (!model)
        return shown;
    for (int row = 0; row < rowCount(); ++row)
        shown.append(model->attempt(mapToSource(index(row, 0)).row()));
    return shown;
}
