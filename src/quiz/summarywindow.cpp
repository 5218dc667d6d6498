/*
 * Shows the test attempts of a report as a table that can be narrowed by group and by days,
 * counted and saved. readReport fills Model, Filter stands between it and the table, and the group
 * and date controls only set Filter, after which the counts are taken again. Refreshing repeats
 * the read with the folder kept from the last one, and saving takes its rows from Filter, so the
 * file follows what is on screen.
 */
#include "quiz/summarywindow.h"

#include "quiz/engine/reportsummary.h"
#include "quiz/engine/summarytable.h"
#include "toolkit/fonts.h"
#include "toolkit/guarded.h"
#include "toolkit/savefile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace
{

constexpr int kWidth = 760;
constexpr int kHeight = 560;

// Starts disabled to match the unticked DateCheck; DateChange enables both edits when the box is
// ticked.
QDateEdit *dateEdit(QWidget *parent, const char *name, int x)
{
    auto *edit = new QDateEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edit->setCalendarPopup(true);
    edit->setGeometry(x, 8, 110, 24);
    edit->setEnabled(false);
    return edit;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(place);
    return l;
}

} // namespace

SummaryWindow::SummaryWindow(QWidget *parent)
    : Form(QLatin1String(kObjectName), QStringLiteral("Сводка результатов тестирования"), kWidth, kHeight,
           parent, Qt::Dialog)
{
    setFont(fonts::sans(12));

    QLabel *groupLabel = label(this, "GroupLabel", QStringLiteral("&Группа:"), {8, 8, 56, 24});
    GroupCombo = new QComboBox(this);
    GroupCombo->setObjectName(QStringLiteral("GroupCombo"));
    GroupCombo->setGeometry(66, 8, 220, 24);
    groupLabel->setBuddy(GroupCombo);
    // The handlers connected from here on use Filter and CountsLabel, which are made further down,
    // so nothing in between may change the combo, the check box or the dates.
    connect(GroupCombo, &QComboBox::currentIndexChanged, this, &SummaryWindow::GroupComboChange);

    DateCheck = new QCheckBox(QStringLiteral("&Дни с"), this);
    DateCheck->setObjectName(QStringLiteral("DateCheck"));
    DateCheck->setGeometry(306, 8, 64, 24);
    FromDateEdit = dateEdit(this, "FromDateEdit", 372);
    label(this, "ToLabel", QStringLiteral("по"), {488, 8, 22, 24});
    ToDateEdit = dateEdit(this, "ToDateEdit", 512);
    connect(DateCheck, &QCheckBox::toggled, this, &SummaryWindow::DateChange);
    connect(FromDateEdit, &QDateEdit::dateChanged, this, [this](QDate first) {
        // The last day never comes before the first.
        ToDateEdit->setMinimumDate(first);
        // Called by hand because ToDateEdit signals only when the new minimum moves its date. With
        // a last day of 10 May, a first day of 12 May pushes it to 12 May and the filter is set
        // twice, harmlessly; a first day of 5 May leaves it alone, and only this call applies the
        // change.
        DateChange();
    });
    connect(ToDateEdit, &QDateEdit::dateChanged, this, &SummaryWindow::DateChange);

    Model = new SummaryModel(this);
    Filter = new SummaryFilter(this);
    Filter->setSourceModel(Model);

    Table1 = new QTableView(this);
    Table1->setObjectName(QStringLiteral("Table1"));
    Table1->setGeometry(8, 40, kWidth - 16, 290);
    Table1->setModel(Filter);
    Table1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table1->setAlternatingRowColors(true);
    Table1->setWordWrap(false);
    Table1->verticalHeader()->hide();
    Table1->verticalHeader()->setDefaultSectionSize(20);
    Table1->horizontalHeader()->setStretchLastSection(true);
    Table1->setSortingEnabled(true);
    // Enabling sorting sorts at once by the header's current column, so the starting order is set
    // after it.
    Table1->sortByColumn(reportsummary::WhenColumn, Qt::AscendingOrder);

    CountsLabel = label(this, "CountsLabel", QString(), {8, 334, kWidth - 16, 22});
    CountsLabel->setFont(fonts::sans(12, true));

    label(this, "ProblemsLabel", QStringLiteral("Замечания к отчету:"), {8, 360, kWidth - 16, 20});
    ProblemsMemo = new QPlainTextEdit(this);
    ProblemsMemo->setObjectName(QStringLiteral("ProblemsMemo"));
    ProblemsMemo->setGeometry(8, 380, kWidth - 16, 124);
    ProblemsMemo->setReadOnly(true);
    ProblemsMemo->setLineWrapMode(QPlainTextEdit::NoWrap);

    // Takes the member pointer by reference, so one call both makes the button and stores it.
    auto button = [this](QPushButton *&b, const char *name, const QString &caption, int x, int width,
                         void (SummaryWindow::*handler)()) {
        b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, kHeight - 46, width, 36);
        b->setFont(fonts::sans(13, true));
        connect(b, &QPushButton::clicked, this, handler);
    };
    button(RefreshButton, "RefreshButton", QStringLiteral("&Обновить"), 8, 130,
           &SummaryWindow::RefreshButtonClick);
    button(SaveButton, "SaveButton", QStringLiteral("&Сохранить..."), 146, 150,
           &SummaryWindow::SaveButtonClick);
    button(ExitButton, "ExitButton", QStringLiteral("&Закрыть"), kWidth - 129, 121,
           &SummaryWindow::ExitButtonClick);
    RefreshButton->setToolTip(QStringLiteral("Прочитать отчет заново"));
    SaveButton->setToolTip(QStringLiteral("Сохранить показанные строки в таблицу CSV"));
}

void SummaryWindow::readReport(const QString &dir)
{
    // On a refresh `dir` is m_dir itself, and the assignment changes nothing.
    m_dir = dir;
    reportsummary::Summary summary;
    reportsummary::addPath(summary, dir);
    reportsummary::finish(summary);
    Model->setAttempts(summary.attempts);

    // Clearing and refilling the combo would otherwise run GroupComboChange on half-built lists.
    // The block lasts to the end of the function, so the handler is called directly below.
    const QSignalBlocker groupBlocker(GroupCombo);
    const QString chosen = GroupCombo->currentIndex() > 0 ? GroupCombo->currentData().toString() : QString();
    // Attempts without a group have an empty string as their data, so an empty `chosen` cannot
    // tell that group from "all groups"; this flag does.
    const bool anyChosen = GroupCombo->currentIndex() > 0;
    GroupCombo->clear();
    GroupCombo->addItem(QStringLiteral("Все группы"));
    for (const QString &group : Model->groups())
        GroupCombo->addItem(group.isEmpty() ? QStringLiteral("(без группы)") : group, group);
    // Looked up by data, since the row may move: a group at row 2 is found again at row 1 if the
    // one before it is gone. A group no longer in the report gives -1 and falls back to row 0, all
    // groups.
    const int again = anyChosen ? GroupCombo->findData(chosen) : -1;
    GroupCombo->setCurrentIndex(again > 0 ? again : 0);

    // A range the teacher chose stays; otherwise the days offered are those of the report.
    if (!m_read || !DateCheck->isChecked()) {
        // With its signals blocked, FromDateEdit does not pass its date on as the minimum of
        // ToDateEdit, so that is done by hand below. The minimum must come before the last day: an
        // old minimum of 10 May would not let the date go down to 5 May.
        const QSignalBlocker fromBlocker(FromDateEdit);
        const QSignalBlocker toBlocker(ToDateEdit);
        // A report without a valid day offers today for both ends.
        const QDate first = Model->firstDay().isValid() ? Model->firstDay() : QDate::currentDate();
        const QDate last = Model->lastDay().isValid() ? Model->lastDay() : first;
        FromDateEdit->setDate(first);
        ToDateEdit->setMinimumDate(first);
        ToDateEdit->setDate(last);
    }
    m_read = true;

    QStringList problems;
    for (const reportsummary::Problem &p : std::as_const(summary.problems))
        problems << reportsummary::problemLine(p);
    ProblemsMemo->setPlainText(problems.isEmpty() ? QStringLiteral("Замечаний нет.") : problems.join(u'\n'));

    // Applies the group and days set while signals were blocked; the column widths are then fitted
    // to the filtered rows.
    GroupComboChange();
    DateChange();
    Table1->resizeColumnsToContents();
}

void SummaryWindow::GroupComboChange()
{
    // Row 0 passes no value at all, which differs from a value holding an empty string, the
    // attempts without a group.
    Filter->setGroup(GroupCombo->currentIndex() > 0
                         ? std::optional<QString>(GroupCombo->currentData().toString())
                         : std::nullopt);
    showCounts();
}

void SummaryWindow::DateChange()
{
    const bool days = DateCheck->isChecked();
    FromDateEdit->setEnabled(days);
    ToDateEdit->setEnabled(days);
    // Null dates lift the limit when the box is unticked, while the edits keep their dates for the
    // next tick.
    Filter->setDays(days ? FromDateEdit->date() : QDate(), days ? ToDateEdit->date() : QDate());
    showCounts();
}

void SummaryWindow::showCounts()
{
    const SummaryFilter::Counts c = Filter->counts();
    CountsLabel->setText(QStringLiteral("Показано попыток: %1; сдали: %2, не сдали: %3, не завершили: %4")
                             .arg(c.attempts)
                             .arg(c.passed)
                             .arg(c.failed)
                             .arg(c.unfinished));
}

void SummaryWindow::saveCsv(const QString &fileName)
{
    saveFile(fileName, reportsummary::csv(Filter->shownAttempts()));
}

void SummaryWindow::RefreshButtonClick()
{
    readReport(m_dir);
}

void SummaryWindow::SaveButtonClick()
{
    QString fileName = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить сводку"),
                                                    QDir(m_dir).filePath(QStringLiteral("сводка.csv")),
                                                    QStringLiteral("Таблица CSV (*.csv)"));
    if (fileName.isEmpty())
        return;
    // "итоги" becomes "итоги.csv", while "итоги.txt" keeps the ending the user typed.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".csv");
    // saveCsv lets IoError through, so the handler catches it here at its edge.
    guarded([&] { saveCsv(fileName); });
}

void SummaryWindow::ExitButtonClick()
{
    close();
}
