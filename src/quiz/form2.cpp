/*
 * Shows the test report in a read-only text box that fills the window above a single exit button.
 * A double click on the bare window loads the whole report from the report folder. The button goes
 * back to the menu, whereas closing the window hides it and asks for the program to quit.
 */
#include "quiz/form2.h"

#include "base/datalocations.h"
#include "quiz/engine/grading.h"
#include "quiz/engine/report.h"
#include "toolkit/fonts.h"
#include "toolkit/guarded.h"

#include <QDir>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

TForm2::TForm2(QWidget *parent)
    : Form(QStringLiteral("Form2"), QStringLiteral("Результаты тестирования"), kFormWidth, kFormHeight,
           parent)
{
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 8, 561, 353);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Button1 = new QPushButton(QStringLiteral("&Выход"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(440, 368, 129, 41);
    Button1->setFont(fonts::sans(13, true));
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
}

void TForm2::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only the window's own face: a double click on the button reaches here too.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        ActivForm2();
    // The base class gets the event in either case.
    Form::mouseDoubleClickEvent(event);
}

void TForm2::ActivForm2()
{
    guarded([this] {
        // An empty result means there is no report text to show, and the notice takes its place.
        const std::optional<QStringList> whole = report::readWhole(datalocations::reportDir());
        Memo1->setPlainText(whole ? whole->join(QLatin1Char('\n')) : reportDeletedNotice());
    });
}

void TForm2::Button1Click()
{
    returnToMenu();
}

void TForm2::ClosForm2()
{
    // The window is gone from the screen before anyone handles the quit signal.
    hide();
    emit quitRequested();
}
