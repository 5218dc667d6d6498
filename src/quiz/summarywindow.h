// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class SummaryFilter;
class SummaryModel;

// The class summary, opened beside the results window: one row per test attempt of the report and
// its archive, as "ikmdb report" reads them, sorted by any column, shown for one group or all and
// for a range of days or all, counted, and saved as CSV. Problems of the report are listed under
// the table with their file and line.
class SummaryWindow : public Form
{
    Q_OBJECT
public:
    // The name tools and tests find the window by.
    static constexpr char kObjectName[] = "FormSummary";

    explicit SummaryWindow(QWidget *parent = nullptr);

    QComboBox *GroupCombo = nullptr;        // "Все группы", then every group of the report
    QCheckBox *DateCheck = nullptr;         // "Дни с": only the days from FromDateEdit to ToDateEdit
    QDateEdit *FromDateEdit = nullptr;      // the first day shown
    QDateEdit *ToDateEdit = nullptr;        // the last day shown
    QTableView *Table1 = nullptr;           // the attempts shown
    QLabel *CountsLabel = nullptr;          // attempts, passed, failed and unfinished among those shown
    QPlainTextEdit *ProblemsMemo = nullptr; // the report's problems, "FILE:LINE: what"
    QPushButton *RefreshButton = nullptr;   // "&Обновить"
    QPushButton *SaveButton = nullptr;      // "&Сохранить..."
    QPushButton *ExitButton = nullptr;      // "&Закрыть"

    QLabel *ProgressLabel = nullptr; // over the counts while the report is being read

    SummaryModel *Model = nullptr;
    SummaryFilter *Filter = nullptr;

    // Reads the report and its archive in `dir` afresh, on a thread of its own, so that a large
    // report or a slow file server leaves the window answering; reportRead() tells when it is
    // shown. The group and the days chosen stay chosen where the new report still has them. An
    // empty `dir` is this run's report folder, looked up on the reading thread, since finding it
    // looks into the class folder.
    void readReport(const QString &dir = QString());
    bool isReading() const { return m_reading > 0; }
    // Writes the rows shown, in the order shown, as a CSV file. Raises IoError.
    void saveCsv(const QString &fileName);

    void GroupComboChange();
    void DateChange();
    void RefreshButtonClick();
    void SaveButtonClick();
    void ExitButtonClick();

    // Closing the summary closes only the summary.
    void onClosing() override {}

signals:
    void reportRead();

private:
    struct Read;
    void showRead(const Read &read);
    void showCounts();

    int m_generation = 0; // of the reading asked for last; an older one's result is dropped
    int m_reading = 0;    // readings under way

    QString m_dir;
    bool m_read = false;
};
