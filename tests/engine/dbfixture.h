// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quiz/engine/questiondb.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Writes question databases into a temporary directory, byte by byte as the reader expects them.
struct DbQuestion {
    QStringList text;
    QList<QStringList> answers; // answer 1 is the correct one
};

class DbFixture
{
public:
    DbFixture() { QDir().mkpath(m_dir.path()); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(filePath(name));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }

    // Writes the index and the text file for the questions, the runs laid out in reverse order
    // after `leading` filler lines, so that only the index ties a run to its question.
    void writeQuestions(const QList<DbQuestion> &questions, int leading = 3,
                        const QString &indexName = QStringLiteral("Fat.IKM"),
                        const QString &textName = QStringLiteral("VT1.IKM")) const
    {
        QStringList lines;
        for (int i = 0; i < leading; ++i)
            lines << QStringLiteral("filler %1").arg(i);
        QList<qint32> firstLines(questions.size());
        for (qsizetype q = questions.size() - 1; q >= 0; --q) {
            firstLines[q] = qint32(lines.size());
            lines << questions[q].text;
            for (const QStringList &answer : questions[q].answers)
                lines << answer;
        }
        QByteArray index;
        for (qsizetype q = 0; q < questions.size(); ++q) {
            const DbQuestion &question = questions.at(q);
            QList<int> counts;
            for (const QStringList &answer : question.answers)
                counts << int(answer.size());
            index += questiondb::encodeEntry(
                firstLines[q],
                questiondb::packHeader(int(question.text.size()), int(question.answers.size())),
                questiondb::packCounts(counts));
        }
        writeFile(indexName, index);
        QByteArray text;
        for (const QString &line : lines) {
            text += encode(line);
            text += "\r\n";
        }
        writeFile(textName, text);
    }

    void writeLength(int asked) const
    {
        writeFile(QStringLiteral("N_Vopr.IKM"), QByteArray(1, char(asked)) + QByteArray("junk"));
    }

    QByteArray readFile(const QString &name) const
    {
        QFile file(filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QByteArray encode(const QString &text);

    // n one-line questions "Вопрос q" with `answers` one-line answers "q.j".
    static QList<DbQuestion> simpleQuestions(int n, int answers = 3);

private:
    QTemporaryDir m_dir;
};
