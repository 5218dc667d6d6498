/*
 * Unpacks and packs the 12-byte index entries and decides whether a database can be used for a
 * test. parseIndex only splits the bytes into records and judges nothing; checkDatabase then looks
 * at its result together with the test length and returns the first problem found, which
 * refusalMessage words for the user. Logic reads back the 3-bit fields that packHeader and
 * packCounts write.
 */
#include "questiondb.h"

#include <QtEndian>

#include <limits>

namespace questiondb
{

int baseCountForRecords(qint64 records)
{
    // Adding 1 before the division rounds to the nearest: 4 records give 5 / 3 = 1 entry, 5
    // records give 6 / 3 = 2.
    const qint64 count = (records + 1) / kEntryRecords;
    return count > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(count);
}

Index parseIndex(const QByteArray &bytes)
{
    Index index;
    index.records = bytes.size() / kRecordBytes;
    const int count = baseCountForRecords(index.records);
    const auto record = [&bytes](qint64 r) {
        return qFromLittleEndian<qint32>(bytes.constData() + r * kRecordBytes);
    };
    index.entries.reserve(count);
    for (int q = 0; q < count; ++q) {
        const qint64 first = qint64(q) * kEntryRecords;
        IndexEntry entry;
        entry.firstLine = record(first);
        entry.header = record(first + 1);
        // The count rounds up only when two records are spare, so the first two reads stay inside
        // the data, but the third record may not exist. With 5 records, entry 1 starts at record 3
        // and record 5 is past the end, so its counts stay 0.
        entry.hasCounts = first + 2 < index.records;
        if (entry.hasCounts)
            entry.counts = record(first + 2);
        index.entries.append(entry);
    }
    return index;
}

quint8 packHeader(int textLines, int answerCount)
{
    // 3 text lines and 4 answers give 3 + 128 = 131. The masks drop higher bits, so 8 would be
    // stored as 0: check the limits before packing.
    return quint8((textLines & 7) | ((answerCount & 7) << 5));
}

quint16 packCounts(const QList<int> &answerLines)
{
    quint16 counts = 0;
    // Line counts 1, 2, 3 give 1 + 16 + 192 = 209. Five fields fill 15 of the 16 bits, and answers
    // after the fifth are ignored.
    for (int j = 0; j < answerLines.size() && j < kMaxAnswerCount; ++j)
        counts |= quint16((answerLines.at(j) & 7) << (3 * j));
    return counts;
}

QByteArray encodeEntry(qint32 firstLine, quint8 header, quint16 counts)
{
    // Zero filling leaves the unused bytes 5..7 and 10..11 at 0.
    QByteArray entry(kEntryBytes, '\0');
    qToLittleEndian<qint32>(firstLine, entry.data());
    entry[4] = char(header);
    qToLittleEndian<quint16>(counts, entry.data() + 8);
    return entry;
}

std::optional<Problem> checkDatabase(int askedCount, const Index &index)
{
    const QString lengthFile = QString::fromLatin1(kLengthFileName);
    const QString indexFile = QString::fromLatin1(kIndexFileName);
    const qsizetype total = index.entries.size();

    if (askedCount < 1 || askedCount > kMaxAskedCount) {
        return Problem{lengthFile, QStringLiteral("задано вопросов в тесте: %1, допустимо от 1 до %2.")
                                       .arg(askedCount)
                                       .arg(kMaxAskedCount)};
    }
    if (total > kMaxQuestionCount) {
        return Problem{
            indexFile,
            QStringLiteral("вопросов в базе: %1, допустимо не более %2.").arg(total).arg(kMaxQuestionCount)};
    }
    // Comes before the comparison with askedCount, so that an empty base gets its own message
    // instead of one about the test length.
    if (total == 0)
        return Problem{indexFile, QStringLiteral("в базе нет ни одного вопроса.")};
    if (askedCount > total) {
        return Problem{lengthFile, QStringLiteral("задано вопросов в тесте: %1, а в базе \"%2\" их всего %3.")
                                       .arg(askedCount)
                                       .arg(indexFile)
                                       .arg(total)};
    }
    for (qsizetype q = 0; q < total; ++q) {
        const IndexEntry &entry = index.entries.at(q);
        // Only the lowest header byte counts. Three bits can hold 0 to 7, so 0, 6 and 7 have to be
        // refused here.
        const int answers = Logic(quint8(entry.header), 0, 1);
        if (answers < 1 || answers > kMaxAnswerCount) {
            return Problem{indexFile, QStringLiteral("у вопроса №%1 ответов: %2, допустимо от 1 до %3.")
                                          .arg(q + 1)
                                          .arg(answers)
                                          .arg(kMaxAnswerCount)};
        }
        if (entry.firstLine < 0) {
            return Problem{indexFile, QStringLiteral("у вопроса №%1 номер первой строки %2 меньше нуля.")
                                          .arg(q + 1)
                                          .arg(entry.firstLine)};
        }
    }
    return std::nullopt;
}

QString refusalMessage(const Problem &problem)
{
    return QStringLiteral("База данных вопросов для теста неисправна, тест не может быть начат.\n\r"
                          "Файл \"%1\": %2")
        .arg(problem.fileName, problem.text);
}

} // namespace questiondb

quint8 Logic(quint8 header, quint16 counts, int selector)
{
    switch (selector) {
    case 1:
        return quint8((header >> 5) & 7);
    case 2:
        return quint8(header & 7);
    default:
        if (selector < 3 || selector > 7)
            return 0;
        // With counts 209, selector 4 shifts by 3 to 26 and keeps 2, the lines of answer 2.
        return quint8((counts >> (3 * (selector - 3))) & 7);
    }
}
