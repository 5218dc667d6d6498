#include "app/navigation.h"

#include "app/forms.h"
#include "app/mainmenu.h"
#include "toolkit/form.h"

#include <QPointer>
#include <QTimer>

namespace nav
{

void openFromMenu(Form *window, int dx, int dy)
{
    window->move(Form1->pos() + QPoint(dx, dy));
    Form1->hide();
    window->showForm();
    // Activation is a separate event: it runs after the click that opened the window returns.
    QPointer<Form> target(window);
    QTimer::singleShot(0, window, [target] {
        if (target && target->isVisible())
            target->FormActivate();
    });
}

void returnToMenu(Form *window, int dx, int dy)
{
    const QPoint at = window->pos();
    Form1->move(at.x() < dx ? 0 : at.x() - dx, at.y() < dy ? 0 : at.y() - dy);
    window->hide();
    Form1->showForm();
}

} // namespace nav
