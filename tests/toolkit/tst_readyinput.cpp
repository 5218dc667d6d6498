// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testregistry.h"
#include "toolkit/msgbox.h"

#include <QApplication>
#include <QInputDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

// A box kept ready by ReadyInput looks and answers exactly like the box input() builds at the
// question; every question gets a box of its own, and the box waiting for the next question is
// hidden, unnamed and none of the window's controls, so nothing takes it for a shown "InputBox".
class ReadyInputTest : public QObject
{
    Q_OBJECT

    struct Shown {
        QImage picture;
        QString name;
        QString title;
        QString prompt;
        QString proposed;
        QPointer<QWidget> box;
    };

    // Asks with `ask`, keeps what the box showed, then types `typed` and presses OK (or Cancel
    // when `typed` is null); returns the answer.
    static QString answer(const std::function<QString()> &ask, const QString &typed, Shown &shown)
    {
        QTimer poll;
        poll.setInterval(2);
        int unfocused = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!dialog || shown.box == dialog)
                return;
            // Taken once the box has the focus, as the student sees it; a platform that never
            // gives it the focus gets its picture taken all the same rather than a test that hangs.
            if (!dialog->isActiveWindow() && ++unfocused < 500)
                return;
            unfocused = 0;
            shown = {dialog->grab().toImage(), dialog->objectName(), dialog->windowTitle(),
                     dialog->labelText(),      dialog->textValue(),  dialog};
            if (typed.isNull()) {
                dialog->reject();
                return;
            }
            dialog->setTextValue(typed);
            dialog->accept();
        });
        poll.start();
        return ask();
    }

    // The input boxes that exist, shown or waiting.
    static QList<QInputDialog *> boxes()
    {
        QList<QInputDialog *> all;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QInputDialog *>(w))
                all << dialog;
        return all;
    }
    // The box waiting for the next question is hidden, unnamed and none of the window's controls.
    static bool waiting(const QWidget &window)
    {
        const QList<QInputDialog *> all = boxes();
        return all.size() == 1 && !all.first()->isVisible() && all.first()->objectName().isEmpty() &&
               window.findChildren<QWidget *>().size() == 0;
    }

private slots:
    void readyBoxIsTheBoxBuiltAtTheQuestion()
    {
        QWidget window;
        window.resize(500, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString caption = QStringLiteral("Уровень отсчета");
        const QString prompt = QStringLiteral("Введите уровень отсчета:");

        Shown built;
        QCOMPARE(answer([&] { return msgbox::input(caption, prompt, QStringLiteral("12"), &window); },
                        QStringLiteral("5"), built),
                 QStringLiteral("5"));
        QVERIFY(built.box.isNull());

        msgbox::ReadyInput ready(caption, prompt, &window);
        QTRY_VERIFY(waiting(window));

        Shown first;
        QCOMPARE(answer([&] { return ready.ask(QStringLiteral("12")); }, QStringLiteral("7"), first),
                 QStringLiteral("7"));
        QCOMPARE(first.name, QStringLiteral("InputBox"));
        QCOMPARE(first.title, caption);
        QCOMPARE(first.prompt, prompt);
        QCOMPARE(first.proposed, QStringLiteral("12"));
        QCOMPARE(first.picture, built.picture);
        QVERIFY(first.box.isNull());

        // The next question: a new box, ready again, and Cancel gives back the proposed text.
        QTRY_VERIFY(waiting(window));
        Shown second;
        QCOMPARE(answer([&] { return ready.ask(QStringLiteral("7")); }, QString(), second),
                 QStringLiteral("7"));
        QCOMPARE(second.name, QStringLiteral("InputBox"));
        QCOMPARE(second.proposed, QStringLiteral("7"));
        QVERIFY(second.box.isNull());
    }

    // Asked before the event loop had time to make a box ready: the question still gets its box,
    // and afterwards a box waits for the next one.
    void askedAtOnce()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        msgbox::ReadyInput ready(QStringLiteral("Ввод"), QStringLiteral("Число:"), &window);
        QVERIFY(boxes().isEmpty());
        Shown shown;
        QCOMPARE(answer([&] { return ready.ask(QStringLiteral("1")); }, QStringLiteral("2"), shown),
                 QStringLiteral("2"));
        QCOMPARE(shown.prompt, QStringLiteral("Число:"));
        QTRY_VERIFY(waiting(window));
    }
};

IKM_TEST(ReadyInputTest)
#include "tst_readyinput.moc"
