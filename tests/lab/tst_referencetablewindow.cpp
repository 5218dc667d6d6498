// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/labwindow.h"
#include "lab/referencetablewindow.h"
#include "testregistry.h"
#include "testwindows.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

// The table of reference signals: its boxes, the marker lines that frame a segment's row, and
// its showing beside the lab work.
class ReferenceTableWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so every row
    // gets newly made windows. markSegment() needs that, as it expects both markers hidden at its
    // start.
    void init() { createWindows(); }
    void cleanup() { destroyWindows(); }

    // Neighbouring boxes share a one-pixel column: Memo1 covers x 1 to 77 and Memo10 starts at 77.
    // The boxes holding the eight segment rows end at the same height, 16 + 209 = 36 + 189 = 56 +
    // 169 = 225, which keeps their rows level.
    void boxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("segment numbers")
            << "Memo1" << QRect(1, 16, 77, 209) << "Номер\nсегмента\n7\n6\n5\n4\n3\n2\n1\n0";
        QTest::newRow("steps") << "Memo9" << QRect(477, 16, 97, 209)
                               << "Шаг кванто-\nвания, у.е.\n64\n32\n16\n8\n4\n2\n1\n1";
        QTest::newRow("codes") << "Memo10" << QRect(77, 16, 77, 209)
                               << "Код\nсегмента\n111\n110\n101\n100\n011\n010\n001\n000";
        QTest::newRow("header") << "Memo11" << QRect(153, 16, 325, 37) << "Эталонные сигналы, у.е.";
        QTest::newRow("additional header") << "Memo3" << QRect(229, 36, 161, 33) << "дополнительные";
        QTest::newRow("main references")
            << "Memo2" << QRect(153, 36, 77, 189) << "основной\n1024\n512\n256\n128\n64\n32\n16\n_";
        // Each column holds half the value of the one to its left, so segment 4 reads 128, 64, 32,
        // 16, 8. Segments 1 and 0 repeat the same value from here on. The correction is half the
        // step: 32 for 64 in segment 7, 0,5 for 1 in segment 0.
        QTest::newRow("P5") << "Memo4" << QRect(229, 56, 41, 169) << "512\n256\n128\n64\n32\n16\n8\n8";
        QTest::newRow("P6") << "Memo5" << QRect(269, 56, 41, 169) << "256\n128\n64\n32\n16\n8\n4\n4";
        QTest::newRow("P7") << "Memo6" << QRect(309, 56, 41, 169) << "128\n64\n32\n16\n8\n4\n2\n2";
        QTest::newRow("P8") << "Memo7" << QRect(349, 56, 41, 169) << "64\n32\n16\n8\n4\n2\n1\n1";
        QTest::newRow("correction with a decimal comma")
            << "Memo8" << QRect(389, 36, 89, 189) << "коррекции\n32\n16\n8\n4\n2\n1\n0,5\n0,5";
    }

    void boxes()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        // The lookup needs both the object name and the type to match and gives null otherwise, so
        // the check must come before the first use of the pointer.
        auto *box = windows::referenceTableWindow()->findChild<QTextEdit *>(name);
        QVERIFY(box);
        QCOMPARE(box->geometry(), geometry);
        // Only real line breaks appear in the plain text, not those from word wrap, so the
        // hyphenated headings must be split by hand in the box's text.
        QCOMPARE(box->toPlainText(), text);
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->focusPolicy(), Qt::NoFocus);
    }

    // Later boxes lie over earlier ones where they overlap, in the order they were made.
    void stackingFollowsCreationOrder()
    {
        const QStringList order{"Memo1", "Memo9", "Memo10", "Memo11", "Memo3", "Memo2",
                                "Memo4", "Memo5", "Memo6",  "Memo7",  "Memo8"};
        QStringList stacked;
        // Qt keeps child widgets in stacking order, lowest first, and raising or lowering one
        // moves it in this list. The cast passes over the marker frames and the button.
        for (QObject *child : windows::referenceTableWindow()->children())
            if (qobject_cast<QTextEdit *>(child))
                stacked << child->objectName();
        QCOMPARE(stacked, order);
    }

    // The rows are 20 pixels high with segment 7 on top, so top = 198 - 20 * segment; segment 5
    // gives 198 - 100 = 98.
    void markSegment_data()
    {
        QTest::addColumn<int>("segment");
        QTest::addColumn<int>("top");
        QTest::newRow("0 at the starting places") << 0 << 198;
        QTest::newRow("4") << 4 << 118;
        QTest::newRow("5") << 5 << 98;
        QTest::newRow("7 below the header") << 7 << 58;
    }

    void markSegment()
    {
        QFETCH(int, segment);
        QFETCH(int, top);
        // isHidden() is used because the window is not shown yet: isVisible() would be false for
        // the markers even after markSegment().
        QVERIFY(windows::referenceTableWindow()->upperMarker->isHidden());
        QVERIFY(windows::referenceTableWindow()->lowerMarker->isHidden());
        windows::referenceTableWindow()->markSegment(segment);
        QCOMPARE(windows::referenceTableWindow()->upperMarker->geometry(), QRect(1, top, 573, 1));
        // The lower line of one segment falls where the upper line of the segment below it would
        // be: 98 + 20 = 118 for segments 5 and 4. Both lines reach x = 573, the right edge of
        // Memo9.
        QCOMPARE(windows::referenceTableWindow()->lowerMarker->geometry(), QRect(1, top + 20, 573, 1));
        QVERIFY(!windows::referenceTableWindow()->upperMarker->isHidden());
        QVERIFY(!windows::referenceTableWindow()->lowerMarker->isHidden());
        windows::referenceTableWindow()->show();
        const QImage face = windows::referenceTableWindow()->grab().toImage();
        // x = 300 lies inside Memo5, so red here proves that the marker is drawn over the boxes
        // and not hidden behind them. The image is addressed in device pixels, so these
        // coordinates fit a scale factor of 1.
        QCOMPARE(face.pixelColor(300, top), QColor(255, 0, 0));
        QCOMPARE(face.pixelColor(300, top + 20), QColor(255, 0, 0));
        windows::referenceTableWindow()->unmark();
        QVERIFY(windows::referenceTableWindow()->upperMarker->isHidden());
        QVERIFY(windows::referenceTableWindow()->lowerMarker->isHidden());
    }

    void shownCentredFirstThenWhereLeft()
    {
        QCOMPARE(windows::referenceTableWindow()->size(), QSize(576, 294));
        QCOMPARE(windows::referenceTableWindow()->windowTitle(),
                 QStringLiteral("Таблица эталонных сигналов"));
        // Puts the table well away from the centre, so that the position checked below can only
        // come from openReferenceTable().
        windows::referenceTableWindow()->move(3, 4);
        windows::labWindow()->show();
        windows::labWindow()->openReferenceTable();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // One pixel of tolerance absorbs the rounding of a centre in whole pixels, since the
        // window's width and height are even.
        QVERIFY(qAbs(windows::referenceTableWindow()->geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(windows::referenceTableWindow()->geometry().center().y() - screen.center().y()) <= 1);
        // pos() and move() both count from the window frame, so the value can be compared directly
        // after reopening. The shift makes the place differ from the centred one, which a second
        // centring would restore.
        const QPoint left = windows::referenceTableWindow()->pos() + QPoint(-40, 25);
        windows::referenceTableWindow()->move(left);
        QTest::mouseClick(windows::referenceTableWindow()->exitButton, Qt::LeftButton);
        QVERIFY(!windows::referenceTableWindow()->isVisible());
        windows::labWindow()->openReferenceTable();
        QCOMPARE(windows::referenceTableWindow()->pos(), left);
        QCOMPARE(windows::referenceTableWindow()->exitButton->text(), QStringLiteral("&Выход"));
        QCOMPARE(windows::referenceTableWindow()->exitButton->geometry(), QRect(448, 256, 121, 33));
    }

    // A dialog border: a title bar with the close box only, a fixed size, and an owner window,
    // which keeps the table off the taskbar and above the lab work.
    void dialogBorderOwnedByTheLab()
    {
        const Qt::WindowFlags flags = windows::referenceTableWindow()->windowFlags();
        QCOMPARE(windows::referenceTableWindow()->windowType(), Qt::Dialog);
        // With this hint the window system adds no default title bar buttons, so the title and the
        // close box have to be asked for by their own flags.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
        // Equal minimum and maximum sizes are what fix the size.
        QCOMPARE(windows::referenceTableWindow()->minimumSize(), QSize(576, 294));
        QCOMPARE(windows::referenceTableWindow()->maximumSize(), QSize(576, 294));
        // Still its own window with its own lifetime, not a child of the lab window (which is
        // disabled while the table is shown).
        QVERIFY(windows::referenceTableWindow()->isWindow());
        QCOMPARE(windows::referenceTableWindow()->parentWidget(), nullptr);

        windows::labWindow()->show();
        windows::labWindow()->openReferenceTable();
        QVERIFY(windows::referenceTableWindow()->isVisible());
        QVERIFY(windows::referenceTableWindow()->isEnabled());
        // The native window handle exists only once the window has been created on screen, so the
        // owner can be checked only after showing. Ownership is set between the handles, while
        // parentWidget() stays null.
        QVERIFY(windows::referenceTableWindow()->windowHandle());
        QCOMPARE(windows::referenceTableWindow()->windowHandle()->transientParent(),
                 windows::labWindow()->windowHandle());
        // Its close box still leads back to the lab work.
        windows::referenceTableWindow()->close();
        // The lab window must be enabled again after a plain close(), not only after the exit
        // button; otherwise the user would be left with a window that takes no input.
        QVERIFY(!windows::referenceTableWindow()->isVisible());
        QVERIFY(windows::labWindow()->isEnabled());
    }
};

IKM_TEST(ReferenceTableWindowTest)
#include "tst_referencetablewindow.moc"
