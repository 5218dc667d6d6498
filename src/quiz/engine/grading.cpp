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

QString resultNotWrittenMessage(const QString &file, const QString &reason)
{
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

QString resultNotKeptMessage(const QString &file, const QString &reason, const QStringList &entry)
{
    QStringList shown;
    for (const QString &line : entry)
        if (!line.isEmpty() && line != QString(68, u'#'))
            shown << line;
    return QStringLiteral("Результат теста не удалось сохранить ни в общем отчете, ни в отдельном файле "
                          "\"%1\": %2.\n\rПерепишите его для преподавателя:\n\r%3")
        .arg(file, reason, shown.join(QStringLiteral("\n\r")));
}

QString reportWaitText(int waitedSeconds, int limitSeconds)
{
    return QStringLiteral("Отчет занят другой копией программы; ожидание его освобождения: %1 с из %2.")
        .arg(waitedSeconds)
        .arg(limitSeconds);
}

QString reportDeletedNotice()
{
    return QStringLiteral("Общий отчет по прохождению теста студентами удален!");
}
