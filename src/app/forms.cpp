#include "app/forms.h"

#include "app/mainmenu.h"
#include "app/navigation.h"
#include "explorer/formexplorer.h"
#include "lab/formlb.h"
#include "lab/formtab.h"
#include "pages/form4.h"
#include "pages/formkakpolz.h"
#include "pages/formoikm.h"
#include "quiz/form2.h"
#include "quiz/form3.h"
#include "toolkit/msgbox.h"

#include "base/labsettings.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

TForm1 *Form1 = nullptr;
TForm2 *Form2 = nullptr;
TForm3 *Form3 = nullptr;
TForm4 *Form4 = nullptr;
TForm_O_IKM *Form_O_IKM = nullptr;
TFormTab *FormTab = nullptr;
TFormLB *FormLB = nullptr;
TFormKakPolz *FormKakPolz = nullptr;
TFormExplorer *FormExplorer = nullptr;

void createForms()
{
    // Read here, once, before the title page's thread and the windows ask for the names.
    const LabSettings &settings = labsettings::current();
    // The order matters: later windows reach earlier ones while they are being created.
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form3 = new TForm3;
    Form4 = new TForm4;
    Form_O_IKM = new TForm_O_IKM;
    FormTab = new TFormTab;
    FormLB = new TFormLB;
    FormKakPolz = new TFormKakPolz;
    FormExplorer = new TFormExplorer;
    connectForms();
    Form1->showForm();
    // A settings file with mistakes is told about once per run, over the menu.
    const QString problems = labsettings::problemsMessage(settings);
    if (!problems.isEmpty())
        QTimer::singleShot(0, Form1, [problems] { msgbox::information(problems, Form1); });
}

void connectForms()
{
    // Every window but the menu goes back to it by its own button, and its close box ends the
    // program; the table window stands beside the lab work and goes back to it instead.
    const QList<Form *> reading = {Form2, Form3, Form4, Form_O_IKM, FormLB, FormKakPolz, FormExplorer};
    for (Form *window : reading) {
        QObject::connect(window, &Form::menuRequested, Form1,
                         [window](QPoint offset) { nav::returnToMenu(window, offset.x(), offset.y()); });
        QObject::connect(window, &Form::quitRequested, Form1, &QWidget::close);
    }
    FormLB->setTable(FormTab);
    QObject::connect(Form3, &TForm3::testGraded, Form1->Button4, &QWidget::setEnabled);
    QObject::connect(Form3, &TForm3::reportWritten, Form2->Memo1, &QPlainTextEdit::setPlainText);
    QObject::connect(FormExplorer, &TFormExplorer::labRequested, Form1, &TForm1::ExplorerLabRequest);
}

void destroyForms()
{
    // Reverse order, and every pointer cleared before the next window goes, so no destructor
    // reaches a window that is already gone.
    delete FormExplorer;
    FormExplorer = nullptr;
    delete FormKakPolz;
    FormKakPolz = nullptr;
    delete FormLB;
    FormLB = nullptr;
    delete FormTab;
    FormTab = nullptr;
    delete Form_O_IKM;
    Form_O_IKM = nullptr;
    delete Form4;
    Form4 = nullptr;
    delete Form3;
    Form3 = nullptr;
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
}
