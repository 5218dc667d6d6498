#include "pages/formoikm.h"

#include "app/fonts.h"
#include "app/navigation.h"

#include <QPushButton>

TForm_O_IKM::TForm_O_IKM(QWidget *parent)
    : Form(QStringLiteral("Form_O_IKM"), QStringLiteral("Общие сведения о ЦСП ИКМ-30"), 576, 416, parent)
{
    Button1 = new QPushButton(QStringLiteral("&Выход"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(440, 382, 129, 33);
    Button1->setFont(fonts::sans(13, true));
    connect(Button1, &QPushButton::clicked, this, [this] { nav::returnToMenu(this); });
}

void TForm_O_IKM::FormClose()
{
    Form::FormClose();
}
