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
#include "toolkit/qttranslation.h"

#include "base/labsettings.h"

#include <QApplication>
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

namespace
{

// The windows after the menu, in their order (later ones reach earlier ones while they are being
// created), wired to one another; then the settings' problems, told once over the menu.
void createOtherForms(const LabSettings &settings)
{
    Form2 = new TForm2;
    Form3 = new TForm3;
    Form4 = new TForm4;
    Form_O_IKM = new TForm_O_IKM;
    FormTab = new TFormTab;
    FormLB = new TFormLB;
    FormKakPolz = new TFormKakPolz;
    FormExplorer = new TFormExplorer;
    connectForms();
    const QString problems = labsettings::problemsMessage(settings);
    if (!problems.isEmpty())
        QTimer::singleShot(0, Form1, [problems] { msgbox::information(problems, Form1); });
}

// Holds back the other windows until the menu has been painted once, so the student sees the
// menu as soon as a bare window would show. Whatever the student does first (a click, a key)
// finds every window made: input that arrives before them makes them at once.
class MenuFirst : public QObject
{
public:
    MenuFirst() : QObject(Form1)
    {
        qApp->installEventFilter(this);
        // A menu that is never exposed (covered, on another desktop) still gets its windows.
        QTimer::singleShot(kLatestMs, this, &MenuFirst::createOthers);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            if (watched == Form1 && !m_posted) {
                // After this paint has reached the screen, not inside it.
                m_posted = true;
                QTimer::singleShot(0, this, &MenuFirst::createOthers);
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
            createOthers();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr int kLatestMs = 1000;

    void createOthers()
    {
        if (m_done)
            return;
        m_done = true;
        qApp->removeEventFilter(this);
        createOtherForms(labsettings::current());
        deleteLater();
    }

    bool m_posted = false;
    bool m_done = false;
};

} // namespace

void createForms()
{
    // Read here, once, before the title page's thread and the windows ask for the names.
    const LabSettings &settings = labsettings::current();
    // The menu's title page and the font database come on the menu's own thread meanwhile.
    Form1 = new TForm1;
    createOtherForms(settings);
    Form1->showForm();
}

void startForms()
{
    // Before the first window, so every text Qt draws itself is Russian from the start.
    installQtTranslation();
    // Read before the title page's thread asks for the names.
    labsettings::current();
    Form1 = new TForm1;
    new MenuFirst;
    Form1->showForm();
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
