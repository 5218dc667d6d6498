#include "lab/formtab.h"

#include <QFrame>
#include <QPushButton>

TFormTab::TFormTab(QWidget *parent)
    : Form(QStringLiteral("FormTab"), QStringLiteral("Таблица эталонных сигналов"), 576, 294, parent)
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(1, 198, 573, 1);
    Panel1->setStyleSheet(QStringLiteral("background: red"));
    Panel1->hide();
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(1, 218, 573, 1);
    Panel2->setStyleSheet(QStringLiteral("background: red"));
    Panel2->hide();
    Button1 = new QPushButton(QStringLiteral("&Выход"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
}

void TFormTab::markSegment(int s)
{
    Panel1->move(1, 198 - 20 * s);
    Panel2->move(1, 218 - 20 * s);
    Panel1->show();
    Panel2->show();
}

void TFormTab::unmark()
{
    Panel1->hide();
    Panel2->hide();
}

void TFormTab::FormClose()
{
    hide();
}
