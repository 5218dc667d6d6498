#pragma once

#include "toolkit/form.h"

class QPlainTextEdit;
class QPushButton;

// The results window: the questions of the last graded test, and on a double click on the
// window's face the whole report.
class TForm2 : public Form
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Button1 = nullptr; // "&Выход"

    void ActivForm2();
    void Button1Click();
    void ClosForm2();

    void FormClose() override { ClosForm2(); }

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
