/*
 * Builds the testing window, whose one button leads back to the menu.
 */
#include "test/form3.h"

#include "app/fonts.h"
#include "app/navigation.h"

#include <QPushButton>

TForm3::TForm3(QWidget *parent)
    : Form(QStringLiteral("Form3"), QStringLiteral("Тестирование"), 536, 351, parent)
{
    Button1 = new QPushButton(QStringLiteral("&Завершить"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(400, 310, 129, 33);
    Button1->setFont(fonts::sans(13, true));
    // The form is also the connection's context, so the lambda cannot run after it is destroyed.
    connect(Button1, &QPushButton::clicked, this, [this] { nav::returnToMenu(this, 10, 32); });
}

void TForm3::FormClose()
{
    hide();
    Form::FormClose();
}
