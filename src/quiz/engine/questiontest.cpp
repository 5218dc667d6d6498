#include "questiontest.h"
#include "base/filelookup.h"

#include "cp1251text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

using namespace questiondb;

namespace
{

QString lineAt(const QStringList &lines, qint64 index)
{
    return index >= 0 && index < lines.size() ? lines.at(qsizetype(index)) : QString();
}

const QString kReadPastEnd = QStringLiteral("чтение за концом файла");

} // namespace

quint32 clockSeed()
{
    return quint32(QDateTime::currentMSecsSinceEpoch() ^ (QDateTime::currentMSecsSinceEpoch() >> 32));
}

QuestionTest::ReadOutcome QuestionTest::VTRead(const QString &workDir, quint32 seed)
{
    ReadOutcome outcome;
    m_assembled = false;
    const auto fail = [&outcome](const QString &file, const QString &reason) {
        outcome.status = ReadOutcome::Status::FileError;
        outcome.fileName = file;
        outcome.reason = reason;
        return outcome;
    };

    const QString indexPath = findFileNoCase(workDir, QString::fromLatin1(kIndexFileName));
    const QString textPath = findFileNoCase(workDir, QString::fromLatin1(kTextFileName));
    if (indexPath.isEmpty() || textPath.isEmpty()) {
        outcome.status = ReadOutcome::Status::DatabaseMissing;
        return outcome;
    }

    const QString lengthPath = findFileNoCase(workDir, QString::fromLatin1(kLengthFileName));
    if (lengthPath.isEmpty()) {
        AskedCount = kDefaultAskedCount;
    } else {
        QFile lengthFile(lengthPath);
        if (!lengthFile.open(QIODevice::ReadOnly))
            return fail(lengthPath, lengthFile.errorString());
        char first = 0;
        const qint64 got = lengthFile.read(&first, 1);
        if (got < 0)
            return fail(lengthPath, lengthFile.errorString());
        if (got == 0)
            return fail(lengthPath, kReadPastEnd);
        AskedCount = quint8(first);
    }
    outcome.askedCountRead = true;

    QFile indexFile(indexPath);
    if (!indexFile.open(QIODevice::ReadOnly))
        return fail(indexPath, indexFile.errorString());
    const qint64 records = indexFile.size() / kRecordBytes;
    BaseCount = baseCountForRecords(records);
    // An index too big for the test is refused before it is read.
    Index index;
    if (BaseCount <= kMaxQuestionCount) {
        const QByteArray bytes = indexFile.read(records * kRecordBytes);
        if (bytes.size() != records * kRecordBytes)
            return fail(indexPath, bytes.isEmpty() && records > 0 ? indexFile.errorString() : kReadPastEnd);
        index = parseIndex(bytes);
    } else {
        index.records = records;
        index.entries.resize(BaseCount);
    }
    indexFile.close();
    if (const auto problem = checkDatabase(AskedCount, index)) {
        outcome.status = ReadOutcome::Status::Refused;
        outcome.problem = *problem;
        return outcome;
    }

    QRandomGenerator random(seed);
    const auto draw = [&random](int m) { return int(random.bounded(quint32(m))); };

    // Draw without repetition: the pool shrinks by moving its last number into the hole.
    std::vector<int> pool(size_t(BaseCount) + 1);
    for (int p = 1; p <= BaseCount; ++p)
        pool[size_t(p)] = p;
    for (int k = 1; k <= AskedCount; ++k) {
        const int r = BaseCount - k + 1;
        const int i = draw(r) + 1;
        SlotQuestion[k] = pool[size_t(i)];
        pool[size_t(i)] = pool[size_t(r)];
        SlotAnswer[k] = 0;
    }

    outcome.assemblyBegun = true;
    MemoX.clear();
    QFile textFile(textPath);
    if (!textFile.open(QIODevice::ReadOnly))
        return fail(textPath, textFile.errorString());
    const QByteArray text = textFile.readAll();
    if (textFile.error() != QFileDevice::NoError)
        return fail(textPath, textFile.errorString());
    MemoV = cp1251::splitLines(text);

    for (int k = 1; k <= AskedCount; ++k) {
        const IndexEntry &entry = index.entries.at(SlotQuestion[k] - 1);
        SlotFirstLine[k] = entry.firstLine;
        SlotHeader[k] = entry.header;
        if (!entry.hasCounts)
            return fail(indexPath, kReadPastEnd);
        SlotLines[k] = entry.counts;

        const quint8 header = quint8(SlotHeader[k]);
        const quint16 counts = quint16(SlotLines[k]);
        // 64 bits: a first line near the top of the 32-bit range must not wrap.
        qint64 line = SlotFirstLine[k];
        const qsizetype slotStart = MemoX.size();

        const int textLines = Logic(header, counts, 2);
        for (int i = 0; i < textLines; ++i)
            MemoX.append(lineAt(MemoV, line++));

        const int n = Logic(header, counts, 1);
        const int c = draw(n) + 1;
        std::array<QStringList, kMaxAnswerCount + 1> blocks;
        int total = textLines;
        for (int j = 1; j <= n; ++j) {
            const int shown = j == 1 ? c : (j <= c ? j - 1 : j);
            const int lines = Logic(header, counts, j + 2);
            total += lines;
            for (int i = 0; i < lines; ++i) {
                const QString prefix =
                    i == 0 ? QString::number(shown) + QStringLiteral(") ") : QStringLiteral("   ");
                blocks[size_t(shown)].append(prefix + lineAt(MemoV, line++));
            }
        }
        for (int shown = 1; shown <= n; ++shown)
            MemoX.append(blocks[size_t(shown)]);

        SlotHeader[k] = (SlotHeader[k] & 0xE0) | c;
        SlotLines[k] = total;
        SlotFirstLine[k] = qint32(slotStart);
        MemoX.append(QString());
    }
    m_assembled = true;
    return outcome;
}

bool QuestionTest::isValidSlot(int k) const
{
    return m_assembled && k >= 1 && k <= AskedCount;
}

int QuestionTest::answerCount(int k) const
{
    return isValidSlot(k) ? Logic(quint8(SlotHeader[k]), quint16(SlotLines[k]), 1) : 0;
}

int QuestionTest::correctAnswer(int k) const
{
    return isValidSlot(k) ? Logic(quint8(SlotHeader[k]), quint16(SlotLines[k]), 2) : 0;
}

QStringList QuestionTest::questionLines(int k) const
{
    if (!isValidSlot(k))
        return {};
    return MemoX.mid(SlotFirstLine[k], SlotLines[k]);
}
