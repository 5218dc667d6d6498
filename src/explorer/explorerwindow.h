// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/quantisation.h"
#include "toolkit/form.h"

#include <array>
#include <vector>

class ExplorerChartView;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TabControl;

// The quantisation explorer: the coder's characteristic, its quantisation error, its protection
// from quantisation noise against uniform quantisers, and a sampled sine, each on a chart that can
// be zoomed, read and saved as a picture or as data.
class ExplorerWindow : public Form
{
    Q_OBJECT
public:
    // The name tools and tests find the window by.
    static constexpr char kObjectName[] = "FormExplorer";

    enum Tab { Characteristic, Error, Protection, Signal };

    explicit ExplorerWindow(QWidget *parent = nullptr);

    TabControl *TabControl1 = nullptr; // "Характеристика", "Ошибка квантования", "Защищённость", "Сигнал"
    std::array<QWidget *, 4> Pages{};  // one page per tab
    std::array<ExplorerChartView *, 4> Charts{}; // made when their tab is first shown
    QLabel *RangeLabel = nullptr;                // under the protection chart
    QDoubleSpinBox *AmplitudeEdit = nullptr;     // у.е.
    QDoubleSpinBox *FrequencyEdit = nullptr;     // Hz
    QDoubleSpinBox *DurationEdit = nullptr;      // ms
    QTableWidget *Table1 = nullptr;              // the samples with their code words
    QPushButton *SaveButton = nullptr;           // "&Сохранить..."
    QPushButton *ResetButton = nullptr;          // "&Исходный масштаб"
    QPushButton *ExitButton = nullptr;           // "&Выход"
    QLabel *HintLabel = nullptr;

    void TabControl1Change();
    void SaveButtonClick();
    void ResetButtonClick();
    void ExitButtonClick();
    void SignalChange();
    void Table1DblClick(int row);

    // Saves the chart of `tab` by the file's suffix: a picture (.png, or the vector drawing of
    // vectorchart::suffix()) or its data (.csv).
    // A failure to write raises IoError.
    void saveTab(int tab, const QString &fileName);
    // The data behind the chart of `tab` as a CSV file, as ikmcoder prints it with --csv.
    QByteArray tabCsv(int tab);
    // Makes the page of `tab` if it is not there yet.
    void ensurePage(int tab);

    const std::vector<quantisation::SignalSample> &samples() const { return m_samples; }

    void onActivated() override;

signals:
    // The student asked to code this level in the lab window.
    void labRequested(double level);

private:
    quantisation::SignalParameters signalParameters() const;
    void showSignal();
    static const std::vector<quantisation::SnrRow> &snrRows();

    std::vector<quantisation::SignalSample> m_samples;
};
