// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dbfixture.h"
#include "testregistry.h"

#include "quiz/engine/grading.h"
#include "quiz/engine/questiontest.h"
#include "quiz/engine/startdelay.h"

#include <QRegularExpression>
#include <QTest>

namespace
{

// The displayed place of a simple question's right answer "q.1" (stored first), read off the lines
// the question shows ("Вопрос q", then "1) q.j" ...), as a student who knew it would; 0 if absent.
int placeOfRightAnswer(const QStringList &shown)
{
    // Everything after the first space of the heading: "Вопрос 3" gives "3".
    const QString q = shown.value(0).section(u' ', 1);
    // For question 3 the pattern is "^(\d)\) 3\.1$": it matches "2) 3.1" and captures the place 2.
    // The anchors keep it from matching part of a longer line.
    const QRegularExpression right(QStringLiteral("^(\\d)\\) %1\\.1$").arg(q));
    for (const QString &line : shown) {
        const QRegularExpressionMatch match = right.match(line);
        if (match.hasMatch())
            return match.captured(1).toInt();
    }
    // Places count from 1, so 0 cannot be mistaken for one; grade() checks the range before it
    // uses the result.
    return 0;
}

} // namespace

// Follows a test from the chosen answers to the score, the verdict and its wording, and checks the
// delay at the start separately. grade() and unanswered() write a fresh database, read it into a
// QuestionTest, choose answers there and hand it to gradeTest(). startDelay() passes in all its
// times itself, so nothing really waits.
class GradingTest : public QObject
{
    Q_OBJECT
private slots:
    void grade_data()
    {
        // The rows close in on the pass mark: 14 of 24 (58.3 %) fails while 3 of 5 (60 %) passes.
        // They also cover the three Russian forms of the word for points: "балл" after 1 and 21,
        // "балла" after 2 to 4 and 22 to 24, "баллов" after the others.
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("correct");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("message");
        QTest::newRow("3 of 5") << 5 << 3 << true
                                << "Тест успешно пройден с отметкой 3 балла из 5 возможных!";
        QTest::newRow("4 of 5") << 5 << 4 << true
                                << "Тест успешно пройден с отметкой 4 балла из 5 возможных!";
        QTest::newRow("5 of 5") << 5 << 5 << true
                                << "Тест успешно пройден с отметкой 5 баллов из 5 возможных!";
        QTest::newRow("2 of 5") << 5 << 2 << false << "Тест не пройден! Отметка 2 балла из 5 возможных!";
        QTest::newRow("1 of 5") << 5 << 1 << false << "Тест не пройден! Отметка 1 балл из 5 возможных!";
        QTest::newRow("0 of 5") << 5 << 0 << false << "Тест не пройден! Отметка 0 баллов из 5 возможных!";
        QTest::newRow("6 of 10") << 10 << 6 << true
                                 << "Тест успешно пройден с отметкой 6 баллов из 10 возможных!";
        QTest::newRow("5 of 10") << 10 << 5 << false << "Тест не пройден! Отметка 5 баллов из 10 возможных!";
        QTest::newRow("3 of 4") << 4 << 3 << true
                                << "Тест успешно пройден с отметкой 3 балла из 4 возможных!";
        QTest::newRow("2 of 4") << 4 << 2 << false << "Тест не пройден! Отметка 2 балла из 4 возможных!";
        // The score and the number of questions each agree with their own numeral.
        QTest::newRow("1 of 1") << 1 << 1 << true
                                << "Тест успешно пройден с отметкой 1 балл из 1 возможного!";
        QTest::newRow("0 of 1") << 1 << 0 << false << "Тест не пройден! Отметка 0 баллов из 1 возможного!";
        // 12 ends in 2 but takes "баллов", as 11 to 14 do, while 21 ends in 1 and takes the
        // singular "возможного". The two endings must be worked out separately.
        QTest::newRow("12 of 21") << 21 << 12 << false
                                  << "Тест не пройден! Отметка 12 баллов из 21 возможного!";
        QTest::newRow("15 of 24") << 24 << 15 << true
                                  << "Тест успешно пройден с отметкой 15 баллов из 24 возможных!";
        QTest::newRow("14 of 24") << 24 << 14 << false
                                  << "Тест не пройден! Отметка 14 баллов из 24 возможных!";
        // 11 ends in 1 like 21 but takes another form, so looking at the last digit alone is not
        // enough.
        QTest::newRow("11 of 24") << 24 << 11 << false
                                  << "Тест не пройден! Отметка 11 баллов из 24 возможных!";
        QTest::newRow("20 of 24") << 24 << 20 << true
                                  << "Тест успешно пройден с отметкой 20 баллов из 24 возможных!";
        QTest::newRow("21 of 24") << 24 << 21 << true
                                  << "Тест успешно пройден с отметкой 21 балл из 24 возможных!";
        QTest::newRow("22 of 24") << 24 << 22 << true
                                  << "Тест успешно пройден с отметкой 22 балла из 24 возможных!";
        QTest::newRow("23 of 24") << 24 << 23 << true
                                  << "Тест успешно пройден с отметкой 23 балла из 24 возможных!";
        QTest::newRow("24 of 24") << 24 << 24 << true
                                  << "Тест успешно пройден с отметкой 24 балла из 24 возможных!";
        QTest::newRow("5 of 24") << 24 << 5 << false << "Тест не пройден! Отметка 5 баллов из 24 возможных!";
        QTest::newRow("1 of 24") << 24 << 1 << false << "Тест не пройден! Отметка 1 балл из 24 возможных!";
    }
    void grade()
    {
        QFETCH(int, asked);
        QFETCH(int, correct);
        QFETCH(bool, passed);
        QFETCH(QString, message);
        DbFixture db;
        db.writeQuestions(DbFixture::simpleQuestions(asked, 4));
        // As many questions are asked as the database holds, so each of them appears in the test.
        db.writeLength(asked);
        QuestionTest test;
        QCOMPARE(test.read(db.path(), 11).status, QuestionTest::ReadOutcome::Status::Ready);
        // Correct answers first, then wrong ones, so the order of questions does not matter.
        for (int k = 1; k <= asked; ++k) {
            // The answers are shown in a drawn order, so the right one has to be found in the
            // displayed lines.
            const int c = placeOfRightAnswer(test.questionLines(k));
            QVERIFY(c >= 1 && c <= 4);
            test.answers().moveTo(k);
            // c % 4 + 1 is the next place, with 4 going round to 1: 3 gives 4 and 4 gives 1. It is
            // never c itself, so each question after the first `correct` ones is surely answered
            // wrong.
            test.answers().choose(k <= correct ? c : c % 4 + 1);
        }
        const Grade grade = gradeTest(test);
        QVERIFY(grade.allAnswered);
        QCOMPARE(grade.score, correct);
        QCOMPARE(grade.passed, passed);
        QCOMPARE(gradeMessage(grade), message);
    }

    void unanswered()
    {
        DbFixture db;
        db.writeQuestions(DbFixture::simpleQuestions(5));
        QuestionTest test;
        test.read(db.path(), 1);
        for (int k = 1; k <= 5; ++k) {
            // choose() works on the current question, so the move has to come first. Question 2 is
            // visited but left without a choice.
            test.answers().moveTo(k);
            if (k != 2)
                test.answers().choose(1);
        }
        QVERIFY(!gradeTest(test).allAnswered);
        // The gap is filled last, out of order: gradeTest() must go by the answers as they stand
        // at each call, whatever the order they were given in.
        test.answers().moveTo(2);
        test.answers().choose(3);
        QVERIFY(gradeTest(test).allAnswered);
        QCOMPARE(unansweredMessage(), QStringLiteral("Вы ответили не на все вопросы!"));
    }

    void startDelay_data()
    {
        // "lastWaitingMs" is what remains of the second in which the delay starts, 1000 minus its
        // milliseconds: .900 leaves 100, .999 leaves 1, and a start on the second leaves the full
        // 1000.
        QTest::addColumn<QTime>("start");
        QTest::addColumn<qint64>("lastWaitingMs");
        QTest::newRow("on the second") << QTime(12, 0, 0, 0) << qint64(1000);
        QTest::newRow("nine tenths into it") << QTime(12, 0, 0, 900) << qint64(100);
        // The next whole second here is 0:00:00, a smaller time of day than the start, so
        // comparing clock times directly would go wrong in these two rows.
        QTest::newRow("last second before midnight") << QTime(23, 59, 59, 900) << qint64(100);
        QTest::newRow("last millisecond of the day") << QTime(23, 59, 59, 999) << qint64(1);
    }
    void startDelay()
    {
        QFETCH(QTime, start);
        QFETCH(qint64, lastWaitingMs);
        StartDelay delay;
        // A millisecond reading that has no tie to the clock time in `start`; only the
        // milliseconds added to it below matter.
        const qint64 t0 = 5'000'000;
        delay.start(start, t0);
        QVERIFY(!delay.hasPassed(t0));
        // The boundary itself still counts as waiting: a start at 12:00:00.900 waits at +100 ms
        // and is over at +101 ms.
        QVERIFY(!delay.hasPassed(t0 + lastWaitingMs));
        QVERIFY(delay.hasPassed(t0 + lastWaitingMs + 1));
    }
};

IKM_TEST(GradingTest)
#include "tst_grading.moc"
