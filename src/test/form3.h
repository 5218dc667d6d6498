#pragma once

#include "app/form.h"

class QPushButton;

class TForm3 : public Form {
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    QPushButton *Button1 = nullptr;
    // Puts the window back in its opening state.
    void Button3Click() {}
    void FormClose() override;
};
