#pragma once

#include "toolkit/form.h"

class PageMemo;
class QPushButton;
class RowTabControl;

// The goal of the work: five pages of printed course material, one text box showing the page of
// the selected tab, the window's caption naming the page.
class TForm4 : public Form
{
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);

    RowTabControl *TabControl1 = nullptr;
    PageMemo *Memo1 = nullptr;
    QPushButton *Button1 = nullptr; // "&Выход"

    void TabControl1Change();
    void Button1Click();
};
