// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The question-source compiler: any text parses to a bank or to syntax errors; a bank without
// errors encodes to a database, and its source written back parses to the same database bytes.
#include "quiz/engine/questionbank.h"
#include "quiz/engine/questiondbwriter.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 1 << 16)
        return 0;
    const QByteArray source(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const bank::ParseResult parsed = bank::parseQuestionSource(source);
    if (!parsed.problems.isEmpty())
        return 0;
    for (const bank::Problem &problem : bank::validateBank(parsed.bank))
        if (problem.severity == bank::Problem::Severity::Error)
            return 0;
    const bank::DatabaseBytes first = bank::encodeDatabase(parsed.bank);
    const QString written = bank::formatQuestionSource(parsed.bank, QString());
    const bank::ParseResult again = bank::parseQuestionSource(written.toUtf8());
    if (!again.problems.isEmpty())
        std::abort();
    const bank::DatabaseBytes second = bank::encodeDatabase(again.bank);
    if (first.index != second.index || first.texts != second.texts || first.length != second.length)
        std::abort();
    return 0;
}
