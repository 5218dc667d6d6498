/*
 * Builds the test results window, whose one button leads back to the menu.
 */
#include "test/form2.h"

#include "app/fonts.h"
#include "app/navigation.h"

#include <QPushButton>

TForm2::TForm2(QWidget *parent)
    : Form(QStringLiteral("Form2"), QStringLiteral("Результаты тестирования"), 576, 416, parent)
{
    // The form is the button's parent, so Qt deletes the button with it.
    Button1 = new QPushButton(QStringLiteral("&Выход"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(440, 376, 129, 33);
    Button1->setFont(fonts::sans(13, true));
    connect(Button1, &QPushButton::clicked, this, [this] { nav::returnToMenu(this); });
}

void TForm2::FormClose()
{
    hide();
    Form::FormClose();
}
