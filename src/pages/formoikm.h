/*
 * Declares a form with one button and its own close handler.
 */
#pragma once

#include "app/form.h"

class QPushButton;

class TForm_O_IKM : public Form {
    Q_OBJECT
public:
    explicit TForm_O_IKM(QWidget *parent = nullptr);

    QPushButton *Button1 = nullptr;

    void FormClose() override;
};
