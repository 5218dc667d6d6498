/*
 * Builds the window with brief notes on operating the program; its exit button hands the form to
 * nav::returnToMenu, while FormClose keeps the base class behaviour.
 */
#include "pages/formkakpolz.h"

#include "app/fonts.h"
#include "app/navigation.h"

#include <QPushButton>

TFormKakPolz::TFormKakPolz(QWidget *parent)
    : Form(QStringLiteral("FormKakPolz"), QStringLiteral("Краткие сведения о управлении программой"), 576, 416, parent)
{
    // The form is the button's parent and deletes it.
    Button1 = new QPushButton(QStringLiteral("&Выход"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(464, 376, 105, 33);
    Button1->setFont(fonts::sans(13, true));
    connect(Button1, &QPushButton::clicked, this, [this] { nav::returnToMenu(this); });
}

void TFormKakPolz::FormClose()
{
    Form::FormClose();
}
