// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/quantisation.h"
#include "sound/coders.h"
#include "sound/companding.h"
#include "toolkit/form.h"

#include <array>
#include <vector>

class AudioPlayer;
class ExplorerChartView;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableWidget;
class SoundTab;
class TabControl;

// The quantisation explorer: the coder's characteristic, its quantisation error, its protection
// from quantisation noise against uniform quantisers, and a sampled sine, each on a chart that can
// be zoomed, read and saved as a picture or as data.
//
// A student's journey: the menu's "&Исследование квантования" opens the window, and its activation
// makes the chart of the tab shown. Picking a tab (onTabChanged) shows that tab's page, making its
// chart the first time from the quantisation model (explorercharts, over coder/quantisation.h), and
// under the protection chart the levels where each quantiser meets the requirement. On the
// "Сигнал" tab the sine is one value, the window's signal(): a change in any of its three spin boxes
// goes through setSignal(), which takes the sine's samples, sets the boxes to show it and draws the
// chart and the table of samples again; a double-click on a sample asks the lab window
// (labRequested) to code its level. The wheel and a rubber band zoom the chart
// (ExplorerChartView), "&Исходный масштаб" returns to the whole chart, and "&Сохранить..." writes
// the tab's chart in the kind of file the dialog's filter names (a PNG picture, the build's vector
// drawing, vectorchart, or the chart's data as CSV, as ikmcoder prints it). On the first three tabs
// the switch "Закон" (onLawChanged) draws them for G.711's µ-law instead of the lab's A-law, and
// back. The "Звучание" tab is its own page, SoundTab, made with its AudioPlayer when it is first
// shown; leaving it stops what it plays.
class ExplorerWindow : public Form
{
    Q_OBJECT
public:
    // The name tools and tests find the window by.
    static constexpr char kObjectName[] = "FormExplorer";

    // The tabs, in their order; each tab's page and chart carry its number + 1 in their objectNames
    // ("Page1", "Chart1").
    enum Tab { Characteristic, Error, Protection, Signal, Sound };
    static constexpr int kTabCount = 5;

    // The kinds of file a chart is saved as, one for each filter of the save dialog, in its order.
    enum class FileKind { Picture, Drawing, Data };

    explicit ExplorerWindow(QWidget *parent = nullptr);

    // Shows the page of `tab`, making its chart if it is not there yet, as picking the tab does.
    void showTab(int tab);

    // The companding law of the first three tabs: Law::Alaw (the default) or Law::Mulaw.
    sound::Law law() const { return m_law; }
    void setLaw(sound::Law law);

    // The sampled sine of the "Сигнал" tab, as its spin boxes show it.
    const quantisation::SignalParameters &signal() const { return m_signal; }
    // Takes a new sine: its amplitude, frequency and duration within the spin boxes' ranges and to
    // their decimals, its samples, the boxes, and, once the tab has been shown, its chart and table.
    void setSignal(const quantisation::SignalParameters &signal);
    // The sine's samples at 8 kHz.
    const std::vector<quantisation::SignalSample> &samples() const { return m_samples; }

    // Saves the chart of `tab` as `kind`. A failure to write raises IoError.
    void saveTab(int tab, const QString &fileName, FileKind kind);
    // Saves it in the kind of file the name's suffix names (.png, vectorchart::suffix(), .csv);
    // any other suffix is data.
    void saveTab(int tab, const QString &fileName);
    // The data behind the chart of `tab` as a CSV file, as ikmcoder prints it with --csv.
    QByteArray tabCsv(int tab);

    void onActivated() override;

protected:
    // What the sound tab plays stops with the window.
    void hideEvent(QHideEvent *event) override;

signals:
    // The student asked to code this level in the lab window.
    void labRequested(double level);

private:
    void createTabs();
    void createLawSwitch();
    void createPages();
    void createProtectionRanges();
    void createSignalControls();
    void createSampleTable();
    void createButtons();
    void createZoomHint();

    void onTabChanged();
    void onLawChanged();
    void onSaveClicked();
    void onResetZoomClicked();
    void onExitClicked();
    void onSampleDoubleClicked(int row);

    // The page of `tab` shown alone, its chart made if it is not there yet.
    void showPage(int tab);
    void ensureChart(int tab);
    // The chart shown on `tab`, null before it is made.
    ExplorerChartView *chartOf(int tab) const;
    void showSignal();
    std::vector<quantisation::SnrRow> snrRows() const;
    // The test phrase's SNR through each coder, at the levels of the protection chart.
    static const std::vector<companding::SpeechRow> &speechRows();

    TabControl *m_chartTabs = nullptr;                     // "TabControl1": one tab per chart
    std::array<QWidget *, kTabCount> m_pages{};            // "Page1".."Page4"
    std::array<ExplorerChartView *, kTabCount> m_charts{}; // "Chart1".."Chart4", made when first shown;
                                                           // the sound page keeps its own
    QLabel *m_lawCaption = nullptr;                        // "Закон:"
    QComboBox *m_lawBox = nullptr;                         // "LawBox": A-law, µ-law
    QLabel *m_yardsticks = nullptr;                        // "LimitsLabel": what the G.712 steps are
    AudioPlayer *m_player = nullptr;                       // made with the sound page
    SoundTab *m_soundTab = nullptr;                        // "SoundTab", in "Page5"
    QLabel *m_protectionRanges = nullptr;                  // "RangeLabel": under the protection chart
    std::array<QDoubleSpinBox *, 3> m_signalBoxes{};       // "AmplitudeEdit", "FrequencyEdit", "DurationEdit"
    QTableWidget *m_sampleTable = nullptr;                 // "Table1": the samples with their code words
    QPushButton *m_saveButton = nullptr;                   // "SaveButton": "&Сохранить..."
    QPushButton *m_resetZoomButton = nullptr; // "ResetButton": "&Исходный масштаб"
    QPushButton *m_exitButton = nullptr;      // "ExitButton": "&Выход"
    QLabel *m_zoomHint = nullptr;             // "HintLabel"

    sound::Law m_law = sound::Law::Alaw;
    quantisation::SignalParameters m_signal;
    std::vector<quantisation::SignalSample> m_samples; // of m_signal, taken with it in setSignal()
};
