/*
 * Checks the window with the table of reference signals, on newly created forms for each test
 * function and data row. The _data functions give the expected geometry and text, and the
 * functions of the same name without that ending look the widgets up and compare them. The marker
 * lines are driven directly with markSegment() and unmark(), while the tests of placing and
 * ownership open the table with FormLB->TablicaClick(), since the centring and the owner window
 * are looked for after that call.
 */
#include "app/forms.h"
#include "lab/formlb.h"
#include "lab/formtab.h"
#include "testregistry.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

// The table of reference signals: its boxes, the marker lines that frame a segment's row, and
// its showing beside the lab work.
class TestFormTab : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this before each test function, and before each row of a data-driven one, so a
    // position or mark left by one case cannot reach the next.
    void init() { createForms(); }
    void cleanup() { destroyForms(); }

    void boxes_data()
    {
        // The name is the object name that findChild() looks up. The columns of numbers and codes
        // hold eight entries, for segments 7 down to 0, so a line lost in one box would shift its
        // values against the neighbouring boxes.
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
        auto *box = FormTab->findChild<QTextEdit *>(name);
        QVERIFY(box);
        QCOMPARE(box->geometry(), geometry);
        QCOMPARE(box->toPlainText(), text);
        // Read-only alone would still let a click or Tab put the focus into the box, hence the
        // separate check of the focus policy.
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->focusPolicy(), Qt::NoFocus);
    }

    // Later boxes lie over earlier ones where they overlap, in the order they were made.
    void stackingFollowsCreationOrder()
    {
        const QStringList order{"Memo1", "Memo9", "Memo10", "Memo11", "Memo3", "Memo2",
                                "Memo4", "Memo5", "Memo6",  "Memo7",  "Memo8"};
        // Qt keeps sibling widgets in children() in stacking order, lowest first, and raise() or
        // lower() would change it. The cast leaves out the button and the marker lines.
        QStringList stacked;
        for (QObject *child : FormTab->children())
            if (qobject_cast<QTextEdit *>(child))
                stacked << child->objectName();
        QCOMPARE(stacked, order);
    }

    void markSegment_data()
    {
        QTest::addColumn<int>("segment");
        QTest::addColumn<int>("top");
        // Rows are 20 pixels high and the segments count upwards, so the upper line lies at 198 -
        // 20 * segment: segment 4 gives 198 - 80 = 118.
        QTest::newRow("0 at the starting places") << 0 << 198;
        QTest::newRow("4") << 4 << 118;
        QTest::newRow("5") << 5 << 98;
        QTest::newRow("7 below the header") << 7 << 58;
    }

    void markSegment()
    {
        QFETCH(int, segment);
        QFETCH(int, top);
        // isHidden() reads the line's own state and works before the table is shown; isVisible()
        // would be false until then in any case.
        QVERIFY(FormTab->Panel1->isHidden());
        QVERIFY(FormTab->Panel2->isHidden());
        FormTab->markSegment(segment);
        QCOMPARE(FormTab->Panel1->geometry(), QRect(1, top, 573, 1));
        QCOMPARE(FormTab->Panel2->geometry(), QRect(1, top + 20, 573, 1));
        QVERIFY(!FormTab->Panel1->isHidden());
        QVERIFY(!FormTab->Panel2->isHidden());
        FormTab->show();
        // The right geometry does not prove that a line can be seen, as a box could cover it.
        // Column 300 lies within the lines, which run from 1 to 573.
        const QImage face = FormTab->grab().toImage();
        QCOMPARE(face.pixelColor(300, top), QColor(255, 0, 0));
        QCOMPARE(face.pixelColor(300, top + 20), QColor(255, 0, 0));
        FormTab->unmark();
        QVERIFY(FormTab->Panel1->isHidden());
        QVERIFY(FormTab->Panel2->isHidden());
    }

    void shownCentredFirstThenWhereLeft()
    {
        QCOMPARE(FormTab->size(), QSize(576, 294));
        QCOMPARE(FormTab->windowTitle(), QStringLiteral("Таблица эталонных сигналов"));
        // A place set before the first showing, which the centring has to override.
        FormTab->move(3, 4);
        FormLB->show();
        FormLB->TablicaClick();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(qAbs(FormTab->geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(FormTab->geometry().center().y() - screen.center().y()) <= 1);
        // Taken from the centred place, so a second centring could not pass for a kept position.
        const QPoint left = FormTab->pos() + QPoint(-40, 25);
        FormTab->move(left);
        QTest::mouseClick(FormTab->Button1, Qt::LeftButton);
        QVERIFY(!FormTab->isVisible());
        FormLB->TablicaClick();
        QCOMPARE(FormTab->pos(), left);
        QCOMPARE(FormTab->Button1->text(), QStringLiteral("&Выход"));
        QCOMPARE(FormTab->Button1->geometry(), QRect(448, 256, 121, 33));
    }

    // A dialog border: a title bar with the close box only, a fixed size, and an owner window,
    // which keeps the table off the taskbar and above the lab work.
    void dialogBorderOwnedByTheLab()
    {
        const Qt::WindowFlags flags = FormTab->windowFlags();
        QCOMPARE(FormTab->windowType(), Qt::Dialog);
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
        QCOMPARE(FormTab->minimumSize(), QSize(576, 294));
        QCOMPARE(FormTab->maximumSize(), QSize(576, 294));
        // Still its own window with its own lifetime, not a child of the lab window (which is
        // disabled while the table is shown).
        QVERIFY(FormTab->isWindow());
        QCOMPARE(FormTab->parentWidget(), nullptr);

        FormLB->show();
        FormLB->TablicaClick();
        QVERIFY(FormTab->isVisible());
        QVERIFY(FormTab->isEnabled());
        // The native window exists once the table has been shown, so its handle is checked after
        // TablicaClick(). Ownership is set between the native windows, which is how parentWidget()
        // can be null while transientParent() is the lab window.
        QVERIFY(FormTab->windowHandle());
        QCOMPARE(FormTab->windowHandle()->transientParent(), FormLB->windowHandle());
        // Its close box still leads back to the lab work.
        FormTab->close();
        QVERIFY(!FormTab->isVisible());
        QVERIFY(FormLB->isEnabled());
    }
};

// A Q_OBJECT class in a source file needs its .moc include, placed after the class.
IKM_TEST(TestFormTab)
#include "tst_formtab.moc"
