// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/labaccess.h"
#include "app/mainmenu.h"
#include "modalscript.h"
#include "quiz/resultswindow.h"
#include "quiz/testwindow.h"
#include "testwindows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// The test window's controls and the results window's text, found by the objectNames that tools
// and tests know them by.
namespace testui
{

template <class Control> Control *control(const char *name)
{
    Control *found = windows::testWindow()->findChild<Control *>(QLatin1String(name));
    Q_ASSERT(found);
    return found;
}
inline QLabel *prompt()
{
    return control<QLabel>("Label1");
}
inline QLabel *groupCaption()
{
    return control<QLabel>("Label2");
}
inline QLineEdit *groupEdit()
{
    return control<QLineEdit>("Edit1");
}
inline QLineEdit *nameEdit()
{
    return control<QLineEdit>("Edit2");
}
inline QPushButton *okButton()
{
    return control<QPushButton>("Button2");
}
inline QPushButton *exitButton()
{
    return control<QPushButton>("Button1");
}
inline QScrollArea *questionArea()
{
    return control<QScrollArea>("ScrollBox1");
}
inline QPlainTextEdit *questionText()
{
    return control<QPlainTextEdit>("Memo1");
}
inline QLabel *questionCaption()
{
    return control<QLabel>("Label4");
}
inline QSpinBox *questionNumber()
{
    return control<QSpinBox>("SpinEdit1");
}
inline QTimer *startTimer()
{
    return control<QTimer>("Timer1");
}
inline QPlainTextEdit *resultsText()
{
    return windows::resultsWindow()->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
}
inline QPushButton *resultsExitButton()
{
    return windows::resultsWindow()->findChild<QPushButton *>(QStringLiteral("Button1"));
}
inline QPushButton *summaryButton()
{
    return windows::resultsWindow()->findChild<QPushButton *>(QStringLiteral("Button2"));
}

} // namespace testui

// The real windows in a temporary working directory, with a wall clock and a monotonic clock
// that the test sets, and every modal box answered with OK and its text kept.
class TestWindowFixture
{
public:
    TestWindowFixture()
    {
        m_oldDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        createWindows();
        windows::testWindow()->setClock({[this] { return now; }, [this] { return monotonicMs; }});
        m_boxes.pressAlways(QStringLiteral("OK"));
    }
    ~TestWindowFixture()
    {
        destroyWindows();
        QDir::setCurrent(m_oldDir);
    }

    // The answers to the boxes still to come; once they run out, every box is answered with OK.
    ModalScript &script() { return m_boxes; }

    // The texts and the titles of the boxes shown so far.
    QStringList boxes() const { return m_boxes.texts(); }
    QStringList boxTitles() const { return m_boxes.titles(); }

    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }
    QByteArray readFile(const QString &name) const
    {
        QFile file(path(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    static QByteArray cp1251(const QString &text)
    {
        QStringEncoder encoder("windows-1251");
        return encoder.encode(text);
    }
    static QByteArray lines(const QStringList &texts)
    {
        QByteArray bytes;
        for (const QString &text : texts)
            bytes += cp1251(text) + "\r\n";
        return bytes;
    }

    // n questions "Вопрос q" with `answers` one-line answers "q.1" (correct), "q.2", ...
    void writeDatabase(int n, int answers = 3, int asked = -1) const
    {
        QByteArray index;
        QStringList text;
        for (int q = 1; q <= n; ++q) {
            QByteArray entry(12, '\0');
            const int first = int(text.size());
            entry[0] = char(first & 0xff);
            entry[1] = char((first >> 8) & 0xff);
            entry[4] = char((answers << 5) | 1);
            quint16 counts = 0;
            for (int j = 0; j < answers; ++j)
                counts |= quint16(1 << (3 * j));
            entry[8] = char(counts & 0xff);
            entry[9] = char(counts >> 8);
            index += entry;
            text << QStringLiteral("Вопрос %1").arg(q);
            for (int j = 1; j <= answers; ++j)
                text << QStringLiteral("%1.%2").arg(q).arg(j);
        }
        writeFile(QStringLiteral("Fat.IKM"), index);
        writeFile(QStringLiteral("VT1.IKM"), lines(text));
        if (asked >= 0)
            writeFile(QStringLiteral("N_Vopr.IKM"), QByteArray(1, char(asked)));
    }

    // Opens the test window from the menu and lets its activation run.
    void openTest() const
    {
        windows::menuButton("Button3")->click();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Types text key by key, as the keyboard delivers it (QTest::keyClicks knows only Latin-1).
    static void type(QWidget *widget, const QString &text)
    {
        for (const uint code : text.toUcs4()) {
            const QString key = QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, key, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, key, Qt::NoModifier);
        }
    }

    // Fills the edits and presses "&Ok" as a student would.
    void start(const QString &group = QStringLiteral("ИКМ-21"),
               const QString &name = QStringLiteral("Петров П.П."))
    {
        type(testui::groupEdit(), group);
        type(testui::nameEdit(), name);
        QTest::mouseClick(testui::okButton(), Qt::LeftButton);
    }

    // Lets the start delay pass; the start's timer, if it still runs, ticks once.
    void passDelay()
    {
        monotonicMs += 1100;
        if (testui::startTimer()->isActive())
            windows::testWindow()->onStartTimerTick();
    }

    // Steps the selector to question k with its arrows.
    static void goTo(int k)
    {
        for (int guard = 0; guard < 30 && testui::questionNumber()->value() != k; ++guard)
            testui::questionNumber()->stepUp();
    }

    static QRadioButton *radio(int i)
    {
        return windows::testWindow()->findChild<QRadioButton *>(QStringLiteral("RadioButton%1").arg(i));
    }

    // A question of writeDatabase() as the question area shows it: "Вопрос q", then its answers
    // "q.1" (the correct one) to "q.n", each once, numbered 1) to n) in the order shown. Returns
    // q and the displayed place of "q.1", or {0, 0} when the text is not such a question.
    struct Shown {
        int question = 0;
        int correct = 0;
    };
    static Shown shownQuestion(const QString &text, int answers)
    {
        const QStringList lines = text.split(QLatin1Char('\n'));
        const QRegularExpression title(QStringLiteral("^Вопрос (\\d+)$"));
        const QRegularExpressionMatch match = title.match(lines.value(0));
        if (!match.hasMatch() || lines.size() != answers + 1)
            return {};
        const int q = match.captured(1).toInt();
        Shown shown{q, 0};
        QList<bool> seen(answers + 1, false);
        for (int place = 1; place <= answers; ++place) {
            const QRegularExpression answer(QStringLiteral("^%1\\) %2\\.(\\d)$").arg(place).arg(q));
            const QRegularExpressionMatch m = answer.match(lines.at(place));
            const int j = m.hasMatch() ? m.captured(1).toInt() : 0;
            if (j < 1 || j > answers || seen[j])
                return {};
            seen[j] = true;
            if (j == 1)
                shown.correct = place;
        }
        return shown;
    }

    // Answers every question, the first `correct` ones rightly, reading the right answer off the
    // screen as a student who knew it would; returns the answers given.
    static QList<int> answerAll(int correct, int answers = 3)
    {
        QList<int> given;
        const int n = testui::questionNumber()->maximum() - 1;
        for (int k = 1; k <= n; ++k) {
            goTo(k);
            const int c = shownQuestion(testui::questionText()->toPlainText(), answers).correct;
            const int answer = k <= correct ? c : c % answers + 1;
            if (c == 0) // not a question of writeDatabase(): the test's comparisons will tell
                continue;
            QTest::mouseClick(radio(answer), Qt::LeftButton);
            given << answer;
        }
        return given;
    }

    QDateTime now{QDate(2026, 12, 15), QTime(10, 20, 30, 0)};
    qint64 monotonicMs = 1'000'000;

private:
    QTemporaryDir m_dir;
    QString m_oldDir;
    ModalScript m_boxes;
};
