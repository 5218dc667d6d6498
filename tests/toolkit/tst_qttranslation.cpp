// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// With Qt's own texts in Russian, the program's boxes keep the words they have always had, and a
// reason Qt now tells in Russian is still named as the program names it.

#include "testregistry.h"
#include "toolkit/guarded.h"
#include "toolkit/msgbox.h"
#include "toolkit/qttranslation.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>

namespace
{

// What a box shows while it is up: its title, then its buttons' texts in alphabetical order. The
// box is closed by its first button.
QStringList seen(const std::function<void()> &show)
{
    QStringList words;
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        poll.stop();
        words << modal->windowTitle();
        QStringList buttons;
        const QList<QPushButton *> all = modal->findChildren<QPushButton *>();
        for (QPushButton *b : all)
            buttons << b->text();
        buttons.sort();
        words << buttons;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
    poll.start();
    show();
    return words;
}

} // namespace

class QtTranslationTest : public QObject
{
    Q_OBJECT
    QTranslator *m_translator = nullptr;

private slots:
    void initTestCase()
    {
        m_translator = installQtTranslation();
        QVERIFY2(m_translator,
                 "Qt's Russian translation is missing (scripts/setup.sh installs qt6-translations-l10n)");
        QCOMPARE(installQtTranslation(), m_translator);
    }
    // The other tests of this program run with Qt's texts as they were.
    void cleanupTestCase() { delete m_translator; }

    // What Qt draws itself is Russian now: a text field's context menu.
    void qtSpeaksRussian()
    {
        QLineEdit edit(QStringLiteral("Иванов"));
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts << action->text().section(u'\t', 0, 0); // without the shortcut
        QVERIFY2(texts.contains(QStringLiteral("Выделить всё")), qPrintable(texts.join(u'|')));
    }

    void boxesKeepTheirWords_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("information") << 0 << QStringList{"Information", "OK"};
        QTest::newRow("warning") << 1 << QStringList{"Warning", "OK"};
        QTest::newRow("error") << 2 << QStringList{"Error", "OK"};
        QTest::newRow("confirmation") << 3 << QStringList{"Confirm", "&No", "&Yes"};
        QTest::newRow("plain") << 4 << QStringList{"ИКМ-30", "OK"};
        QTest::newRow("input") << 5 << QStringList{"Ввод", "Cancel", "OK"};
    }
    void boxesKeepTheirWords()
    {
        QFETCH(int, box);
        QFETCH(QStringList, words);
        const QString text = QStringLiteral("Текст");
        const std::function<void()> shows[] = {
            [&] { msgbox::information(text); },
            [&] { msgbox::show(text, msgbox::Type::Warning, msgbox::Buttons::Ok); },
            [&] { msgbox::error(text); },
            [&] { msgbox::show(text, msgbox::Type::Confirmation, msgbox::Buttons::YesNo); },
            [&] { msgbox::plain(text); },
            [&] { msgbox::input(QStringLiteral("Ввод"), text, QString()); },
        };
        QCOMPARE(seen(shows[box]), words);
    }

    // Qt tells a folder opened as a file in Russian words of its own now; the box still says it
    // as the program does.
    void reasonUnderTheTranslation()
    {
        QTemporaryDir dir;
        QFile folder(dir.path());
        QVERIFY(!folder.open(QIODevice::ReadOnly));
        QVERIFY2(folder.errorString() != QLatin1String("file to open is a directory"),
                 "Qt's own text was not translated");
        QCOMPARE(IoError(folder).reason(), QStringLiteral("это папка, а не файл"));
    }
};

IKM_TEST(QtTranslationTest)
#include "tst_qttranslation.moc"
