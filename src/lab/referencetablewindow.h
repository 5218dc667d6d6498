// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

#include <QPointer>

class QFrame;
class QPushButton;

// The table of reference signals, opened beside the lab work: a dialog that the lab window owns.
//
// Its journey: the lab window's "&Таблица  эталонных  сигналов" disables the lab window and shows
// the table, whose cells were worked out once from the coder model (coder::mainReference,
// quantStep, additionalReference). While it stands there, no "&Дальше" can be clicked; a
// walkthrough that finds the segment (the coding tab's sixth step, the scheme's fourth decision)
// has the lab window call markSegment(), and a new run unmark(). "&Выход" closes it: onClosing()
// hides it and raises closed(), on which the lab window is enabled again and goes on with its run.
class ReferenceTableWindow : public Form
{
    Q_OBJECT
public:
    // The name tools and tests find the window by.
    static constexpr char kObjectName[] = "FormTab";

    explicit ReferenceTableWindow(QWidget *parent = nullptr);

    QFrame *upperMarker = nullptr;     // red marker line above the sample's segment
    QFrame *lowerMarker = nullptr;     // red marker line below it
    QPushButton *exitButton = nullptr; // "&Выход"

    // Frames segment s (0..7) with the marker lines.
    void markSegment(int s);
    void unmark();

    void onClosing() override;

    // The window the table stands beside. The table keeps its own lifetime (the window registry
    // makes and destroys it) and is no child widget of the owner: a disabled owner would disable
    // it too, and the lab window is disabled while the table is shown.
    void setOwner(QWidget *owner) { m_owner = owner; }

signals:
    // The table went away; the lab work it stood beside carries on.
    void closed();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPointer<QWidget> m_owner;
};
