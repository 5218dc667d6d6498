// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explorer/explorerwindow.h"

#include "explorer/chartview.h"
#include "explorer/explorercharts.h"
#include "explorer/vectorchart.h"
#include "toolkit/fonts.h"
#include "toolkit/guarded.h"
#include "toolkit/savefile.h"
#include "toolkit/tabcontrol.h"

#include <QBuffer>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>

namespace
{

constexpr int kWidth = 860;
constexpr int kHeight = 640;

const char *const kFileStems[] = {"characteristic", "error", "protection", "signal"};

QDoubleSpinBox *spinBox(QWidget *parent, const char *name, double lowest, double highest, double value,
                        int decimals, double step)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    box->setGroupSeparatorShown(false);
    box->setDecimals(decimals);
    box->setRange(lowest, highest);
    box->setSingleStep(step);
    box->setValue(value);
    box->setKeyboardTracking(false);
    return box;
}

// Columns as wide as their contents, sharing out what is left of the table's width.
void spreadColumns(QTableWidget *table)
{
    table->resizeColumnsToContents();
    const int frame = 2 * table->frameWidth();
    int width = table->width() - frame;
    const int rows = table->rowCount() * table->verticalHeader()->defaultSectionSize();
    if (rows > table->height() - frame - table->horizontalHeader()->sizeHint().height())
        width -= table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table->verticalScrollBar());
    const int columns = table->columnCount();
    int used = 0;
    for (int c = 0; c < columns; ++c)
        used += table->columnWidth(c);
    const int spare = width - used;
    if (columns == 0 || spare <= 0)
        return;
    for (int c = 0; c < columns; ++c)
        table->setColumnWidth(c, table->columnWidth(c) + spare / columns + (c < spare % columns ? 1 : 0));
}

QLabel *label(QWidget *parent, const QString &text, int x, int y, int width)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(x, y, width, 24);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

ExplorerWindow::ExplorerWindow(QWidget *parent)
    : Form(QLatin1String(kObjectName), explorercharts::windowCaption(), kWidth, kHeight, parent)
{
    setFont(fonts::sans(12));

    TabControl1 = new TabControl(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->setFont(fonts::sans(13, true));
    TabControl1->setGeometry(8, 8, kWidth - 16, kHeight - 64);
    for (const QString &caption : explorercharts::tabCaptions())
        TabControl1->addTab(caption);
    connect(TabControl1, &TabControl::changed, this, &ExplorerWindow::TabControl1Change);

    const int top = TabControl1->tabBar()->sizeHint().height() + 6;
    for (int tab = 0; tab < 4; ++tab) {
        auto *page = new QWidget(TabControl1);
        page->setObjectName(QStringLiteral("Page%1").arg(tab + 1));
        page->setFont(fonts::sans(12));
        page->setGeometry(6, top, TabControl1->width() - 12, TabControl1->height() - top - 6);
        page->setVisible(tab == 0);
        Pages[static_cast<std::size_t>(tab)] = page;
    }

    RangeLabel = new QLabel(Pages[Protection]);
    RangeLabel->setObjectName(QStringLiteral("RangeLabel"));
    RangeLabel->setGeometry(4, Pages[Protection]->height() - 76, Pages[Protection]->width() - 8, 74);
    RangeLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QWidget *signalPage = Pages[Signal];
    label(signalPage, QStringLiteral("Амплитуда, у.е.:"), 0, 4, 110);
    AmplitudeEdit = spinBox(signalPage, "AmplitudeEdit", 0, 9999, 1000, 2, 100);
    AmplitudeEdit->setGeometry(114, 4, 90, 24);
    label(signalPage, QStringLiteral("Частота, Гц:"), 214, 4, 90);
    FrequencyEdit = spinBox(signalPage, "FrequencyEdit", 1, 4000, 1000, 1, 100);
    FrequencyEdit->setGeometry(308, 4, 80, 24);
    label(signalPage, QStringLiteral("Длительность, мс:"), 398, 4, 120);
    DurationEdit = spinBox(signalPage, "DurationEdit", 0.25, 20, 2, 2, 0.5);
    DurationEdit->setGeometry(522, 4, 70, 24);
    auto *rate = new QLabel(QStringLiteral("Частота дискретизации 8 кГц"), signalPage);
    rate->setGeometry(604, 4, 220, 24);
    for (QDoubleSpinBox *box : {AmplitudeEdit, FrequencyEdit, DurationEdit})
        connect(box, &QDoubleSpinBox::valueChanged, this, &ExplorerWindow::SignalChange);

    Table1 = new QTableWidget(signalPage);
    Table1->setObjectName(QStringLiteral("Table1"));
    Table1->setGeometry(0, signalPage->height() - 168, signalPage->width(), 168);
    Table1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table1->setSelectionMode(QAbstractItemView::SingleSelection);
    Table1->verticalHeader()->hide();
    Table1->verticalHeader()->setDefaultSectionSize(20);
    Table1->setToolTip(
        QStringLiteral("Двойной щелчок по строке открывает этот отсчёт в окне выполнения работы "
                       "(когда работа открыта после тестирования)."));
    connect(Table1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Table1DblClick(row); });

    auto button = [this](QPushButton *&b, const char *name, const QString &caption, int x, int width,
                         void (ExplorerWindow::*handler)()) {
        b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, kHeight - 48, width, 33);
        b->setFont(fonts::sans(13, true));
        connect(b, &QPushButton::clicked, this, handler);
    };
    button(SaveButton, "SaveButton", QStringLiteral("&Сохранить..."), 8, 130,
           &ExplorerWindow::SaveButtonClick);
    button(ResetButton, "ResetButton", QStringLiteral("&Исходный масштаб"), 146, 170,
           &ExplorerWindow::ResetButtonClick);
    button(ExitButton, "ExitButton", QStringLiteral("&Выход"), kWidth - 129, 121,
           &ExplorerWindow::ExitButtonClick);
    SaveButton->setToolTip(
        QStringLiteral("Сохранить график в рисунок PNG или %1 либо его данные в таблицу CSV")
            .arg(vectorchart::kind()));

    HintLabel = new QLabel(QStringLiteral("Увеличение: колесо мыши или рамка левой кнопкой;\n"
                                          "уменьшение: колесо мыши или щелчок правой кнопкой."),
                           this);
    HintLabel->setObjectName(QStringLiteral("HintLabel"));
    HintLabel->setGeometry(328, kHeight - 50, 390, 38);
    HintLabel->setFont(fonts::sans(11));
}

void ExplorerWindow::onActivated()
{
    ensurePage(TabControl1->tabIndex());
}

void ExplorerWindow::TabControl1Change()
{
    const int tab = TabControl1->tabIndex();
    ensurePage(tab);
    for (int k = 0; k < 4; ++k)
        Pages[static_cast<std::size_t>(k)]->setVisible(k == tab);
}

const std::vector<quantisation::SnrRow> &ExplorerWindow::snrRows()
{
    return quantisation::standardSnrCurve();
}

void ExplorerWindow::ensurePage(int tab)
{
    if (tab < 0 || tab > 3 || Charts[static_cast<std::size_t>(tab)])
        return;
    QWidget *page = Pages[static_cast<std::size_t>(tab)];
    ExplorerChartView *view = nullptr;
    switch (tab) {
    case Characteristic:
        view = explorercharts::characteristicView(page);
        view->setGeometry(0, 0, page->width(), page->height());
        break;
    case Error:
        view = explorercharts::errorView(page);
        view->setGeometry(0, 0, page->width(), page->height());
        break;
    case Protection:
        view = explorercharts::snrView(snrRows(), page);
        view->setGeometry(0, 0, page->width(), RangeLabel->y() - 4);
        RangeLabel->setText(explorercharts::rangeLines(snrRows()).join(QLatin1Char('\n')));
        break;
    default:
        showSignal();
        return;
    }
    view->setObjectName(QStringLiteral("Chart%1").arg(tab + 1));
    view->show();
    Charts[static_cast<std::size_t>(tab)] = view;
}

quantisation::SignalParameters ExplorerWindow::signalParameters() const
{
    quantisation::SignalParameters p;
    p.amplitude = AmplitudeEdit->value();
    p.frequency = FrequencyEdit->value();
    p.milliseconds = DurationEdit->value();
    return p;
}

void ExplorerWindow::showSignal()
{
    const quantisation::SignalParameters p = signalParameters();
    m_samples = quantisation::signalSamples(p);
    QWidget *page = Pages[Signal];
    delete Charts[Signal];
    auto *view = explorercharts::signalView(p, m_samples, page);
    view->setObjectName(QStringLiteral("Chart4"));
    view->setGeometry(0, 32, page->width(), Table1->y() - 36);
    view->show();
    Charts[Signal] = view;

    const quantisation::Table table = quantisation::signalReadingTable(m_samples);
    Table1->clear();
    Table1->setColumnCount(static_cast<int>(table.header.size()));
    Table1->setHorizontalHeaderLabels(table.header);
    Table1->setRowCount(static_cast<int>(table.rows.size()));
    for (int r = 0; r < static_cast<int>(table.rows.size()); ++r) {
        const QStringList &row = table.rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < row.size(); ++c) {
            auto *item = new QTableWidgetItem(row[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Table1->setItem(r, c, item);
        }
    }
    spreadColumns(Table1);
}

void ExplorerWindow::SignalChange()
{
    if (Charts[Signal])
        showSignal();
}

void ExplorerWindow::Table1DblClick(int row)
{
    if (row >= 0 && row < static_cast<int>(m_samples.size()))
        emit labRequested(m_samples[static_cast<std::size_t>(row)].labLevel);
}

QByteArray ExplorerWindow::tabCsv(int tab)
{
    switch (tab) {
    case Characteristic:
        return quantisation::csv(quantisation::characteristicTable());
    case Error:
        return quantisation::csv(quantisation::errorTable());
    case Protection:
        return quantisation::csv(quantisation::snrTable(snrRows()));
    default:
        ensurePage(Signal);
        return quantisation::csv(quantisation::signalTable(m_samples));
    }
}

void ExplorerWindow::saveTab(int tab, const QString &fileName)
{
    ensurePage(tab);
    ExplorerChartView *view = Charts[static_cast<std::size_t>(tab)];
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // Every kind is made in memory and written by one writer, so a failure to write says why.
    QByteArray bytes;
    if (suffix == QLatin1String("png")) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        view->grab().save(&buffer, "PNG");
    } else if (suffix == vectorchart::suffix()) {
        bytes = vectorchart::render(*view, explorercharts::tabCaptions().value(tab));
    } else {
        bytes = tabCsv(tab);
    }
    saveFile(fileName, bytes);
}

void ExplorerWindow::SaveButtonClick()
{
    const int tab = TabControl1->tabIndex();
    const QString png = QStringLiteral("Рисунок PNG (*.png)");
    const QString vector =
        QStringLiteral("Рисунок %1 (*.%2)").arg(vectorchart::kind(), vectorchart::suffix());
    const QString data = QStringLiteral("Данные графика CSV (*.csv)");
    QString filter = png;
    QString fileName = QFileDialog::getSaveFileName(
        this, QStringLiteral("Сохранить график"), QString::fromLatin1(kFileStems[tab]),
        png + QStringLiteral(";;") + vector + QStringLiteral(";;") + data, &filter);
    if (fileName.isEmpty())
        return;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != vectorchart::suffix() && suffix != QLatin1String("csv"))
        fileName += filter == vector ? QLatin1Char('.') + vectorchart::suffix()
                    : filter == data ? QStringLiteral(".csv")
                                     : QStringLiteral(".png");
    guarded([&] { saveTab(tab, fileName); });
}

void ExplorerWindow::ResetButtonClick()
{
    if (ExplorerChartView *view = Charts[static_cast<std::size_t>(TabControl1->tabIndex())])
        view->resetZoom();
}

void ExplorerWindow::ExitButtonClick()
{
    returnToMenu();
}
