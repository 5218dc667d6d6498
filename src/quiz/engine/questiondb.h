// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/datalocations.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// The question database is three files in one directory:
//  - the index, one 12-byte entry per question, no header, little-endian:
//      bytes 0..3  first line of the question in the text file (signed, 0 = first line)
//      byte  4     bits 0..2 lines of question text, bits 5..7 number of answers; 5..7 unused
//      bytes 8..9  3-bit line counts of answers 1..5 (bits 0..2 answer 1, 3..5 answer 2, ...)
//      10..11      unused
//    The index is read as 4-byte records, three to an entry.
//  - the texts, Windows-1251 lines: a question's run is its text lines, then the lines of
//    answer 1 (the correct one), answer 2, ... each as many as its count says;
//  - the test length, whose first byte is the number of questions asked in one test.
namespace questiondb
{

inline constexpr auto &kIndexFileName = datalocations::kBankIndexFileName;
inline constexpr char kTextFileName[] = "VT1.IKM";
inline constexpr char kLengthFileName[] = "N_Vopr.IKM";

inline constexpr int kRecordBytes = 4;
inline constexpr int kEntryRecords = 3;
inline constexpr int kEntryBytes = kRecordBytes * kEntryRecords;

// Capacities of the test's plain tables: 24 slots, question numbers held in a byte, five
// answer buttons, 3-bit line counts.
inline constexpr int kMaxAskedCount = 24;
inline constexpr int kMaxQuestionCount = 255;
inline constexpr int kMaxAnswerCount = 5;
inline constexpr int kMaxFieldLines = 7;
inline constexpr int kDefaultAskedCount = 5;

// One index entry as its three records stand in the file.
struct IndexEntry {
    qint32 firstLine = 0;
    qint32 header = 0;
    qint32 counts = 0;
    // The last entry of an index whose size leaves two spare records has no counts record.
    bool hasCounts = true;

    // What the header's low byte and the counts' low 16 bits pack, three bits each, as
    // packHeader() and packCounts() write them:
    int answerCount() const { return (quint8(header) >> 5) & 7; } // header bits 5..7
    int textLineCount() const { return quint8(header) & 7; }      // header bits 0..2
    // The lines of answer 1..5 as stored (the correct one first): counts bits 3 (answer - 1) to
    // 3 (answer - 1) + 2; 0 for any other answer.
    int answerLineCount(int answer) const
    {
        return answer >= 1 && answer <= kMaxAnswerCount ? (quint16(counts) >> (3 * (answer - 1))) & 7 : 0;
    }
};

// The index as the test sees it: the number of whole records R, and round(R / 3) entries.
struct Index {
    qint64 records = 0;
    QList<IndexEntry> entries;
};

// round(R / 3): a spare record is dropped, two spare records make one more (incomplete) question.
int baseCountForRecords(qint64 records);

// Parses index bytes; trailing bytes that do not fill a record are ignored.
Index parseIndex(const QByteArray &bytes);

// Packing, for tools that write a database.
quint8 packHeader(int textLines, int answerCount);
quint16 packCounts(const QList<int> &answerLines);
QByteArray encodeEntry(qint32 firstLine, quint8 header, quint16 counts);

// A reason why a database cannot be used for a test, naming the file at fault.
struct Problem {
    QString fileName;
    QString text;
};

// The information message that refuses a database.
QString refusalMessage(const Problem &problem);

} // namespace questiondb
