// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questiondbwriter.h"

#include "quiz/engine/cp1251text.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <memory>
#include <vector>

namespace bank
{

DatabaseBytes encodeDatabase(const QuestionBank &bank)
{
    DatabaseBytes db;
    QStringList texts;
    for (const BankQuestion &q : bank.questions) {
        QList<int> answerLines;
        for (const BankItem &a : q.answers)
            answerLines << int(a.lines.size());
        db.index += questiondb::encodeEntry(
            qint32(texts.size()), questiondb::packHeader(int(q.text.lines.size()), int(q.answers.size())),
            questiondb::packCounts(answerLines));
        texts += q.text.lines;
        for (const BankItem &a : q.answers)
            texts += a.lines;
    }
    db.texts = cp1251::joinLines(texts);
    if (bank.askedCount)
        db.length = QByteArray(1, char(quint8(*bank.askedCount)));
    return db;
}

namespace
{

// Other spellings of `name` in `dir`, e.g. "fat.ikm" beside "Fat.IKM".
QStringList otherCases(const QDir &dir, const QString &name)
{
    QStringList found;
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (entry.compare(name, Qt::CaseInsensitive) == 0 && entry != name)
            found << entry;
    return found;
}

QString describe(const QFileDevice &f)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(f.fileName()), f.errorString());
}

} // namespace

QString writeDatabase(const DatabaseBytes &db, const QString &dirPath)
{
    QDir dir(dirPath);
    if (!dir.exists() && !QDir().mkpath(dirPath))
        return QStringLiteral("%1: cannot create the directory").arg(QDir::toNativeSeparators(dirPath));

    struct Pending {
        QString name;
        const QByteArray *bytes;
    };
    QList<Pending> files{{kIndexFileName, &db.index}, {kTextFileName, &db.texts}};
    if (db.length)
        files.append({kLengthFileName, &*db.length});

    // QSaveFile commits by renaming, one file at a time; write all three first
    // into temporary files so that a failure on any of them changes nothing.
    std::vector<std::unique_ptr<QSaveFile>> saves;
    for (const Pending &p : files) {
        auto save = std::make_unique<QSaveFile>(dir.filePath(p.name));
        if (!save->open(QIODevice::WriteOnly))
            return describe(*save);
        if (save->write(*p.bytes) != p.bytes->size())
            return describe(*save);
        saves.push_back(std::move(save));
    }
    for (auto &save : saves)
        if (!save->commit())
            return describe(*save);

    QStringList stale;
    for (const Pending &p : files)
        stale << otherCases(dir, p.name);
    if (!db.length) {
        // Without a stored length the program asks its default number of
        // questions; a length file left from an earlier build would override it.
        stale << otherCases(dir, kLengthFileName);
        if (dir.exists(kLengthFileName))
            stale << kLengthFileName;
    }
    for (const QString &name : stale) {
        QFile f(dir.filePath(name));
        if (!f.remove())
            return describe(f);
    }
    return QString();
}

} // namespace bank
