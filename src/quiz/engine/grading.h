#pragma once

#include <QString>

class QuestionTest;

// The outcome of handing a test in.
struct Grade {
    bool allAnswered = false;
    int score = 0; // one point per correct answer, 0..asked
    int asked = 0;
    bool passed = false;
};

// Grades the answers of slots 1..AskedCount. A test is passed with at least 60 % correct.
Grade gradeTest(const QuestionTest &test);

// " балл из ", " балла из " or " баллов из ", the word that agrees with the score.
QString unitWord(int score);

// The result message shown to the student and written to the report.
QString gradeMessage(const Grade &grade);

// Fixed texts of the test.
QString unansweredMessage();
QString promptText();
QString thanksText();
QString databaseMissingMessage();
QString reportClosingMessage();
QString reportDeletedNotice();
