// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testregistry.h"

#include "quiz/engine/answersheet.h"

#include <QTest>

// The student's sheet without a window: the question number's arrows report the value they step
// to, one beyond either end included (a page step stops there too), and the sheet says where the
// student is.
class AnswerSheetTest : public QObject
{
    Q_OBJECT
private slots:
    void moves_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("expected");
        QTest::newRow("a step up") << 5 << 2 << 3 << 3;
        QTest::newRow("a step down") << 5 << 2 << 1 << 1;
        QTest::newRow("up past the last comes to the first") << 5 << 5 << 6 << 1;
        QTest::newRow("down past the first comes to the last") << 5 << 1 << 0 << 5;
        QTest::newRow("a page up that stops past the end") << 24 << 20 << 25 << 1;
        QTest::newRow("a page up inside") << 24 << 3 << 13 << 13;
        QTest::newRow("a page down that stops before the start") << 24 << 5 << 0 << 24;
        QTest::newRow("far beyond the end") << 24 << 20 << 30 << 1;
        QTest::newRow("far before the start") << 24 << 5 << -5 << 24;
        QTest::newRow("one question, up") << 1 << 1 << 2 << 1;
        QTest::newRow("one question, down") << 1 << 1 << 0 << 1;
        QTest::newRow("the question itself") << 3 << 2 << 2 << 2;
    }
    void moves()
    {
        QFETCH(int, count);
        QFETCH(int, from);
        QFETCH(int, requested);
        QFETCH(int, expected);
        AnswerSheet sheet;
        sheet.start(count);
        QCOMPARE(sheet.current(), 1);
        sheet.moveTo(from);
        QCOMPARE(sheet.current(), from);
        sheet.moveTo(requested);
        QCOMPARE(sheet.current(), expected);
    }

    void nextAndPreviousGoRound()
    {
        AnswerSheet sheet;
        sheet.start(3);
        QList<int> visited;
        for (int i = 0; i < 4; ++i) {
            sheet.next();
            visited << sheet.current();
        }
        for (int i = 0; i < 4; ++i) {
            sheet.previous();
            visited << sheet.current();
        }
        QCOMPARE(visited, (QList<int>{2, 3, 1, 2, 1, 3, 2, 1}));
    }

    // Each question keeps its own answer while the student moves about, the last choice counting;
    // the test may be handed in only once every one has one.
    void answersStayWithTheirQuestions()
    {
        AnswerSheet sheet;
        sheet.start(3);
        sheet.choose(2);
        sheet.previous();
        QCOMPARE(sheet.current(), 3);
        QCOMPARE(sheet.answer(3), 0);
        QVERIFY(!sheet.allAnswered());
        sheet.choose(5);
        sheet.choose(4);
        sheet.next();
        QCOMPARE(sheet.answer(1), 2);
        QCOMPARE(sheet.answer(3), 4);
        QVERIFY(!sheet.isAnswered(2));
        QVERIFY(!sheet.allAnswered());
        sheet.moveTo(2);
        sheet.choose(1);
        QVERIFY(sheet.allAnswered());
        // Nothing outside the questions has an answer, nor is an answer outside 1..5 taken.
        QCOMPARE(sheet.answer(0), 0);
        QCOMPARE(sheet.answer(4), 0);
        sheet.choose(6);
        sheet.choose(0);
        QCOMPARE(sheet.answer(2), 1);
    }

    // A new test starts a clean sheet at its first question; without a test there is nothing to
    // move to or to answer.
    void startAndClear()
    {
        AnswerSheet sheet;
        QCOMPARE(sheet.current(), 0);
        sheet.next();
        sheet.choose(1);
        QCOMPARE(sheet.current(), 0);
        QCOMPARE(sheet.answer(1), 0);
        sheet.start(4);
        sheet.moveTo(3);
        sheet.choose(2);
        sheet.start(2);
        QCOMPARE(sheet.count(), 2);
        QCOMPARE(sheet.current(), 1);
        QCOMPARE(sheet.answer(1), 0);
        QCOMPARE(sheet.answer(3), 0);
        QVERIFY(!sheet.allAnswered());
        sheet.clear();
        QCOMPARE(sheet.count(), 0);
        QCOMPARE(sheet.current(), 0);
    }
};

IKM_TEST(AnswerSheetTest)
#include "tst_answersheet.moc"
