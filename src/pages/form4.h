#pragma once

#include "app/form.h"

class QPushButton;

class TForm4 : public Form {
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);

    QPushButton *Button1 = nullptr;

    void FormClose() override;
};
