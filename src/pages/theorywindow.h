// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

class PageMemo;
class PictureBox;
class QPushButton;
class QScrollArea;
class RowTabControl;

// The theory: three tabbed pages, each a vertically scrolling page of text with the formula
// pictures standing over gaps of blank lines and the figures below the text.
class TheoryWindow : public Form
{
    Q_OBJECT
public:
    // The name tools and tests find the window by.
    static constexpr char kObjectName[] = "Form_O_IKM";

    explicit TheoryWindow(QWidget *parent = nullptr);

    RowTabControl *TabControl1 = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    QScrollArea *ScrollBox2 = nullptr;
    QScrollArea *ScrollBox3 = nullptr;
    PageMemo *Memo1 = nullptr;
    PageMemo *Memo2 = nullptr;
    PageMemo *Memo3 = nullptr;
    // Pictures standing inside the text, each lifted above it by a panel of its own size.
    QWidget *Panel1 = nullptr;
    QWidget *Panel2 = nullptr;
    QWidget *Panel3 = nullptr;
    QWidget *Panel4 = nullptr;
    QWidget *Panel5 = nullptr;
    QWidget *Panel6 = nullptr;
    QWidget *Panel7 = nullptr;
    QWidget *Panel8 = nullptr;
    PictureBox *Image1 = nullptr;   // in Panel1: noise power of uniform quantisation
    PictureBox *Image2 = nullptr;   // in Panel2: the normalised compression law
    PictureBox *Image3 = nullptr;   // in Panel3: the step law of the segments
    PictureBox *Image4 = nullptr;   // below the text: fig. 1, the coder's characteristic
    PictureBox *Image5 = nullptr;   // below the text: fig. 2, the decoder's characteristic
    PictureBox *Image6 = nullptr;   // in Panel4: search tree of the main reference signal
    PictureBox *Image7 = nullptr;   // in Panel5: the additional reference law
    PictureBox *Image8 = nullptr;   // in Panel6: table 1 of reference signals
    PictureBox *Image9 = nullptr;   // in Panel7: the example's additional reference
    PictureBox *Image10 = nullptr;  // below the text: the example's reference signal
    PictureBox *Image11 = nullptr;  // in Panel8: the coder's block diagram
    QPushButton *Button1 = nullptr; // "&Выход"

    void TabControl1Change();
    void Button1Click();
};
