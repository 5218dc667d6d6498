/*
 * Declares the test results window, a form with one button.
 */
#pragma once

#include "app/form.h"

class QPushButton;

class TForm2 : public Form {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    QPushButton *Button1 = nullptr;

    void FormClose() override;
};
