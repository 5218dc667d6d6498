#pragma once

#include "toolkit/form.h"

class QPlainTextEdit;
class QPushButton;
class ReportWait;
class TFormSummary;

// The results window: the questions of the last graded test, and on a double click on the
// window's face the whole report; beside it, the class summary of the report.
class TForm2 : public Form
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Button1 = nullptr; // "&Выход"
    ReportWait *Wait = nullptr;     // the wait for a report that a writing copy holds
    QPushButton *Button2 = nullptr; // "&Сводка...": opens the class summary
    // Made when it is first asked for; it stands beside this window and goes when it goes.
    TFormSummary *FormSummary = nullptr;

    // Shows `text` (the graded questions of a test just handed in, or the whole report) from its top.
    void showReport(const QString &text);

    void ActivForm2();
    void Button1Click();
    void Button2Click();
    void ClosForm2();

    void FormClose() override { ClosForm2(); }

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};
