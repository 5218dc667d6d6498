// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testregistry.h"
#include "toolkit/apphint.h"

#include <QTest>
#include <QWidget>

#include <algorithm>

// The hint follows the pointer, not the program's own showing and hiding: a handler that shows a
// widget under the pointer (the lab's balloon can come up there at some scales) must not be called
// again from inside itself for the pointer "entering" it, or that call hides it again and the two
// call each other until the stack runs out.
class TestAppHint : public QObject
{
    Q_OBJECT

private slots:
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

        int depth = 0;
        int deepest = 0;
        AppHint::instance().setHandler([&] {
            ++depth;
            deepest = std::max(deepest, depth);
            if (depth < 10) // the fault: without this bound the test would crash instead of failing
                cover->setVisible(AppHint::instance().hint() == QStringLiteral("area"));
            --depth;
        });
        QTest::mouseMove(&window, QPoint(100, 50));
        AppHint::instance().pointerOver(area);
        AppHint::instance().setHandler({});

        QCOMPARE(deepest, 1);
        QCOMPARE(AppHint::instance().hint(), QStringLiteral("area"));
        QVERIFY(cover->isVisible());
        AppHint::instance().pointerOver(nullptr);
    }
};
IKM_TEST(TestAppHint)
#include "tst_apphint.moc"
