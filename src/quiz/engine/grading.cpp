// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grading.h"

#include "questiontest.h"

#include <QDir>

// Grades a test against its correct answers and words the Russian messages about the result, the
// report and the waiting. gradeTest() fills a Grade, and gradeMessage() turns it into a sentence,
// with unitWord() choosing the noun form for the score. The message functions build their text
// from their arguments alone and keep no state.
Grade gradeTest(const QuestionTest &test)
{
    Grade grade;
    grade.asked = test.askedCount();
    for (int k = 1; k <= test.askedCount(); ++k) {
        const int answer = test.answers().answer(k);
        // The first unanswered question ends the grading: score then covers only the questions
        // before it, and allAnswered and passed keep their initial values.
        if (answer == 0)
            return grade;
        if (answer == test.correctAnswer(k))
            ++grade.score;
    }
    grade.allAnswered = true;
    // The pass mark is three fifths, compared in whole numbers so that nothing is rounded: of 5
    // questions 3 are enough (15 >= 15), of 7 it takes 5 (25 >= 21, while 4 give only 20).
    grade.passed = 5 * grade.score >= 3 * grade.asked;
    return grade;
}

namespace
{

// Russian numerals take "балл" after 1, 21, ..., "балла" after 2-4, 22-24, ..., and
// "баллов" otherwise, 11-14 included.
bool takesSingular(int n)
{
    // The second test keeps out 11 and 111, which also end in 1; 21 passes both.
    return n % 10 == 1 && n % 100 != 11;
}

bool takesPaucal(int n)
{
    // The last two digits rule out 12 to 14: 22 and 104 pass, 13 and 112 do not.
    return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14);
}

} // namespace

QString unitWord(int score)
{
    if (takesSingular(score))
        return QStringLiteral(" балл из ");
    if (takesPaucal(score))
        return QStringLiteral(" балла из ");
    // 0 meets neither test and lands here, as do 5 to 20.
    return QStringLiteral(" баллов из ");
}

QString gradeMessage(const Grade &grade)
{
    const QString opening = grade.passed ? QStringLiteral("Тест успешно пройден с отметкой ")
                                         : QStringLiteral("Тест не пройден! Отметка ");
    // "из 1 возможного", "из 21 возможного", but "из 5 возможных".
    const QString closing =
        takesSingular(grade.asked) ? QStringLiteral(" возможного!") : QStringLiteral(" возможных!");
    // The noun follows the score and the adjective the total; 3 of 5 reads "3 балла из 5
    // возможных!", with the inner spaces coming from unitWord().
    return opening + QString::number(grade.score) + unitWord(grade.score) + QString::number(grade.asked) +
           closing;
}

QString unansweredMessage()
{
    return QStringLiteral("Вы ответили не на все вопросы!");
}

QString promptText()
{
    return QStringLiteral("Пожалуйста, введите ваши данные и нажмите кнопку \"Ok\".");
}

QString thanksText()
{
    return QStringLiteral("Спасибо за сотрудничество.");
}

QString databaseMissingMessage()
{
    return QStringLiteral("Внимание! Отсутствует база данных, содержащая вопросы для теста. "
                          "Приложение будет выключено.");
}

QString reportClosingMessage()
{
    return QStringLiteral("Дополнительную информацию по результатам теста можно получить, выбрав в "
                          "основном меню \"РЕЗУЛЬТАТ ТЕСТИРОВАНИЯ\"");
}

QString resultNotWrittenMessage(const QString &file, const QString &reason)
{
    // The two-argument arg() fills both markers in one pass, so a "%2" inside the file name is
    // left as it stands.
    return QStringLiteral("Результат теста не записан в отчет \"%1\": %2.\n\r"
                          "Ответы и результат сохранены в памяти программы. Повторить запись?\n\r"
                          "При отказе результат будет сохранен в отдельном файле для преподавателя.")
        .arg(file, reason);
}

QString resultKeptAsideMessage(const QString &file)
{
    return QStringLiteral("Результат теста не попал в общий отчет и сохранен в отдельном файле:\n\r%1\n\r"
                          "Сообщите об этом преподавателю.")
        .arg(file);
}

QString leftResultsMessage(const QStringList &files, int labRecords)
{
    QStringList shown;
    for (const QString &file : files)
        shown << QDir::toNativeSeparators(file);
    // labRecords is compared with the number of files: for 3 files, 0 means test results only, 3
    // lab records only, and 1 or 2 a mixture.
    const QString what = labRecords == 0 ? QStringLiteral("результаты тестов")
                         : labRecords == int(files.size())
                             ? QStringLiteral("записи о сданных лабораторных работах")
                             : QStringLiteral("результаты тестов и записи о сданных "
                                              "лабораторных работах");
    return QStringLiteral("На этом компьютере остались %1, не попавшие в общий отчет:\n\r%2\n\r"
                          "Записать их в отчет сейчас?")
        .arg(what, shown.join(QStringLiteral("\n\r")));
}

QString resultNotKeptMessage(const QString &file, const QString &reason, const QStringList &entry)
{
    QStringList shown;
    // Blank lines and the rule of 68 '#' characters are dropped, since the reader has to copy the
    // rest out by hand.
    for (const QString &line : entry)
        if (!line.isEmpty() && line != QString(68, u'#'))
            shown << line;
    return QStringLiteral("Результат теста не удалось сохранить ни в общем отчете, ни в отдельном файле "
                          "\"%1\": %2.\n\rПерепишите его для преподавателя:\n\r%3")
        .arg(file, reason, shown.join(QStringLiteral("\n\r")));
}

QString reportWaitText(int waitedSeconds, int limitSeconds)
{
    // Each arg() fills the lowest marker still left, so the order of the calls decides which
    // number goes where.
    return QStringLiteral("Отчет занят другой копией программы; ожидание его освобождения: %1 с из %2.")
        .arg(waitedSeconds)
        .arg(limitSeconds);
}

QString folderWaitText(int waitedSeconds, int limitSeconds)
{
    return QStringLiteral("Папка класса не отвечает; ожидание ответа: %1 с из %2.")
        .arg(waitedSeconds)
        .arg(limitSeconds);
}

QString reportDeletedNotice()
{
    return QStringLiteral("Общий отчет по прохождению теста студентами удален!");
}
