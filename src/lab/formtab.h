#pragma once

#include "toolkit/form.h"

class QFrame;
class QPushButton;

// The table of reference signals, opened beside the lab work.
class TFormTab : public Form
{
    Q_OBJECT
public:
    explicit TFormTab(QWidget *parent = nullptr);

    QFrame *Panel1 = nullptr;       // red marker line above the sample's segment
    QFrame *Panel2 = nullptr;       // red marker line below it
    QPushButton *Button1 = nullptr; // "&Выход"

    void Button1Click();
    // Frames segment s (0..7) with the marker lines.
    void markSegment(int s);
    void unmark();

    void FormClose() override;

signals:
    // The table went away; the lab work it stood beside carries on.
    void closed();
};
