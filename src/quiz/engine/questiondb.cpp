// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questiondb.h"

#include <QtEndian>

#include <limits>

namespace questiondb
{

// Adding one before the whole division does the rounding: 3 and 4 records give 1, 5 give 2. A
// count beyond int is cut to its maximum.
int baseCountForRecords(qint64 records)
{
    const qint64 count = (records + 1) / kEntryRecords;
    return count > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(count);
}

Index parseIndex(const QByteArray &bytes)
{
    Index index;
    index.records = bytes.size() / kRecordBytes;
    const int count = baseCountForRecords(index.records);
    // Does no bounds check, so r must be below index.records.
    const auto record = [&bytes](qint64 r) {
        return qFromLittleEndian<qint32>(bytes.constData() + r * kRecordBytes);
    };
    index.entries.reserve(count);
    for (int q = 0; q < count; ++q) {
        const qint64 first = qint64(q) * kEntryRecords;
        IndexEntry entry;
        // These two reads stay inside the data: with (records + 1) / 3 entries even the last has
        // its first two records. With 20 bytes, 5 records, entry 1 starts at record 3 and lacks
        // record 5, so its counts stay 0.
        entry.firstLine = record(first);
        entry.header = record(first + 1);
        entry.hasCounts = first + 2 < index.records;
        if (entry.hasCounts)
            entry.counts = record(first + 2);
        index.entries.append(entry);
    }
    return index;
}

// Two lines of text and three answers give 2 | 3 << 5 = 98. Values above 7 lose their high bits, 8
// becoming 0, so callers check the limits first.
quint8 packHeader(int textLines, int answerCount)
{
    return quint8((textLines & 7) | ((answerCount & 7) << 5));
}

// Answer j takes three bits from bit 3 * j: {1, 2} gives 1 | 2 << 3 = 17. Answers after the fifth
// are ignored.
quint16 packCounts(const QList<int> &answerLines)
{
    quint16 counts = 0;
    for (int j = 0; j < answerLines.size() && j < kMaxAnswerCount; ++j)
        counts |= quint16((answerLines.at(j) & 7) << (3 * j));
    return counts;
}

// The entry starts as zeros, so the unused bytes 5..7 and 10..11 are written as 0.
QByteArray encodeEntry(qint32 firstLine, quint8 header, quint16 counts)
{
    QByteArray entry(kEntryBytes, '\0');
    qToLittleEndian<qint32>(firstLine, entry.data());
    entry[4] = char(header);
    qToLittleEndian<quint16>(counts, entry.data() + 8);
    return entry;
}

QString refusalMessage(const Problem &problem)
{
    return QStringLiteral("База данных вопросов для теста неисправна, тест не может быть начат.\n\r"
                          "Файл \"%1\": %2")
        .arg(problem.fileName, problem.text);
}

} // namespace questiondb
