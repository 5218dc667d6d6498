// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/summarywindow.h"

#include "base/datalocations.h"
#include "base/ioerror.h"
#include "quiz/engine/labtable.h"
#include "quiz/engine/reportsummary.h"
#include "quiz/engine/summarytable.h"
#include "toolkit/button.h"
#include "toolkit/fonts.h"
#include "toolkit/guarded.h"
#include "toolkit/savefile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QThread>

#include <algorithm>
#include <memory>

namespace
{

constexpr int kWidth = 760;
constexpr int kHeight = 560;
// The widest a name's or a group's column is made to fit its texts.
constexpr int kLongestTextColumn = 240;

// The days a date field offers, the range QDateEdit has by default; a report's day before the
// first is offered as the first.
const QDate kFirstDayOffered(1752, 9, 14);
const QDate kLastDayOffered(9999, 12, 31);

QDateEdit *dateEdit(QWidget *parent, const char *name, int x)
{
    auto *edit = new QDateEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edit->setCalendarPopup(true);
    edit->setDateRange(kFirstDayOffered, kLastDayOffered);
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

// A place in the row of buttons at the bottom.
QRect buttonPlace(int x, int width)
{
    return {x, kHeight - 46, width, 36};
}

} // namespace

SummaryWindow::SummaryWindow(QWidget *parent)
    : Form(QLatin1String(kObjectName), QStringLiteral("Сводка результатов тестирования"), kWidth, kHeight,
           parent, Qt::Dialog)
{
    setFont(fonts::sans(12));
    m_model = new SummaryModel(this);
    m_filter = new SummaryFilter(this);
    m_filter->setSourceModel(m_model);
    m_labModel = new LabModel(this);
    m_labFilter = new LabFilter(this);
    m_labFilter->setSourceModel(m_labModel);
    makeChoiceControls();
    makeTable();
    makeReportLines();
    makeButtons();
}

// The group and the days over the table; each tells the filter what the teacher picks.
void SummaryWindow::makeChoiceControls()
{
    QLabel *groupLabel = label(this, "GroupLabel", QStringLiteral("&Группа:"), {8, 8, 56, 24});
    m_groupCombo = new QComboBox(this);
    m_groupCombo->setObjectName(QStringLiteral("GroupCombo"));
    m_groupCombo->setGeometry(66, 8, 220, 24);
    groupLabel->setBuddy(m_groupCombo);
    connect(m_groupCombo, &QComboBox::currentIndexChanged, this, &SummaryWindow::onGroupChosen);

    m_daysCheck = new QCheckBox(QStringLiteral("&Дни с"), this);
    m_daysCheck->setObjectName(QStringLiteral("DateCheck"));
    m_daysCheck->setGeometry(306, 8, 64, 24);
    m_firstDayEdit = dateEdit(this, "FromDateEdit", 372);
    label(this, "ToLabel", QStringLiteral("по"), {488, 8, 22, 24});
    m_lastDayEdit = dateEdit(this, "ToDateEdit", 512);
    connect(m_daysCheck, &QCheckBox::toggled, this, &SummaryWindow::onDaysToggled);
    connect(m_firstDayEdit, &QDateEdit::dateChanged, this, &SummaryWindow::onFirstDayChanged);
    connect(m_lastDayEdit, &QDateEdit::dateChanged, this, &SummaryWindow::onLastDayChanged);

    m_labCheck = new QCheckBox(QStringLiteral("&Лаб. работы"), this);
    m_labCheck->setObjectName(QStringLiteral("LabCheck"));
    m_labCheck->setGeometry(636, 8, 116, 24);
    m_labCheck->setToolTip(QStringLiteral("Показать сданные лабораторные работы вместо попыток теста"));
    connect(m_labCheck, &QCheckBox::toggled, this, &SummaryWindow::onLabToggled);
}

void SummaryWindow::makeTable()
{
    m_attemptsTable = new QTableView(this);
    m_attemptsTable->setObjectName(QStringLiteral("Table1"));
    m_attemptsTable->setGeometry(8, 40, kWidth - 16, 290);
    m_attemptsTable->setModel(m_filter);
    m_attemptsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_attemptsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_attemptsTable->setAlternatingRowColors(true);
    m_attemptsTable->setWordWrap(false);
    m_attemptsTable->verticalHeader()->hide();
    m_attemptsTable->verticalHeader()->setDefaultSectionSize(20);
    m_attemptsTable->horizontalHeader()->setStretchLastSection(true);
    m_attemptsTable->setSortingEnabled(true);
    m_attemptsTable->sortByColumn(reportsummary::WhenColumn, Qt::AscendingOrder);

    // The lab work stands in the same place, in the same manner, while "Лаб. работы" is checked.
    m_labTable = new QTableView(this);
    m_labTable->setObjectName(QStringLiteral("LabTable"));
    m_labTable->setGeometry(m_attemptsTable->geometry());
    m_labTable->setModel(m_labFilter);
    m_labTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_labTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_labTable->setAlternatingRowColors(true);
    m_labTable->setWordWrap(false);
    m_labTable->verticalHeader()->hide();
    m_labTable->verticalHeader()->setDefaultSectionSize(20);
    m_labTable->horizontalHeader()->setStretchLastSection(true);
    m_labTable->setSortingEnabled(true);
    m_labTable->sortByColumn(labtable::WhenColumn, Qt::AscendingOrder);
    m_labTable->hide();
}

// The counts (or the progress of a reading in their place) and the report's problems.
void SummaryWindow::makeReportLines()
{
    m_countsLabel = label(this, "CountsLabel", QString(), {8, 334, kWidth - 16, 22});
    m_countsLabel->setFont(fonts::sans(12, true));
    m_progressLabel = label(this, "ProgressLabel", QString(), {8, 334, kWidth - 16, 22});
    m_progressLabel->setFont(fonts::sans(12, true));
    m_progressLabel->hide();

    label(this, "ProblemsLabel", QStringLiteral("Замечания к отчету:"), {8, 360, kWidth - 16, 20});
    m_problemsBox = new QPlainTextEdit(this);
    m_problemsBox->setObjectName(QStringLiteral("ProblemsMemo"));
    m_problemsBox->setGeometry(8, 380, kWidth - 16, 124);
    m_problemsBox->setReadOnly(true);
    m_problemsBox->setLineWrapMode(QPlainTextEdit::NoWrap);
}

void SummaryWindow::makeButtons()
{
    m_refreshButton = makeButton(this, "RefreshButton", QStringLiteral("&Обновить"), buttonPlace(8, 130),
                                 &SummaryWindow::onRefreshClicked);
    QPushButton *saveButton = makeButton(this, "SaveButton", QStringLiteral("&Сохранить..."),
                                         buttonPlace(146, 150), &SummaryWindow::onSaveClicked);
    QPushButton *closeButton =
        makeButton(this, "ExitButton", QStringLiteral("&Закрыть"), buttonPlace(kWidth - 129, 121));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    m_refreshButton->setToolTip(QStringLiteral("Прочитать отчет заново"));
    saveButton->setToolTip(QStringLiteral("Сохранить показанные строки в таблицу CSV"));
}

// What a reading thread hands to the window.
struct SummaryWindow::Read {
    int generation = 0;
    SummaryModel::Content content;
    QList<reportsummary::LabRecord> labs;
    QStringList problems;
};

void SummaryWindow::readReport(const QString &dir)
{
    m_dir = dir;
    const int generation = ++m_generation;
    ++m_reading;
    m_refreshButton->setEnabled(false);
    m_countsLabel->hide();
    m_progressLabel->setText(QStringLiteral("Чтение отчета..."));
    m_progressLabel->show();
    // The thread only hands the window's guard on: it is looked at on the GUI thread, through the
    // application object, since the window may be being destroyed while the thread still reads.
    const QPointer<SummaryWindow> window(this);
    QThread *reading = QThread::create([window, dir, generation] {
        int shownPercent = -1;
        const auto progress = [&](qint64 done, qint64 total) {
            const int percent = total > 0 ? int(done * 100 / total) : 100;
            if (percent == shownPercent)
                return;
            shownPercent = percent;
            QMetaObject::invokeMethod(QCoreApplication::instance(), [window, generation, percent] {
                if (window && generation == window->m_generation)
                    window->m_progressLabel->setText(QStringLiteral("Чтение отчета: %1 %").arg(percent));
            });
        };
        auto read = std::make_shared<Read>();
        read->generation = generation;
        reportsummary::Summary summary;
        try {
            reportsummary::addPath(summary, dir.isEmpty() ? datalocations::reportDir() : dir, nullptr,
                                   progress);
            reportsummary::finish(summary);
        } catch (const IoError &e) {
            summary.problems.append(
                {reportsummary::Problem::Kind::Unreadable, e.fileName(), 0, 0, e.reason()});
        } catch (const std::bad_alloc &) {
            summary.problems.append({reportsummary::Problem::Kind::Unreadable, dir, 0, 0,
                                     QStringLiteral("отчет не умещается в памяти")});
        }
        for (const reportsummary::Problem &p : std::as_const(summary.problems))
            read->problems << reportsummary::problemLine(p);
        read->content = SummaryModel::prepare(std::move(summary.attempts));
        read->labs = std::move(summary.labs);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [window, read] {
            if (window)
                window->showReport(*read);
        });
    });
    connect(reading, &QThread::finished, reading, &QObject::deleteLater);
    reading->start();
}

void SummaryWindow::showReport(const Read &read)
{
    --m_reading;
    if (read.generation != m_generation)
        return;
    m_refreshButton->setEnabled(true);
    m_progressLabel->hide();
    m_countsLabel->show();
    m_model->setContent(read.content);
    m_labModel->setLabs(read.labs);

    m_filter->dropVanishedGroup();
    showGroups();
    // A range the teacher chose stays; otherwise the days offered are those of the report.
    if (!m_read || !m_filter->daysChosen()) {
        const QDate reportFirst = m_model->firstDay().isValid() ? m_model->firstDay() : QDate::currentDate();
        const QDate first = std::max(reportFirst, kFirstDayOffered);
        m_filter->setDays(first, m_model->lastDay().isValid() ? std::max(m_model->lastDay(), first) : first);
        showDays();
    }
    m_read = true;

    m_problemsBox->setPlainText(read.problems.isEmpty() ? QStringLiteral("Замечаний нет.")
                                                        : read.problems.join(u'\n'));
    showCounts();
    sizeColumns();
    emit reportRead();
}

// The groups of the report, the filter's chosen.
void SummaryWindow::showGroups()
{
    const QSignalBlocker blocker(m_groupCombo);
    m_groupCombo->clear();
    m_groupCombo->addItem(QStringLiteral("Все группы"));
    // Put in at once: one by one, the list of a large class's groups takes seconds.
    auto *items = qobject_cast<QStandardItemModel *>(m_groupCombo->model());
    QList<QStandardItem *> rows;
    for (const QString &group : m_model->groups())
        rows << new QStandardItem(group.isEmpty() ? QStringLiteral("(без группы)") : group);
    if (!rows.isEmpty())
        items->invisibleRootItem()->insertRows(1, rows);
    const std::optional<QString> &chosen = m_filter->group();
    m_groupCombo->setCurrentIndex(chosen ? int(m_model->groups().indexOf(*chosen)) + 1 : 0);
}

// The filter's days in the two fields.
void SummaryWindow::showDays()
{
    const QSignalBlocker firstBlocker(m_firstDayEdit);
    const QSignalBlocker lastBlocker(m_lastDayEdit);
    m_firstDayEdit->setDate(m_filter->firstDay());
    m_lastDayEdit->setMinimumDate(m_filter->firstDay());
    m_lastDayEdit->setDate(m_filter->lastDay());
}

// Every change of what is shown ends here, so the lab work follows the choice from here too. Only a
// report with lab work mentions it beside the attempts.
void SummaryWindow::showCounts()
{
    followChoiceOnLabs();
    if (m_labCheck->isChecked()) {
        m_countsLabel->setText(QStringLiteral("Показано работ: %1; весь ручной расчет верен: %2")
                                   .arg(m_labFilter->rowCount())
                                   .arg(m_labFilter->allRight()));
        return;
    }
    const SummaryFilter::Counts c = m_filter->counts();
    QString text = QStringLiteral("Показано попыток: %1; сдали: %2, не сдали: %3, не завершили: %4")
                       .arg(c.attempts)
                       .arg(c.passed)
                       .arg(c.failed)
                       .arg(c.unfinished);
    if (m_labModel->rowCount() > 0)
        text += QStringLiteral("; лаб. работ: %1").arg(m_labFilter->rowCount());
    m_countsLabel->setText(text);
}

void SummaryWindow::followChoiceOnLabs()
{
    m_labFilter->setGroup(m_filter->group());
    if (m_filter->daysChosen())
        m_labFilter->setDays(m_filter->firstDay(), m_filter->lastDay());
    else
        m_labFilter->setDays({}, {});
}

void SummaryWindow::onLabToggled(bool shown)
{
    m_attemptsTable->setVisible(!shown);
    m_labTable->setVisible(shown);
    showCounts();
}

void SummaryWindow::sizeColumns()
{
    m_attemptsTable->resizeColumnsToContents();
    // A long name or group is shown cut short, its whole text in the tooltip, so that the columns
    // after it stay in sight.
    for (const int column : {reportsummary::GroupColumn, reportsummary::NameColumn})
        m_attemptsTable->setColumnWidth(column,
                                        std::min(m_attemptsTable->columnWidth(column), kLongestTextColumn));
    m_labTable->resizeColumnsToContents();
    for (const int column : {labtable::GroupColumn, labtable::NameColumn})
        m_labTable->setColumnWidth(column, std::min(m_labTable->columnWidth(column), kLongestTextColumn));
}

// The items of the group box stand for "Все группы" and then the model's groups in their order.
void SummaryWindow::onGroupChosen(int index)
{
    const QStringList groups = m_model->groups();
    m_filter->setGroup(index > 0 && index <= groups.size() ? std::optional<QString>(groups.at(index - 1))
                                                           : std::nullopt);
    showCounts();
}

void SummaryWindow::onDaysToggled(bool chosen)
{
    m_firstDayEdit->setEnabled(chosen);
    m_lastDayEdit->setEnabled(chosen);
    m_filter->setDaysChosen(chosen);
    showCounts();
}

void SummaryWindow::onFirstDayChanged(const QDate &first)
{
    // The last day never comes before the first: one that did is moved to it, and
    // onLastDayChanged() tells the filter.
    m_lastDayEdit->setMinimumDate(first);
    m_filter->setDays(first, m_filter->lastDay());
    showCounts();
}

void SummaryWindow::onLastDayChanged(const QDate &last)
{
    m_filter->setDays(m_filter->firstDay(), last);
    showCounts();
}

void SummaryWindow::saveCsv(const QString &fileName)
{
    // As "ikmdb report --csv" writes it: the lab work shown after the attempts shown.
    saveFile(fileName, reportsummary::csv(m_filter->shownAttempts()) +
                           reportsummary::labsCsv(m_labFilter->shownLabs()));
}

void SummaryWindow::onRefreshClicked()
{
    readReport(m_dir);
}

void SummaryWindow::onSaveClicked()
{
    QString fileName = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить сводку"),
                                                    QDir(m_dir).filePath(QStringLiteral("сводка.csv")),
                                                    QStringLiteral("Таблица CSV (*.csv)"));
    if (fileName.isEmpty())
        return;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".csv");
    guarded([&] { saveCsv(fileName); });
}
