// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The question database reader and the test assembly. One input holds the three files: two
// little-endian 16-bit lengths (index file, length file; 0xFFFF leaves that file out), the index
// bytes, the length bytes, and the rest is the text file. Every draw must end in a refusal, a file
// error or a complete assembly whose slots stay inside the text that was read.
#include "base/ioerror.h"
#include "quiz/engine/questiontest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace
{

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 4 || size > 1 << 16)
        return 0;
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    const auto length16 = [&](std::size_t at) {
        return std::size_t(data[at]) | (std::size_t(data[at + 1]) << 8);
    };
    std::size_t indexSize = length16(0), lengthSize = length16(2);
    const bool hasIndex = indexSize != 0xFFFF, hasLength = lengthSize != 0xFFFF;
    if (!hasIndex)
        indexSize = 0;
    if (!hasLength)
        lengthSize = 0;
    std::size_t at = 4;
    if (indexSize + lengthSize > size - at)
        return 0;
    const auto bytes = [&](std::size_t n) {
        QByteArray chunk(reinterpret_cast<const char *>(data + at), static_cast<qsizetype>(n));
        at += n;
        return chunk;
    };
    const QByteArray index = bytes(indexSize), length = bytes(lengthSize), texts = bytes(size - at);

    QDir folder(dir.path());
    for (const QString &name : folder.entryList(QDir::Files))
        folder.remove(name);
    if (hasIndex)
        writeFile(folder.filePath(QStringLiteral("Fat.IKM")), index);
    if (hasLength)
        writeFile(folder.filePath(QStringLiteral("N_Vopr.IKM")), length);
    writeFile(folder.filePath(QStringLiteral("VT1.IKM")), texts);

    QuestionTest test;
    try {
        if (test.read(dir.path(), 12345u).status != QuestionTest::ReadOutcome::Status::Ready)
            return 0;
    } catch (const IoError &) {
        if (test.isAssembled())
            std::abort();
        return 0;
    }
    if (test.askedCount() < 1 || test.askedCount() > 24)
        std::abort();
    for (int k = 1; k <= test.askedCount(); ++k) {
        if (!test.isValidSlot(k))
            std::abort();
        const int n = test.answerCount(k);
        if (n < 1 || n > 5 || test.correctAnswer(k) < 1 || test.correctAnswer(k) > n)
            std::abort();
        test.questionLines(k);
    }
    return 0;
}
