#include "grading.h"

#include "questiontest.h"

Grade gradeTest(const QuestionTest &test)
{
    Grade grade;
    grade.asked = test.AskedCount;
    for (int k = 1; k <= test.AskedCount; ++k) {
        const int answer = test.SlotAnswer[k];
        if (answer == 0)
            return grade;
        if (answer == test.correctAnswer(k))
            ++grade.score;
    }
    grade.allAnswered = true;
    grade.passed = 5 * grade.score >= 3 * grade.asked;
    return grade;
}

QString unitWord(int score)
{
    switch (score) {
    case 1:
        return QStringLiteral(" балл из ");
    case 5:
        return QStringLiteral(" баллов из ");
    default:
        return QStringLiteral(" балла из ");
    }
}

QString gradeMessage(const Grade &grade)
{
    const QString opening = grade.passed ? QStringLiteral("Тест успешно пройден с отметкой ")
                                         : QStringLiteral("Тест непройден! Отметка ");
    return opening + QString::number(grade.score) + unitWord(grade.score) + QString::number(grade.asked) +
           QStringLiteral(" возможных!");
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
    return QStringLiteral("Дополнительную информацию по результатам теста можно получить выбрав в "
                          "основном меню \"РЕЗУЛЬТАТ ТЕСТИРОВАНИЯ\"");
}

QString reportDeletedNotice()
{
    return QStringLiteral("Общий отчет по прохождению теста студентами удален!");
}
