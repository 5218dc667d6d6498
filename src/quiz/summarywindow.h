// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The class summary's journey. "&Сводка..." in the results window makes this window once and calls
// readReport(): a thread of its own reads the report and its archive (reportsummary, as "ikmdb
// report" reads them) and prepares the attempts with their sort keys (SummaryModel::prepare);
// showReport() hands them to the model, and the filter (SummaryFilter, the proxy the table shows)
// keeps what the teacher chose: the group where the new report still has it, the days when they
// were chosen, else the report's own days. The group box, the days and the problems then show the
// report and the filter. A group or days the teacher picks go to the filter at once, which shows
// and counts the rows; a click on a column's title sorts the proxy. "&Обновить" reads again the
// same way, and "&Сохранить..." writes the rows the filter shows, in their order, as CSV
// (reportsummary::csv through saveFile()). The lab work of the report (its last hand-in per
// student) goes to a model and filter of its own (labtable), which take the group and days from
// SummaryFilter whenever the counts are shown again; "Лаб. работы" shows its table in the attempts'
// place, and the CSV file has it after the attempts.

#pragma once

#include "toolkit/form.h"

class QCheckBox;
class QComboBox;
class QDate;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class LabFilter;
class LabModel;
class SummaryFilter;
class SummaryModel;

// The class summary, opened beside the results window: one row per test attempt of the report and
// its archive, sorted by any column, shown for one group or all and for a range of days or all,
// counted, and saved as CSV; in the same place, at "Лаб. работы", the lab work handed in, the last
// hand-in of each student, for the same group and days. Problems of the report are listed under the table
// with their file and line.
class SummaryWindow : public Form
{
    Q_OBJECT
public:
    // The name tools and tests find the window by.
    static constexpr char kObjectName[] = "FormSummary";

    explicit SummaryWindow(QWidget *parent = nullptr);

    // Reads the report and its archive in `dir` afresh, on a thread of its own, so that a large
    // report or a slow file server leaves the window answering; reportRead() tells when it is
    // shown. The group and the days chosen stay chosen where the new report still has them. An
    // empty `dir` is this run's report folder, looked up on the reading thread, since finding it
    // looks into the class folder.
    void readReport(const QString &dir = QString());
    bool isReading() const { return m_reading > 0; }
    // Writes the attempts shown, and after them the lab work shown, each in the order shown, as a
    // CSV file (as "ikmdb report --csv" does). Raises IoError.
    void saveCsv(const QString &fileName);

    // Closing the summary closes only the summary.
    void onClosing() override {}

signals:
    void reportRead();

private:
    struct Read;

    void makeChoiceControls();
    void makeTable();
    void makeReportLines();
    void makeButtons();

    void showReport(const Read &read);
    void showGroups();
    void showDays();
    void showCounts();
    void sizeColumns();

    void onGroupChosen(int index);
    void onDaysToggled(bool chosen);
    void onFirstDayChanged(const QDate &first);
    void onLastDayChanged(const QDate &last);
    void onLabToggled(bool shown);
    void followChoiceOnLabs();
    void onRefreshClicked();
    void onSaveClicked();

    QComboBox *m_groupCombo = nullptr; // "GroupCombo": "Все группы", then every group of the report
    QCheckBox *m_daysCheck = nullptr;  // "DateCheck": "Дни с", only the days of the two fields
    QDateEdit *m_firstDayEdit = nullptr;     // "FromDateEdit"
    QDateEdit *m_lastDayEdit = nullptr;      // "ToDateEdit"
    QTableView *m_attemptsTable = nullptr;   // "Table1": the attempts the filter shows
    QLabel *m_countsLabel = nullptr;         // "CountsLabel": attempts, passed, failed, unfinished shown
    QLabel *m_progressLabel = nullptr;       // "ProgressLabel": over the counts while the report is read
    QPlainTextEdit *m_problemsBox = nullptr; // "ProblemsMemo": the report's problems, "FILE:LINE: what"
    QPushButton *m_refreshButton = nullptr;  // "RefreshButton": "&Обновить"
    QCheckBox *m_labCheck = nullptr;         // "LabCheck": the lab work in the table's place
    QTableView *m_labTable = nullptr;        // "LabTable": the lab work the lab filter shows

    SummaryModel *m_model = nullptr;
    SummaryFilter *m_filter = nullptr;
    LabModel *m_labModel = nullptr;
    LabFilter *m_labFilter = nullptr; // the group and days of m_filter, set by followChoiceOnLabs()

    int m_generation = 0; // of the reading asked for last; an older one's result is dropped
    int m_reading = 0;    // readings under way

    QString m_dir;
    bool m_read = false; // a report has been shown: from then on, days the teacher chose stay
};
