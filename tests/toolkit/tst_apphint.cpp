// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testregistry.h"
#include "toolkit/apphint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <algorithm>

class AppHintTest : public QObject
{
    Q_OBJECT

    // The pointer enters `widget`, as the window system tells it: through the application.
    static void enter(QWidget *widget)
    {
        QEvent event(QEvent::Enter);
        QCoreApplication::sendEvent(widget, &event);
    }
    static void leave(QWidget *widget)
    {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &event);
    }

private slots:
    // A widget's hint reaches whatever shows it by the signal alone, carrying its text: each hint
    // object watches the pointer for itself, so two of them (two displays) both hear it, and an
    // unchanged hint is not told again.
    void hintTravelsBySignal()
    {
        QWidget window;
        auto *area = new QWidget(&window);
        AppHint::setHint(area, QStringLiteral("Компаратор"));
        auto *inner = new QWidget(area); // no hint of its own: its parent's
        auto *plain = new QWidget(&window);
        AppHint::setHint(plain, QString());
        AppHint first;
        AppHint second;
        QLabel display;
        QLabel otherDisplay;
        connect(&first, &AppHint::hintChanged, &display, &QLabel::setText);
        connect(&second, &AppHint::hintChanged, &otherDisplay, &QLabel::setText);
        QSignalSpy told(&first, &AppHint::hintChanged);

        enter(inner);
        QCOMPARE(display.text(), QStringLiteral("Компаратор"));
        QCOMPARE(otherDisplay.text(), QStringLiteral("Компаратор"));
        enter(area);
        QCOMPARE(told.count(), 1);
        enter(plain);
        QCOMPARE(display.text(), QString());
        enter(area);
        leave(&window); // off the window, onto the desktop
        QCOMPARE(display.text(), QString());
        QCOMPARE(told.count(), 4);
        QCOMPARE(told.at(2).value(0).toString(), QStringLiteral("Компаратор"));
    }

    // The hint follows the pointer, not the program's own showing and hiding: a receiver that
    // shows a widget under the pointer (the lab's balloon can come up there at some scales) must
    // not be told again from inside itself for the pointer "entering" it, or that call hides it
    // again and the two call each other until the stack runs out.
    void showingUnderThePointerIsNoMove()
    {
        QWidget window;
        window.resize(200, 100);
        auto *area = new QWidget(&window);
        area->setGeometry(0, 0, 200, 100);
        AppHint::setHint(area, QStringLiteral("area"));
        auto *cover = new QWidget(&window);
        cover->setGeometry(50, 25, 100, 50);
        AppHint::setHint(cover, QString());
        cover->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        AppHint hints;
        int depth = 0;
        int deepest = 0;
        connect(&hints, &AppHint::hintChanged, this, [&](const QString &hint) {
            ++depth;
            deepest = std::max(deepest, depth);
            if (depth < 10) // the fault: without this bound the test would crash instead of failing
                cover->setVisible(hint == QStringLiteral("area"));
            --depth;
        });
        QTest::mouseMove(&window, QPoint(100, 50));
        hints.pointerOver(area);

        QCOMPARE(deepest, 1);
        QCOMPARE(hints.hint(), QStringLiteral("area"));
        QVERIFY(cover->isVisible());
    }
};
IKM_TEST(AppHintTest)
#include "tst_apphint.moc"
