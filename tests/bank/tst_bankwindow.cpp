// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The shipped bank taken as a test through the real test window: every
// question shows whole, unwrapped and unscrolled, and the answer the bank's
// source names right is the one the window grades right.

#include "../quiz/testwindowfixture.h"
#include "quiz/engine/questionbank.h"
#include "quiz/engine/questiondbwriter.h"
#include "testregistry.h"

#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <map>

using namespace bank;

namespace
{

QuestionBank shippedBank()
{
    QFile f(QStringLiteral(IKM_SOURCE_DIR "/questions/ikm30.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return parseQuestionSource(f.readAll()).bank;
}

// How the window shows answer j (from 0) of a question at displayed place `place`.
QStringList shownAnswer(const BankItem &answer, int place)
{
    QStringList lines;
    for (int i = 0; i < answer.lines.size(); ++i)
        lines << (i == 0 ? QStringLiteral("%1) ").arg(place) : QStringLiteral("   ")) + answer.lines.at(i);
    return lines;
}

// The bank's question whose text the shown lines open with (the longest such text), or null.
const BankQuestion *questionShown(const std::map<QString, BankQuestion> &byText, const QStringList &lines)
{
    const BankQuestion *q = nullptr;
    for (const auto &[text, candidate] : byText)
        if (lines.mid(0, candidate.text.lines.size()) == candidate.text.lines &&
            lines.size() >= candidate.text.lines.size() + 1)
            if (!q || candidate.text.lines.size() > q->text.lines.size())
                q = &candidate;
    return q;
}

// The place where the shown lines have q's right answer (the source's first), the wrong ones
// around it in the source's order, as a student who knew would read it off the screen; 0 when the
// lines are no such showing of q.
int rightPlaceShown(const BankQuestion &q, const QStringList &lines)
{
    for (int place = 1; place <= q.answers.size(); ++place) {
        QStringList expected = q.text.lines;
        for (int shownAt = 1, wrong = 1; shownAt <= q.answers.size(); ++shownAt)
            expected += shownAnswer(shownAt == place ? q.answers.at(0) : q.answers.at(wrong++), shownAt);
        if (lines == expected)
            return place;
    }
    return 0;
}

} // namespace

class BankWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // The width the tool allows is no wider than the display really has.
    void toolLimitsFitTheDisplay()
    {
        TestWindowFixture f;
        f.openTest();
        testui::questionArea()->show();
        QCoreApplication::processEvents();
        QPlainTextEdit *memo = testui::questionText();
        const int usable = memo->viewport()->width() - 2 * int(memo->document()->documentMargin());
        QVERIFY2(questionAreaWidth() <= usable,
                 qPrintable(QStringLiteral("%1 allowed, %2 shown").arg(questionAreaWidth()).arg(usable)));

        QStringList lines;
        for (int i = 0; i < kQuestionAreaLines; ++i)
            lines << QStringLiteral("Строка %1").arg(i + 1);
        memo->setPlainText(lines.join(u'\n'));
        QCoreApplication::processEvents();
        QCOMPARE(memo->verticalScrollBar()->maximum(), 0);
    }

    // The bank in parts of at most 24 questions, each part a test that asks
    // all of its questions, so every question of the bank is shown once.
    void everyQuestionShowsWhole()
    {
        const QuestionBank full = shippedBank();
        QVERIFY(!full.questions.isEmpty());
        std::map<QString, BankQuestion> byFirstLine;
        for (const BankQuestion &q : full.questions)
            byFirstLine[q.text.lines.join(u'\n')] = q;

        int shown = 0;
        for (int from = 0; from < full.questions.size(); from += kMaxAsked) {
            QuestionBank part;
            part.questions = full.questions.mid(from, kMaxAsked);
            part.askedCount = int(part.questions.size());
            TestWindowFixture f;
            QVERIFY(writeDatabase(encodeDatabase(part), QDir::currentPath()).isEmpty());
            f.openTest();
            f.start();
            f.passDelay();
            QVERIFY2(f.boxes().isEmpty(), qPrintable(f.boxes().join(u'\n')));
            QCOMPARE(testui::questionNumber()->maximum(), part.questions.size() + 1);

            for (int k = 1; k <= part.questions.size(); ++k) {
                TestWindowFixture::goTo(k);
                QCoreApplication::processEvents();
                QPlainTextEdit *memo = testui::questionText();
                const QStringList lines = memo->toPlainText().split(u'\n');

                // Which question this is, and whether its lines are as the window must show them.
                const BankQuestion *q = questionShown(byFirstLine, lines);
                QVERIFY2(q, qPrintable(lines.join(u'\n')));
                const int c = rightPlaceShown(*q, lines);
                QVERIFY2(c != 0, qPrintable(lines.join(u'\n')));

                for (int i = 1; i <= 5; ++i)
                    QCOMPARE(TestWindowFixture::radio(i)->isVisibleTo(windows::testWindow()),
                             i <= q->answers.size());
                for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
                    QVERIFY2(b.layout()->lineCount() == 1, qPrintable("wraps: " + b.text()));
                QVERIFY2(memo->verticalScrollBar()->maximum() == 0, qPrintable("scrolls: " + lines.first()));
                QTest::mouseClick(TestWindowFixture::radio(c), Qt::LeftButton);
                ++shown;
            }
            // Every answer read off the screen as right is graded right: full marks.
            QTest::mouseClick(testui::okButton(), Qt::LeftButton);
            const QString verdict = f.boxes().value(0);
            const qsizetype n = part.questions.size();
            QVERIFY2(verdict.startsWith(QStringLiteral("Тест успешно пройден с отметкой %1 ").arg(n)) &&
                         verdict.contains(QStringLiteral(" из %1 возможн").arg(n)),
                     qPrintable(verdict));
        }
        QCOMPARE(shown, full.questions.size());
    }
};

IKM_TEST(BankWindowTest)
#include "tst_bankwindow.moc"
