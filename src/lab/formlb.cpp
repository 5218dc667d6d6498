/*
 * Builds a lab work window with its fields, buttons, tabs, pictures and timers, and decides what
 * an activation of it means. The constructor parents each widget to the window or to a container
 * inside it, then hands the window to SchemeView, to which BitBtn1Click() forwards. LabNew() puts
 * Model and both step counters back to their start. While m_tableOpen is set, FormActivate()
 * clears it and keeps the run instead of calling LabNew().
 */
#include "lab/formlb.h"

#include "app/fonts.h"
#include "app/forms.h"
#include "app/mainmenu.h"
#include "app/navigation.h"
#include "app/picturebox.h"
#include "app/shape.h"
#include "app/tabcontrol.h"
#include "scheme/schemeview.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

TFormLB::TFormLB(QWidget *parent)
    : Form(QStringLiteral("FormLB"), QStringLiteral("Выполнение работы"), 576, 416, parent)
{
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 64, 225, 249);
    Memo1->setReadOnly(true);
    Edit1 = new QLineEdit(QStringLiteral("0"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(152, 8, 65, 21);
    Edit1->setReadOnly(true);
    Edit2 = new QLineEdit(QStringLiteral("XXXXXXXX"), this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(152, 32, 65, 21);
    Edit2->setReadOnly(true);
    Oblachko = new Shape(Shape::Kind::RoundRect, this);
    Oblachko->setObjectName(QStringLiteral("Oblachko"));
    Oblachko->hide();
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->hide();

    auto makeButton = [this](const char *name, const QString &caption, int x, int y, int w, int h) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(x, y, w, h);
        button->setFont(fonts::sans(11, true));
        return button;
    };
    BitBtn1 = makeButton("BitBtn1", QStringLiteral("&Дальше"), 128, 320, 105, 41);
    BitBtn2 = makeButton("BitBtn2", QStringLiteral("&Повторить"), 8, 320, 105, 41);
    BitBtn3 = makeButton("BitBtn3", QStringLiteral("&Меню"), 8, 368, 105, 41);
    BitBtn4 = makeButton("BitBtn4", QStringLiteral("&Выход"), 128, 368, 105, 41);
    // Covers the memo's bottom strip: the memo ends at y = 64 + 249 = 313, as does the button at
    // 288 + 25. Siblings stack in creation order, so the button has to come after the memo.
    Tablica = makeButton("Tablica", QStringLiteral("&Таблица  эталонных  сигналов"), 8, 288, 225, 25);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormLB::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFormLB::BitBtn4Click);

    TabControl1 = new TabControl(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->setGeometry(248, 0, 315, 409);
    TabControl1->addTab(QStringLiteral("Кодирование"));
    TabControl1->addTab(QStringLiteral("Схема "));
    auto makePanel = [this](const char *name) {
        auto *panel = new QFrame(TabControl1);
        panel->setObjectName(QLatin1String(name));
        // The panels share one rectangle, so Panel2 and Panel3 start hidden and leave Panel1 in
        // view. Within the control's 315 by 409 pixels this leaves two free at the right (2 + 311)
        // and at the bottom (22 + 385).
        panel->setGeometry(2, 22, 311, 385);
        return panel;
    };
    Panel1 = makePanel("Panel1");
    Panel2 = makePanel("Panel2");
    Panel2->hide();
    Panel3 = makePanel("Panel3");
    Panel3->hide();
    Image1 = new PictureBox(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 313, 385);
    // The canvas gets the widget's size, so a plot coordinate is also a widget pixel.
    Image1->canvas().resize(313, 385);
    Image4 = new PictureBox(Panel3);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setGeometry(0, 0, 311, 385);
    Image4->canvas().resize(311, 385);

    // Addresses of the members, so that one loop can create and name all six. They get their
    // period here but are not started.
    QTimer **timers[] = {&Timer0, &Timer1, &Timer2, &Timer3, &Timer4, &Timer5};
    for (int i = 0; i < 6; ++i) {
        *timers[i] = new QTimer(this);
        (*timers[i])->setObjectName(QStringLiteral("Timer%1").arg(i));
        (*timers[i])->setInterval(kAnimationPeriodMs);
    }

    // Comes after the controls and timers, since SchemeView receives the whole window.
    Scheme = new SchemeView(*this);
    FormCreate();
}

TFormLB::~TFormLB() = default;

void TFormLB::FormCreate() {}

void TFormLB::FormActivate()
{
    // Coming back from the table also activates the window; the flag tells that case from a fresh
    // visit, which resets the run.
    if (m_tableOpen)
        TablicaClose();
    else
        LabNew();
}

void TFormLB::LabNew()
{
    Model.clearRegister();
    Model.ReadH();
    CodingStep = 0;
    SchemeStep = 0;
}

void TFormLB::TabControl1Change() {}
void TFormLB::TablicaClick() {}
void TFormLB::TablicaClose() { m_tableOpen = false; }
void TFormLB::BitBtn3Click() { nav::returnToMenu(this); }
void TFormLB::BitBtn4Click() { close(); }
void TFormLB::Edit1DblClick() {}
void TFormLB::InpUroven() {}
void TFormLB::Button1Click() {}
void TFormLB::Uroven(double) {}

void TFormLB::BitBtn1Click()
{
    Scheme->BitBtn1Click();
}

void TFormLB::FormClose()
{
    Form::FormClose();
}
