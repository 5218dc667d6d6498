// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The controls of the lab window and of its table of reference signals, found by their
// objectNames as the tools find them and named as the windows name them, so that the tests, the
// pictures and the benchmark write each objectName once. The walkthroughs and the scheme tab are
// no controls: a window holds one of each, found by its class.

#include "findcontrol.h"
#include "toolkit/picturebox.h"
#include "toolkit/tabcontrol.h"

#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <array>

class LabControls
{
public:
    explicit LabControls(const QWidget *lab = nullptr) : m_lab(lab) {}

    QLineEdit *sampleField() const { return find<QLineEdit>("Edit1"); }
    QLineEdit *codeWordField() const { return find<QLineEdit>("Edit2"); }
    QPlainTextEdit *narrationBox() const { return find<QPlainTextEdit>("Memo1"); }
    QWidget *hintBalloon() const { return find<QWidget>("Oblachko"); }
    QPlainTextEdit *balloonText() const { return find<QPlainTextEdit>("Memo2"); }
    QPushButton *tableButton() const { return find<QPushButton>("Tablica"); }
    QPushButton *nextButton() const { return find<QPushButton>("BitBtn1"); }
    QPushButton *repeatButton() const { return find<QPushButton>("BitBtn2"); }
    QPushButton *menuButton() const { return find<QPushButton>("BitBtn3"); }
    QPushButton *exitButton() const { return find<QPushButton>("BitBtn4"); }
    TabControl *tabs() const { return find<TabControl>("TabControl1"); }
    QFrame *plotPanel() const { return find<QFrame>("Panel1"); }
    QFrame *schemePanel() const { return find<QFrame>("Panel2"); }
    QFrame *levelPanel() const { return find<QFrame>("Panel3"); }
    PictureBox *plot() const { return find<PictureBox>("Image1"); }
    PictureBox *levelPlot() const { return find<PictureBox>("Image4"); }
    QPushButton *reportButton() const { return find<QPushButton>("ButtonReport"); }
    // "Timer0".."Timer5", the scheme's signal animations, in the order of their numbers.
    std::array<QTimer *, 6> animationTimers() const
    {
        std::array<QTimer *, 6> timers{};
        for (std::size_t n = 0; n < timers.size(); ++n)
            timers[n] = findControl<QTimer>(m_lab, QStringLiteral("Timer%1").arg(n));
        return timers;
    }

private:
    template <class T> T *find(const char *objectName) const
    {
        return findControl<T>(m_lab, QLatin1String(objectName));
    }

    const QWidget *m_lab;
};

class ReferenceTableControls
{
public:
    explicit ReferenceTableControls(const QWidget *table = nullptr) : m_table(table) {}

    // The red marker lines above and below the marked segment's row.
    QFrame *upperMarker() const { return findControl<QFrame>(m_table, QStringLiteral("Panel1")); }
    QFrame *lowerMarker() const { return findControl<QFrame>(m_table, QStringLiteral("Panel2")); }
    QPushButton *exitButton() const { return findControl<QPushButton>(m_table, QStringLiteral("Button1")); }

private:
    const QWidget *m_table;
};

// The one part of class T (a walkthrough, the scheme tab) that `window` holds.
template <class T> T &partOf(const QWidget *window)
{
    return *findControl<T>(window, QString());
}
