// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testregistry.h"
#include "toolkit/picturebox.h"

#include <QPainter>
#include <QTest>
#include <QtMath>

// A picture drawn when it is needed is drawn once, at the first painting or reading, and is shown
// see-through only when asked to and only on a white ground.
class PictureBoxTest : public QObject
{
    Q_OBJECT
private slots:
    void pictureDrawnWhenNeeded_data()
    {
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<bool>("seeThroughOnWhite");
        // The colour expected in the window where the picture has only its ground: red means the
        // window behind shows through.
        QTest::addColumn<QColor>("shownAtGround");
        QTest::newRow("white ground, see-through") << QColor(Qt::white) << true << QColor(Qt::red);
        QTest::newRow("white ground, opaque") << QColor(Qt::white) << false << QColor(Qt::white);
        QTest::newRow("grey ground stays opaque") << QColor(Qt::gray) << true << QColor(Qt::gray);
    }
    void pictureDrawnWhenNeeded()
    {
        QFETCH(QColor, ground);
        QFETCH(bool, seeThroughOnWhite);
        QFETCH(QColor, shownAtGround);
        QWidget window;
        window.resize(20, 20);
        QPalette palette = window.palette();
        // Red differs from all the grounds and from the black dot, so a see-through pixel cannot
        // be mistaken for a painted one.
        palette.setColor(QPalette::Window, Qt::red);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        // The window owns the box and deletes it.
        auto *box = new PictureBox(&window);
        box->setGeometry(0, 0, 10, 10);
        int drawn = 0;
        box->setPictureWhenNeeded(
            [&drawn, ground](qreal ratio) {
                ++drawn;
                // The size is in device pixels, rounded up: a ratio of 1.25 gives 13 for 12.5. The
                // format has no alpha, so any transparency comes from the box.
                QImage picture(qCeil(10 * ratio), qCeil(10 * ratio), QImage::Format_RGB32);
                picture.setDevicePixelRatio(ratio);
                picture.fill(ground);
                // The painter is a temporary that ends with this statement, before the picture is
                // returned.
                QPainter(&picture).fillRect(QRect(5, 5, 1, 1), Qt::black);
                return picture;
            },
            seeThroughOnWhite);
        QCOMPARE(drawn, 0);

        // grab() paints the window with its children though it was never shown.
        const QImage shown = window.grab().toImage();
        QCOMPARE(drawn, 1);
        QCOMPARE(shown.pixelColor(1, 1), shownAtGround);
        QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::black));
        // The canvas is read after the painting, and the count below must still be 1.
        QCOMPARE(std::as_const(*box).canvas().pixel(5, 5), QColor(Qt::black));
        QCOMPARE(drawn, 1);
    }

    // Read before it was ever painted, the canvas already holds the picture.
    void readingDrawsThePicture()
    {
        PictureBox box;
        box.setPictureWhenNeeded(
            [](qreal) {
                QImage picture(4, 3, QImage::Format_RGB32);
                picture.fill(Qt::blue);
                return picture;
            },
            false);
        QCOMPARE(std::as_const(box).canvas().width(), 4);
        // The last pixel of the 4 by 3 picture, counted from zero.
        QCOMPARE(box.canvas().pixel(3, 2), QColor(Qt::blue));
    }

    // A picture set afterwards replaces one still waiting to be drawn.
    void laterPictureReplacesWaitingOne()
    {
        PictureBox box;
        bool drawn = false;
        box.setPictureWhenNeeded(
            [&drawn](qreal) {
                drawn = true;
                return QImage();
            },
            false);
        QImage green(3, 3, QImage::Format_RGB32);
        green.fill(Qt::green);
        box.setPicture(green);
        // Reading comes before the check of the flag, since a reading would set off a picture
        // still waiting.
        QCOMPARE(box.canvas().pixel(1, 1), QColor(Qt::green));
        QVERIFY(!drawn);
    }
};

IKM_TEST(PictureBoxTest)
#include "tst_picturebox.moc"
