/*
 * Sets up a window titled as the goal of the work, with an exit button that leads back to the
 * menu.
 */
#include "pages/form4.h"

#include "app/fonts.h"
#include "app/navigation.h"

#include <QPushButton>

TForm4::TForm4(QWidget *parent)
    : Form(QStringLiteral("Form4"), QStringLiteral("Цель работы"), 576, 416, parent)
{
    Button1 = new QPushButton(QStringLiteral("&Выход"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(440, 376, 129, 33);
    Button1->setFont(fonts::sans(13, true));
    // Passing this as context ends the connection when the form is destroyed.
    connect(Button1, &QPushButton::clicked, this, [this] { nav::returnToMenu(this); });
}

void TForm4::FormClose()
{
    Form::FormClose();
}
