// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the explorer gained for listening and comparing: the fifth tab "Звучание" after the four,
// the µ-law switch of the first three tabs (nothing of theirs changes while the A-law is chosen),
// and the G.712 steps and the test phrase's curves on the protection chart.

#include "explorer/chartview.h"
#include "explorer/explorerwindow.h"
#include "mulaworacle.h"
#include "testregistry.h"
#include "testwindows.h"
#include "toolkit/tabcontrol.h"

#include <QAbstractSeries>
#include <QChart>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

namespace
{

template <class Control> Control *control(const QString &name)
{
    auto *found = windows::explorerWindow()->findChild<Control *>(name);
    if (!found)
        qFatal("the explorer has no %s", qPrintable(name));
    return found;
}

ExplorerChartView *chart(int tab)
{
    return windows::explorerWindow()->findChild<ExplorerChartView *>(QStringLiteral("Chart%1").arg(tab + 1));
}

void pickTab(int tab)
{
    control<TabControl>(QStringLiteral("TabControl1"))->tabBar()->setCurrentIndex(tab);
}

QLineSeries *series(ExplorerChartView *view, const QString &name, int nth = 0)
{
    for (QAbstractSeries *s : view->chart()->series())
        if (s->name() == name && nth-- == 0)
            return qobject_cast<QLineSeries *>(s);
    return nullptr;
}

QImage picture(int tab)
{
    return chart(tab)->grab().toImage();
}

} // namespace

class ExplorerSoundAndLawsTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { createWindows(); }
    void cleanup() { destroyWindows(); }

    void soundIsTheFifthTab()
    {
        windows::menuButton("Button9")->click();
        QTabBar *bar = control<TabControl>(QStringLiteral("TabControl1"))->tabBar();
        QCOMPARE(bar->count(), 5);
        const QStringList captions{"Характеристика", "Ошибка квантования", "Защищённость", "Сигнал",
                                   "Звучание"};
        for (int tab = 0; tab < 5; ++tab)
            QCOMPARE(bar->tabText(tab), captions[tab]);
        // Made when first shown, with its waveform; the law switch only on the tabs it changes.
        QVERIFY(!windows::explorerWindow()->findChild<QWidget *>(QStringLiteral("SoundTab")));
        for (int tab = 0; tab < 5; ++tab) {
            pickTab(tab);
            QCOMPARE(control<QComboBox>(QStringLiteral("LawBox"))->isVisible(), tab < 3);
        }
        QVERIFY(control<QWidget>(QStringLiteral("Page5"))->isVisible());
        QVERIFY(control<QWidget>(QStringLiteral("SoundTab"))->isVisible());
        auto *waveform = control<ExplorerChartView>(QStringLiteral("SoundChart"));
        QVERIFY(waveform->isVisible());
        QVERIFY(series(waveform, QStringLiteral("Исходный сигнал"))->count() > 100);
        // The window's "Сохранить..." saves the page's data: one row a sample.
        const QList<QByteArray> lines = windows::explorerWindow()->tabCsv(ExplorerWindow::Sound).split('\n');
        QCOMPARE(lines.first(),
                 QByteArray("\xEF\xBB\xBFt, с;Исходный, у.е.;После кодера, у.е.;Ошибка, у.е.\r"));
        QVERIFY(lines.size() > 16000);
    }

    // The µ-law switch draws the three charts for the µ-law; back on the A-law they are as before,
    // pixel for pixel, and so is their data.
    void lawSwitchLeavesTheALawAsItWas_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("aName");
        QTest::addColumn<QString>("muName");
        QTest::newRow("characteristic") << 0 << "Кодер ИКМ-30, характеристика A-87,6/13"
                                        << "Кодер µ-закона G.711, µ = 255";
        QTest::newRow("error") << 1 << "Ошибка Uдек − Uотсчета"
                               << "Ошибка Uдек − Uотсчета";
        QTest::newRow("protection") << 2 << "Кодер ИКМ-30"
                                    << "Кодер µ-закона";
    }
    void lawSwitchLeavesTheALawAsItWas()
    {
        QFETCH(int, tab);
        QFETCH(QString, aName);
        QFETCH(QString, muName);
        windows::menuButton("Button9")->click();
        pickTab(tab);
        QTRY_VERIFY(chart(tab));
        QCOMPARE(control<QComboBox>(QStringLiteral("LawBox"))->currentIndex(), 0);
        const QImage before = picture(tab);
        const QByteArray data = windows::explorerWindow()->tabCsv(tab);
        QVERIFY(series(chart(tab), aName));
        const QList<QPointF> aPoints = series(chart(tab), aName)->points();

        control<QComboBox>(QStringLiteral("LawBox"))->setCurrentIndex(1);
        QCOMPARE(windows::explorerWindow()->law(), sound::Law::Mulaw);
        QTRY_VERIFY(chart(tab));
        QLineSeries *mu = series(chart(tab), muName);
        QVERIFY(mu);
        QVERIFY(mu->points() != aPoints);
        QVERIFY(windows::explorerWindow()->tabCsv(tab) != data);

        control<QComboBox>(QStringLiteral("LawBox"))->setCurrentIndex(0);
        QTRY_VERIFY(chart(tab));
        QCOMPARE(picture(tab), before);
        QCOMPARE(windows::explorerWindow()->tabCsv(tab), data);
    }

    // The µ-law error chart at each word's interval, against the µ-law oracle.
    void muLawErrorChartAgreesWithTheOracle()
    {
        windows::menuButton("Button9")->click();
        windows::explorerWindow()->setLaw(sound::Law::Mulaw);
        pickTab(1);
        QTRY_VERIFY(chart(1));
        const QList<QPointF> error = series(chart(1), QStringLiteral("Ошибка Uдек − Uотсчета"))->points();
        QCOMPARE(error.size(), 512);
        for (int i = 0; i < error.size(); i += 2) {
            const double from = error[i].x(), to = error[i + 1].x();
            const double decoded = mulaworacle::code((from + to) / 2).decoded();
            QCOMPARE(error[i].y(), decoded - from);
            QCOMPARE(error[i + 1].y(), decoded - to);
        }
    }

    // The G.712 limits read off the chart: 24 and 22 dB at -45 dBm0, 29 and 27 at -40, 35 and 33
    // from -30 to 0, as steps; and the phrase's SNR through each coder beside the sine's.
    void g712StepsAndSpeechOnTheProtectionChart()
    {
        windows::menuButton("Button9")->click();
        pickTab(2);
        QTRY_VERIFY(chart(2));
        const QList<QPointF> half{{-45, 24}, {-40, 24}, {-40, 29}, {-30, 29}, {-30, 35}, {0, 35}};
        const QList<QPointF> channel{{-45, 22}, {-40, 22}, {-40, 27}, {-30, 27}, {-30, 33}, {0, 33}};
        QCOMPARE(series(chart(2), QStringLiteral("Пределы G.712"))->points(), half);
        QCOMPARE(series(chart(2), QStringLiteral("Пределы G.712, канал"))->points(), channel);
        QCOMPARE(control<QLabel>(QStringLiteral("LimitsLabel"))->text(),
                 QStringLiteral("Ступени - пределы G.712 для синусоиды (метод 2)\n"
                                "при -45, -40 и от -30 до 0 дБм0: сплошная - кодек\n"
                                "(24, 29, 35 дБ), штриховая - канал (22, 27, 33 дБ).\n"
                                "Пунктир - защищённость тестовой фразы."));
        // Three speech curves over the sine's levels: the coder's, the uniform 8-bit and 12-bit.
        const QList<QPointF> tone = series(chart(2), QStringLiteral("Кодер ИКМ-30"))->points();
        std::array<QList<QPointF>, 3> speech;
        for (int k = 0; k < 3; ++k) {
            QLineSeries *s = series(chart(2), QStringLiteral("Речь (фраза)"), k);
            QVERIFY(s);
            speech[std::size_t(k)] = s->points();
            QCOMPARE(speech[std::size_t(k)].size(), tone.size());
        }
        // At -50 dBm0 companding keeps quiet speech clean where 8 uniform bits do not.
        const int at = 20;
        QCOMPARE(tone[at].x(), -50.0);
        QVERIFY(speech[0][at].y() > speech[1][at].y() + 15);
    }
};
IKM_TEST(ExplorerSoundAndLawsTest)

#include "tst_explorerlaw.moc"
