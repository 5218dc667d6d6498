/*
 * Declares a Form window with an exit button and a close handler.
 */
#pragma once

#include "app/form.h"

class QPushButton;

class TFormKakPolz : public Form {
    Q_OBJECT
public:
    explicit TFormKakPolz(QWidget *parent = nullptr);

    QPushButton *Button1 = nullptr;

    void FormClose() override;
};
