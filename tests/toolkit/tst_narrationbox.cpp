// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testregistry.h"
#include "toolkit/fonts.h"
#include "toolkit/narrationbox.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

// A narration box given its text the quick way shows exactly what setPlainText() would: the same
// lines from the top, the same scroll bar, the cursor at the start; also after the box had been
// scrolled or hidden, and when lines are added after it.
class NarrationBoxTest : public QObject
{
    Q_OBJECT

    static void prepare(QPlainTextEdit &box)
    {
        box.setReadOnly(true);
        box.setFocusPolicy(Qt::NoFocus);
        box.setFrameShape(QFrame::NoFrame);
        box.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box.setFont(fonts::windowFont());
        box.setGeometry(0, 0, 233, 120);
        box.show();
    }

private slots:
    void sameAsSetPlainText_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("scroll"); // "top", "middle" or "bottom" before the new text
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QStringList>("added");
        const QString longText = QStringLiteral(
            "  Первая строка длинного рассказа, которая переносится по ширине окна несколько раз.\n"
            "  Вторая строка.\n  Третья строка, тоже длинная, чтобы текст не поместился в окне целиком.\n"
            "  Четвёртая.\n  Пятая.\n  Шестая.\n  Седьмая.\n  Восьмая.");
        QTest::newRow("short after empty") << QString() << "  Одна строка."
                                           << "top" << false << QStringList();
        QTest::newRow("long after long, scrolled to the end") << longText << longText + "\n  Девятая."
                                                              << "bottom" << false << QStringList();
        QTest::newRow("short after long, scrolled halfway") << longText << "  Коротко."
                                                            << "middle" << false << QStringList();
        QTest::newRow("long, then lines added")
            << "  Было." << longText << "top" << false
            << QStringList{"  Ещё строка.", "  И ещё одна, длинная, с переносом."};
        QTest::newRow("while hidden") << longText << longText << "bottom" << true << QStringList{"  Потом."};
    }

    void sameAsSetPlainText()
    {
        QFETCH(QString, before);
        QFETCH(QString, text);
        QFETCH(QString, scroll);
        QFETCH(bool, hidden);
        QFETCH(QStringList, added);
        QPlainTextEdit expected, actual;
        for (QPlainTextEdit *box : {&expected, &actual}) {
            prepare(*box);
            box->setPlainText(before);
            QScrollBar *bar = box->verticalScrollBar();
            bar->setValue(scroll == QLatin1String("bottom")   ? bar->maximum()
                          : scroll == QLatin1String("middle") ? bar->maximum() / 2
                                                              : 0);
            box->setHidden(hidden);
        }
        expected.setPlainText(text);
        narrationbox::setText(&actual, text);
        for (const QString &line : added)
            expected.appendPlainText(line);
        narrationbox::addLines(&actual, added);
        for (QPlainTextEdit *box : {&expected, &actual})
            box->show();
        QCOMPARE(actual.toPlainText(), expected.toPlainText());
        QCOMPARE(actual.verticalScrollBar()->value(), expected.verticalScrollBar()->value());
        QCOMPARE(actual.verticalScrollBar()->maximum(), expected.verticalScrollBar()->maximum());
        QCOMPARE(actual.textCursor().position(), expected.textCursor().position());
        QCOMPARE(actual.grab().toImage(), expected.grab().toImage());
    }

    // A new width and a new text together: the text is laid out at the new width only, and the
    // box ends as if resized and then given the text.
    void newWidthWithNewText()
    {
        QPlainTextEdit expected, actual;
        for (QPlainTextEdit *box : {&expected, &actual}) {
            prepare(*box);
            box->setPlainText(QStringLiteral("  Старый текст, который в новой ширине уже не нужен."));
        }
        const QString text =
            QStringLiteral("  Новый текст для широкого окна, он длиннее старого и переносится.");
        expected.resize(500, expected.height());
        expected.setPlainText(text);
        narrationbox::setTextAtWidth(&actual, 500, text);
        QCOMPARE(actual.size(), expected.size());
        QCOMPARE(actual.grab().toImage(), expected.grab().toImage());
    }
};

IKM_TEST(NarrationBoxTest)
#include "tst_narrationbox.moc"
