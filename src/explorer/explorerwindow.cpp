// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explorer/explorerwindow.h"

#include "explorer/explorercontrols.h"

#include "explorer/audioplayer.h"
#include "explorer/chartview.h"
#include "explorer/explorercharts.h"
#include "explorer/soundtab.h"
#include "explorer/vectorchart.h"
#include "toolkit/button.h"
#include "toolkit/fonts.h"
#include "toolkit/guarded.h"
#include "toolkit/savefile.h"
#include "toolkit/tabcontrol.h"

#include <QBuffer>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>

#include <algorithm>
#include <optional>

namespace
{

// Builds a fixed-size window of tabbed charts and keeps two pieces of state behind them, the
// companding law and the sampled sine. Widgets are made once in the constructor, while charts wait
// until ensureChart() is asked for their tab by an activation, a tab change, a law change or a
// save. A law change drops the charts that depend on it, and a new sine goes through setSignal(),
// which refreshes samples, boxes and, if already drawn, chart and table together. Saving turns a
// chart or its data into bytes in memory and hands them to one file writer.
constexpr int kWidth = 860;
constexpr int kHeight = 640;

// Indexed by Tab, so the order must follow that enum. Too few names would still compile and leave
// a null pointer at the end.
const char *const kFileStems[ExplorerWindow::kTabCount] = {"characteristic", "error", "protection", "signal",
                                                           "sound"};

// Columns as wide as their contents, sharing out what is left of the table's width.
void spreadColumns(QTableWidget *table)
{
    table->resizeColumnsToContents();
    const int frame = 2 * table->frameWidth();
    int width = table->width() - frame;
    const int rows = table->rowCount() * table->verticalHeader()->defaultSectionSize();
    // Whether the scroll bar will appear is worked out from the row count and the default row
    // height, so every row is taken to have that height. Without this the columns would run under
    // the bar and bring up a horizontal one.
    if (rows > table->height() - frame - table->horizontalHeader()->sizeHint().height())
        width -= table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table->verticalScrollBar());
    const int columns = table->columnCount();
    int used = 0;
    for (int c = 0; c < columns; ++c)
        used += table->columnWidth(c);
    const int spare = width - used;
    if (columns == 0 || spare <= 0)
        return;
    // The remainder goes one pixel each to the leftmost columns: 10 spare pixels over 4 columns
    // add 3, 3, 2 and 2, so the widths add up exactly.
    for (int c = 0; c < columns; ++c)
        table->setColumnWidth(c, table->columnWidth(c) + spare / columns + (c < spare % columns ? 1 : 0));
}

// The three spin boxes of the signal, each showing one field of the window's signal().
struct SignalField {
    const char *objectName;
    const char *caption;
    // Pixels within the page; the vertical position is the same for all three and is set in
    // createSignalControls().
    int captionX, captionWidth, boxX, boxWidth;
    double lowest, highest;
    int decimals;
    double step;
    // A pointer to the member lets one loop both read and write whichever field the box stands
    // for.
    double quantisation::SignalParameters::*value;
};
// Paired by index with m_signalBoxes, so both must keep the same length and order.
const SignalField kSignalFields[] = {
    {"AmplitudeEdit", "Амплитуда, у.е.:", 0, 110, 114, 90, 0, 9999, 2, 100,
     &quantisation::SignalParameters::amplitude},
    {"FrequencyEdit", "Частота, Гц:", 214, 90, 308, 80, 1, 4000, 1, 100,
     &quantisation::SignalParameters::frequency},
    {"DurationEdit", "Длительность, мс:", 398, 120, 522, 70, 0.25, 20, 2, 0.5,
     &quantisation::SignalParameters::milliseconds},
};

// A value as its spin box keeps it: rounded to the box's decimals, then held within its range.
double asTheBoxKeepsIt(const SignalField &field, double value)
{
    // Rounding comes first so that the clamp has the last word. A duration of 0.1 stays 0.10 and
    // is raised to 0.25; a frequency of 440.26 becomes 440.3; an amplitude of 12000 becomes 9999.
    // Both conversions use the C locale, so the decimal point survives the round trip whatever the
    // box displays.
    return std::clamp(QString::number(value, 'f', field.decimals).toDouble(), field.lowest, field.highest);
}

// The save dialog's filters, in their order, each with the kind of file it writes and its suffix.
struct SaveFilter {
    ExplorerWindow::FileKind kind;
    QString caption;
    // Lower case and without the dot: filterOfName() compares it with a lower-cased name, and
    // onSaveClicked() puts the dot in itself.
    QString suffix;
};
std::array<SaveFilter, 3> saveFilters()
{
    return {
        {{ExplorerWindow::FileKind::Picture, QStringLiteral("Рисунок PNG (*.png)"), QStringLiteral("png")},
         {ExplorerWindow::FileKind::Drawing,
          QStringLiteral("Рисунок %1 (*.%2)").arg(vectorchart::kind(), vectorchart::suffix()),
          vectorchart::suffix()},
         {ExplorerWindow::FileKind::Data, QStringLiteral("Данные графика CSV (*.csv)"),
          QStringLiteral("csv")}}};
}

// The filter whose suffix the file's name ends in, if any.
std::optional<SaveFilter> filterOfName(const QString &fileName)
{
    // Only what follows the last dot counts, in either case: "a.b.PNG" gives "png", and a name
    // without a dot matches no filter.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const SaveFilter &filter : saveFilters())
        if (suffix == filter.suffix)
            return filter;
    return std::nullopt;
}

} // namespace

// Later steps lean on earlier ones: the pages measure the tab bar, and the range labels, signal
// boxes and sample table sit on pages that must exist by then. No chart is drawn here;
// onActivated() makes the first.
ExplorerWindow::ExplorerWindow(QWidget *parent)
    : Form(QLatin1String(kObjectName), explorercharts::windowCaption(), kWidth, kHeight, parent)
{
    setFont(fonts::sans(12));
    // Taken directly and not through setSignal(), which writes to boxes that do not exist yet.
    m_samples = quantisation::signalSamples(m_signal);
    // Made in this order, which is also the order of the keyboard focus.
    createTabs();
    createLawSwitch();
    createPages();
    createProtectionRanges();
    createSignalControls();
    createSampleTable();
    createButtons();
    createZoomHint();
}

void ExplorerWindow::createTabs()
{
    m_chartTabs = new TabControl(this);
    m_chartTabs->setObjectName(QStringLiteral("TabControl1"));
    m_chartTabs->setFont(fonts::sans(13, true));
    // Ends at y = 584, which leaves 8 pixels above the row of buttons at 592.
    m_chartTabs->setGeometry(8, 8, kWidth - 16, kHeight - 64);
    for (const QString &caption : explorercharts::tabCaptions())
        m_chartTabs->addTab(caption);
    // Connected after the tabs are added, so a change reported meanwhile cannot reach showPage()
    // while the pages are still null.
    connect(m_chartTabs, &TabControl::changed, this, &ExplorerWindow::onTabChanged);
}

// At the right of the tab row, shown with the three tabs it changes.
void ExplorerWindow::createLawSwitch()
{
    m_lawCaption = explorercontrols::caption(this, QStringLiteral("Закон:"), kWidth - 266, 9, 56);
    // A child of the window made after the tab control, so it is stacked above it and stays
    // visible over the tab row.
    m_lawBox = new QComboBox(this);
    m_lawBox->setObjectName(QStringLiteral("LawBox"));
    // In the order of sound::Law.
    m_lawBox->addItems({QStringLiteral("A-закон (ИКМ-30)"), QStringLiteral("µ-закон (G.711)")});
    // The right edge falls at 852, in line with that of the tab control.
    m_lawBox->setGeometry(kWidth - 206, 9, 198, 24);
    m_lawBox->setToolTip(
        QStringLiteral("Характеристика, ошибка и защищённость для кодера по A-закону "
                       "(характеристика A-87,6/13) или по µ-закону (µ = 255) того же диапазона"));
    // Connected after the items are added: the first item moves the index from -1 to 0, and
    // onLawChanged() would then try to draw a chart on a page not made yet.
    connect(m_lawBox, &QComboBox::currentIndexChanged, this, &ExplorerWindow::onLawChanged);
}

void ExplorerWindow::createPages()
{
    const int top = m_chartTabs->tabBar()->sizeHint().height() + 6;
    for (int tab = 0; tab < kTabCount; ++tab) {
        auto *page = new QWidget(m_chartTabs);
        page->setObjectName(QStringLiteral("Page%1").arg(tab + 1));
        page->setFont(fonts::sans(12));
        page->setGeometry(6, top, m_chartTabs->width() - 12, m_chartTabs->height() - top - 6);
        // Matches the tab control starting on its first tab; later switches go through showPage().
        page->setVisible(tab == 0);
        m_pages[static_cast<std::size_t>(tab)] = page;
    }
}

void ExplorerWindow::createProtectionRanges()
{
    QWidget *page = m_pages[Protection];
    m_protectionRanges = new QLabel(page);
    m_protectionRanges->setObjectName(QStringLiteral("RangeLabel"));
    // ensureChart() ends the protection chart 4 pixels above this label, so moving the label
    // resizes the chart. Its text depends on the law and is filled in there too, while the label
    // beside it is fixed.
    m_protectionRanges->setGeometry(4, page->height() - 76, 420, 74);
    m_protectionRanges->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_yardsticks = new QLabel(explorercharts::yardstickLines().join(QLatin1Char('\n')), page);
    m_yardsticks->setObjectName(QStringLiteral("LimitsLabel"));
    m_yardsticks->setGeometry(430, page->height() - 76, page->width() - 434, 74);
    m_yardsticks->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ExplorerWindow::createSignalControls()
{
    QWidget *page = m_pages[Signal];
    // The boxes are all made and given their values before any is connected, because setSignal()
    // writes to the whole set and would meet a null box.
    for (std::size_t k = 0; k < m_signalBoxes.size(); ++k) {
        const SignalField &field = kSignalFields[k];
        explorercontrols::caption(page, QString::fromUtf8(field.caption), field.captionX, 4,
                                  field.captionWidth);
        QDoubleSpinBox *box = explorercontrols::numberBox(page, field.objectName, field.lowest, field.highest,
                                                          m_signal.*field.value, field.decimals, field.step,
                                                          QRect(field.boxX, 4, field.boxWidth, 24));
        m_signalBoxes[k] = box;
    }
    auto *rate = new QLabel(QStringLiteral("Частота дискретизации 8 кГц"), page);
    rate->setGeometry(604, 4, 220, 24);
    // A box changes one field of the signal; the signal, not the box, is what the charts are made of.
    for (std::size_t k = 0; k < m_signalBoxes.size(); ++k)
        connect(m_signalBoxes[k], &QDoubleSpinBox::valueChanged, this, [this, k](double value) {
            // The copy keeps the other two fields as they are. setSignal() silences the boxes
            // while it writes back to them, so this handler is not entered again.
            quantisation::SignalParameters changed = m_signal;
            changed.*kSignalFields[k].value = value;
            setSignal(changed);
        });
}

void ExplorerWindow::createSampleTable()
{
    QWidget *page = m_pages[Signal];
    m_sampleTable = new QTableWidget(page);
    m_sampleTable->setObjectName(QStringLiteral("Table1"));
    // The table holds the bottom 168 pixels of the page; showSignal() sizes the chart from the
    // table's top edge.
    m_sampleTable->setGeometry(0, page->height() - 168, page->width(), 168);
    m_sampleTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sampleTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_sampleTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sampleTable->verticalHeader()->hide();
    m_sampleTable->verticalHeader()->setDefaultSectionSize(20);
    m_sampleTable->setToolTip(
        QStringLiteral("Двойной щелчок по строке открывает этот отсчёт в окне выполнения работы "
                       "(когда работа открыта после тестирования)."));
    // The row number is used as an index into m_samples, so turning on sorting would send the
    // wrong level.
    connect(m_sampleTable, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { onSampleDoubleClicked(row); });
}

void ExplorerWindow::createButtons()
{
    const int top = kHeight - 48, height = 33;
    m_saveButton = makeButton(this, "SaveButton", QStringLiteral("&Сохранить..."), QRect(8, top, 130, height),
                              &ExplorerWindow::onSaveClicked);
    m_resetZoomButton = makeButton(this, "ResetButton", QStringLiteral("&Исходный масштаб"),
                                   QRect(146, top, 170, height), &ExplorerWindow::onResetZoomClicked);
    m_exitButton = makeButton(this, "ExitButton", QStringLiteral("&Выход"),
                              QRect(kWidth - 129, top, 121, height), &ExplorerWindow::onExitClicked);
    m_saveButton->setToolTip(
        QStringLiteral("Сохранить график в рисунок PNG или %1 либо его данные в таблицу CSV")
            .arg(vectorchart::kind()));
}

void ExplorerWindow::createZoomHint()
{
    m_zoomHint = new QLabel(QStringLiteral("Увеличение: колесо мыши или рамка левой кнопкой;\n"
                                           "уменьшение: колесо мыши или щелчок правой кнопкой."),
                            this);
    m_zoomHint->setObjectName(QStringLiteral("HintLabel"));
    // Spans 328 to 718, between the zoom button, which ends at 316, and the exit button, which
    // starts at 731.
    m_zoomHint->setGeometry(328, kHeight - 50, 390, 38);
    m_zoomHint->setFont(fonts::sans(11));
}

void ExplorerWindow::onActivated()
{
    // Costs little on later activations, since a chart already made is kept.
    ensureChart(m_chartTabs->tabIndex());
}

void ExplorerWindow::showTab(int tab)
{
    m_chartTabs->setTabIndex(tab);
    // The index is read back from the tab control, so the page follows the tab it settled on.
    // Should the control also report the change, showPage() runs twice with the same result.
    showPage(m_chartTabs->tabIndex());
}

void ExplorerWindow::onTabChanged()
{
    showPage(m_chartTabs->tabIndex());
}

void ExplorerWindow::showPage(int tab)
{
    // Made before the page is shown, so the page does not appear empty.
    ensureChart(tab);
    for (int k = 0; k < kTabCount; ++k)
        m_pages[static_cast<std::size_t>(k)]->setVisible(k == tab);
    const bool lawShown = tab == Characteristic || tab == Error || tab == Protection;
    m_lawCaption->setVisible(lawShown);
    m_lawBox->setVisible(lawShown);
    // The player is null until the sound tab has been opened once.
    if (tab != Sound && m_player)
        m_player->stop();
}

void ExplorerWindow::setLaw(sound::Law law)
{
    // Goes through the box so that its text and m_law cannot differ. Setting the law already
    // chosen emits nothing and keeps the charts.
    m_lawBox->setCurrentIndex(static_cast<int>(law));
}

void ExplorerWindow::onLawChanged()
{
    m_law = static_cast<sound::Law>(m_lawBox->currentIndex());
    // The three charts of the law are drawn again when next shown.
    for (int tab : {Characteristic, Error, Protection}) {
        // Deleting the view also takes it off its page, and the null tells ensureChart() to build
        // a new one. Charts not made yet are null already, which delete accepts.
        delete m_charts[static_cast<std::size_t>(tab)];
        m_charts[static_cast<std::size_t>(tab)] = nullptr;
    }
    // Only the tab in view is redrawn now. With the signal tab in view and its chart made, this
    // does nothing.
    ensureChart(m_chartTabs->tabIndex());
}

std::vector<quantisation::SnrRow> ExplorerWindow::snrRows() const
{
    return companding::snrRows(m_law);
}

const std::vector<companding::SpeechRow> &ExplorerWindow::speechRows()
{
    // Computed once, on the first protection chart, and shared from then on; it does not depend on
    // m_law, so a law change need not repeat it. The levels run from the first to the last of the
    // standard curve in the step between its first two rows, so that curve needs at least two
    // rows, evenly spaced.
    static const std::vector<companding::SpeechRow> rows = [] {
        const std::vector<quantisation::SnrRow> &tone = quantisation::standardSnrCurve();
        return companding::speechSnrCurve(SoundTab::phrase(), tone.front().dbm0, tone.back().dbm0,
                                          tone[1].dbm0 - tone[0].dbm0);
    }();
    return rows;
}

ExplorerChartView *ExplorerWindow::chartOf(int tab) const
{
    // The sound page keeps its own chart, so its slot in m_charts stays null.
    if (tab == Sound)
        return m_soundTab ? m_soundTab->chart() : nullptr;
    return tab >= 0 && tab < kTabCount ? m_charts[static_cast<std::size_t>(tab)] : nullptr;
}

void ExplorerWindow::ensureChart(int tab)
{
    if (tab == Sound) {
        // The player is made first because the page's constructor takes it. It belongs to the
        // window, which stops it in showPage() and hideEvent().
        if (!m_soundTab) {
            QWidget *page = m_pages[Sound];
            m_player = new AudioPlayer(this);
            m_soundTab = new SoundTab(m_player, page->size(), page);
            m_soundTab->setObjectName(QStringLiteral("SoundTab"));
            m_soundTab->show();
        }
        // Asked for on every call, not only the first; the result is not kept because chartOf()
        // asks again.
        m_soundTab->chart();
        return;
    }
    if (tab < 0 || tab >= kTabCount || m_charts[static_cast<std::size_t>(tab)])
        return;
    QWidget *page = m_pages[static_cast<std::size_t>(tab)];
    ExplorerChartView *view = nullptr;
    switch (tab) {
    case Characteristic:
        view = explorercharts::characteristicView(page, m_law);
        view->setGeometry(0, 0, page->width(), page->height());
        break;
    case Error:
        view = explorercharts::errorView(page, m_law);
        view->setGeometry(0, 0, page->width(), page->height());
        break;
    case Protection: {
        // One set of rows feeds both the curves and the text below, so the two agree on the law.
        const std::vector<quantisation::SnrRow> rows = snrRows();
        view = explorercharts::snrView(rows, page, m_law, speechRows());
        view->setGeometry(0, 0, page->width(), m_protectionRanges->y() - 4);
        m_protectionRanges->setText(explorercharts::rangeLines(rows, m_law).join(QLatin1Char('\n')));
        break;
    }
    // Only Signal gets here, the sound tab and numbers out of range having returned above.
    // showSignal() names, places and stores its own chart, so the common ending is skipped.
    default:
        showSignal();
        return;
    }
    view->setObjectName(QStringLiteral("Chart%1").arg(tab + 1));
    view->show();
    m_charts[static_cast<std::size_t>(tab)] = view;
}

void ExplorerWindow::setSignal(const quantisation::SignalParameters &signal)
{
    m_signal = signal;
    // Brought to what the boxes can hold before the samples are taken, so the chart, the table and
    // the boxes all show the same sine.
    for (const SignalField &field : kSignalFields)
        m_signal.*field.value = asTheBoxKeepsIt(field, m_signal.*field.value);
    m_samples = quantisation::signalSamples(m_signal);
    for (std::size_t k = 0; k < m_signalBoxes.size(); ++k) {
        // Without this each setValue() that changes a box would emit valueChanged and call
        // setSignal() again from inside itself.
        const QSignalBlocker quiet(m_signalBoxes[k]);
        m_signalBoxes[k]->setValue(m_signal.*kSignalFields[k].value);
    }
    // Before the tab is first opened there is nothing to redraw; ensureChart() will draw from the
    // m_signal and m_samples stored here.
    if (m_charts[Signal])
        showSignal();
}

void ExplorerWindow::showSignal()
{
    QWidget *page = m_pages[Signal];
    // Views are replaced, not updated, so a zoom made on the old chart is lost when the sine
    // changes. On the first call the pointer is null.
    delete m_charts[Signal];
    auto *view = explorercharts::signalView(m_signal, m_samples, page);
    view->setObjectName(QStringLiteral("Chart4"));
    // Starts below the controls, which end at 28, and stops 4 pixels above the table: 32 + (y -
    // 36) = y - 4.
    view->setGeometry(0, 32, page->width(), m_sampleTable->y() - 36);
    view->show();
    m_charts[Signal] = view;

    const quantisation::Table table = quantisation::signalReadingTable(m_samples);
    m_sampleTable->clear();
    // The column count comes before the labels and the row count before the items, because the
    // table ignores labels and cells outside its current size.
    m_sampleTable->setColumnCount(static_cast<int>(table.header.size()));
    m_sampleTable->setHorizontalHeaderLabels(table.header);
    m_sampleTable->setRowCount(static_cast<int>(table.rows.size()));
    for (int r = 0; r < static_cast<int>(table.rows.size()); ++r) {
        const QStringList &row = table.rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < row.size(); ++c) {
            auto *item = new QTableWidgetItem(row[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item, and clear() deletes it at the next redraw.
            m_sampleTable->setItem(r, c, item);
        }
    }
    // Last, since the widths are measured from the texts just set.
    spreadColumns(m_sampleTable);
}

void ExplorerWindow::onSampleDoubleClicked(int row)
{
    if (row >= 0 && row < static_cast<int>(m_samples.size()))
        emit labRequested(m_samples[static_cast<std::size_t>(row)].labLevel);
}

QByteArray ExplorerWindow::tabCsv(int tab)
{
    switch (tab) {
    case Characteristic:
        return quantisation::csv(companding::characteristicTable(m_law));
    case Error:
        return quantisation::csv(companding::errorTable(m_law));
    case Protection:
        return quantisation::csv(companding::snrTable(m_law, snrRows()));
    case Sound:
        // The sound table belongs to the page, which may not exist yet. The other tabs compute
        // their data from the law or the samples and need no chart.
        ensureChart(Sound);
        return quantisation::csv(m_soundTab->table());
    default:
        return quantisation::csv(quantisation::signalTable(m_samples));
    }
}

void ExplorerWindow::saveTab(int tab, const QString &fileName, FileKind kind)
{
    // Lets a tab that was not opened yet be saved. The number must be one of Tab's, as the view is
    // used below without a null check.
    ensureChart(tab);
    ExplorerChartView *view = chartOf(tab);
    // Every kind is made in memory and written by one writer, so a failure to write says why.
    QByteArray bytes;
    switch (kind) {
    case FileKind::Picture: {
        // Writes straight into `bytes`; the braces end the buffer before they are used.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Paints the view as it stands, zoom included, even while its page is hidden. The CSV is
        // made from the tables and ignores the zoom.
        view->grab().save(&buffer, "PNG");
        break;
    }
    case FileKind::Drawing:
        bytes = vectorchart::render(*view, explorercharts::tabCaptions().value(tab));
        break;
    case FileKind::Data:
        bytes = tabCsv(tab);
        break;
    }
    saveFile(fileName, bytes);
}

void ExplorerWindow::saveTab(int tab, const QString &fileName)
{
    const std::optional<SaveFilter> named = filterOfName(fileName);
    saveTab(tab, fileName, named ? named->kind : FileKind::Data);
}

void ExplorerWindow::onSaveClicked()
{
    const int tab = m_chartTabs->tabIndex();
    const std::array<SaveFilter, 3> filters = saveFilters();
    QStringList captions;
    for (const SaveFilter &filter : filters)
        captions << filter.caption;
    // Read and written by the dialog: it opens on the first filter, PNG, and leaves here the one
    // the user picked.
    QString chosen = captions.first();
    QString fileName = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить график"),
                                                    QString::fromLatin1(kFileStems[tab]),
                                                    captions.join(QStringLiteral(";;")), &chosen);
    if (fileName.isEmpty())
        return;
    // A name that ends in none of the suffixes gets the chosen filter's.
    const std::optional<SaveFilter> named = filterOfName(fileName);
    // A suffix in the name outranks the filter: "plot.csv" is written as data even with PNG
    // chosen. If the dialog returns a caption not in the list, indexOf() gives -1 and the first
    // filter is taken.
    const SaveFilter &filter =
        named ? *named : filters[static_cast<std::size_t>(std::max<qsizetype>(0, captions.indexOf(chosen)))];
    // A dot alone is not enough: "plot.v2" under the PNG filter becomes "plot.v2.png".
    if (!named)
        fileName += QLatin1Char('.') + filter.suffix;
    // saveTab() raises IoError when the file cannot be written, hence the wrapper.
    guarded([&] { saveTab(tab, fileName, filter.kind); });
}

void ExplorerWindow::onResetZoomClicked()
{
    // Null when the tab's chart has not been made, and then there is no zoom to reset.
    if (ExplorerChartView *view = chartOf(m_chartTabs->tabIndex()))
        view->resetZoom();
}

void ExplorerWindow::onExitClicked()
{
    returnToMenu();
}

void ExplorerWindow::hideEvent(QHideEvent *event)
{
    // Leaving the window does not go through showPage(), so the sound has to be stopped here as
    // well.
    if (m_player)
        m_player->stop();
    Form::hideEvent(event);
}
