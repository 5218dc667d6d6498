// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/summarywindow.h"

#include "base/datalocations.h"
#include "base/ioerror.h"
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
    Table1->sortByColumn(reportsummary::WhenColumn, Qt::AscendingOrder);

    CountsLabel = label(this, "CountsLabel", QString(), {8, 334, kWidth - 16, 22});
    CountsLabel->setFont(fonts::sans(12, true));
    ProgressLabel = label(this, "ProgressLabel", QString(), {8, 334, kWidth - 16, 22});
    ProgressLabel->setFont(fonts::sans(12, true));
    ProgressLabel->hide();

    label(this, "ProblemsLabel", QStringLiteral("Замечания к отчету:"), {8, 360, kWidth - 16, 20});
    ProblemsMemo = new QPlainTextEdit(this);
    ProblemsMemo->setObjectName(QStringLiteral("ProblemsMemo"));
    ProblemsMemo->setGeometry(8, 380, kWidth - 16, 124);
    ProblemsMemo->setReadOnly(true);
    ProblemsMemo->setLineWrapMode(QPlainTextEdit::NoWrap);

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

// What a reading thread hands to the window.
struct SummaryWindow::Read {
    int generation = 0;
    SummaryModel::Content content;
    QStringList problems;
};

void SummaryWindow::readReport(const QString &dir)
{
    m_dir = dir;
    const int generation = ++m_generation;
    ++m_reading;
    RefreshButton->setEnabled(false);
    CountsLabel->hide();
    ProgressLabel->setText(QStringLiteral("Чтение отчета..."));
    ProgressLabel->show();
    const QPointer<SummaryWindow> window(this);
    QThread *reading = QThread::create([window, dir, generation] {
        int shownPercent = -1;
        const auto progress = [&](qint64 done, qint64 total) {
            const int percent = total > 0 ? int(done * 100 / total) : 100;
            if (percent == shownPercent)
                return;
            shownPercent = percent;
            QMetaObject::invokeMethod(window, [window, generation, percent] {
                if (window && generation == window->m_generation)
                    window->ProgressLabel->setText(QStringLiteral("Чтение отчета: %1 %").arg(percent));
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
        QMetaObject::invokeMethod(window, [window, read] {
            if (window)
                window->showRead(*read);
        });
    });
    connect(reading, &QThread::finished, reading, &QObject::deleteLater);
    reading->start();
}

void SummaryWindow::showRead(const Read &read)
{
    --m_reading;
    if (read.generation != m_generation)
        return;
    RefreshButton->setEnabled(true);
    ProgressLabel->hide();
    CountsLabel->show();
    Model->setContent(read.content);

    const QSignalBlocker groupBlocker(GroupCombo);
    const QString chosen = GroupCombo->currentIndex() > 0 ? GroupCombo->currentData().toString() : QString();
    const bool anyChosen = GroupCombo->currentIndex() > 0;
    GroupCombo->clear();
    GroupCombo->addItem(QStringLiteral("Все группы"));
    // Put in at once: one by one, the list of a large class's groups takes seconds.
    auto *items = qobject_cast<QStandardItemModel *>(GroupCombo->model());
    QList<QStandardItem *> rows;
    for (const QString &group : Model->groups()) {
        auto *item = new QStandardItem(group.isEmpty() ? QStringLiteral("(без группы)") : group);
        item->setData(group, Qt::UserRole);
        rows << item;
    }
    if (!rows.isEmpty())
        items->invisibleRootItem()->insertRows(1, rows);
    const int again = anyChosen ? GroupCombo->findData(chosen) : -1;
    GroupCombo->setCurrentIndex(again > 0 ? again : 0);

    // A range the teacher chose stays; otherwise the days offered are those of the report.
    if (!m_read || !DateCheck->isChecked()) {
        const QSignalBlocker fromBlocker(FromDateEdit);
        const QSignalBlocker toBlocker(ToDateEdit);
        const QDate first = Model->firstDay().isValid() ? Model->firstDay() : QDate::currentDate();
        const QDate last = Model->lastDay().isValid() ? Model->lastDay() : first;
        FromDateEdit->setDate(first);
        ToDateEdit->setMinimumDate(first);
        ToDateEdit->setDate(last);
    }
    m_read = true;

    ProblemsMemo->setPlainText(read.problems.isEmpty() ? QStringLiteral("Замечаний нет.")
                                                       : read.problems.join(u'\n'));

    GroupComboChange();
    DateChange();
    Table1->resizeColumnsToContents();
    // A long name or group is shown cut short, its whole text in the tooltip, so that the columns
    // after it stay in sight.
    for (const int column : {reportsummary::GroupColumn, reportsummary::NameColumn})
        Table1->setColumnWidth(column, std::min(Table1->columnWidth(column), kLongestTextColumn));
    emit reportRead();
}

void SummaryWindow::GroupComboChange()
{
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
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".csv");
    guarded([&] { saveCsv(fileName); });
}

void SummaryWindow::ExitButtonClick()
{
    close();
}
