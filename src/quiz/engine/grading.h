// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QuestionTest;

// The outcome of handing a test in.
struct Grade {
    bool allAnswered = false;
    int score = 0; // one point per correct answer, 0..asked
    int asked = 0;
    bool passed = false;
};

// Grades the answers of slots 1..askedCount(). A test is passed with at least 60 % correct.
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

// When the report cannot take a result: the file and the reason, and the offer to try again.
QString resultNotWrittenMessage(const QString &file, const QString &reason);
// The result went to a file of its own instead of the report.
QString resultKeptAsideMessage(const QString &file);
// The question at the window's first showing when results kept on this computer wait for the report;
// `labRecords` of the files hold handed-in lab work instead of a test's result.
QString leftResultsMessage(const QStringList &files, int labRecords = 0);
// Neither the report nor a file of its own took the result: the student copies it out by hand.
QString resultNotKeptMessage(const QString &file, const QString &reason, const QStringList &entry);
// The line shown while a copy waits for the report that another copy holds.
QString reportWaitText(int waitedSeconds, int limitSeconds);
// The same line while the class folder itself does not answer (a file server that hangs).
QString folderWaitText(int waitedSeconds, int limitSeconds);
