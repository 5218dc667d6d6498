// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The sample entry: whatever the student types is either refused or becomes a level that the
// plot can place. A level within the accepted range normalises to a text that reads back to a
// number within half a hundredth (plus the half of the sixth digit
// that the first of the two roundings may add), and the normalised text is stable; its ordinate is finite and
// never more than a quarter segment beyond the frame.
#include "coder/plotrows.h"
#include "coder/sampleentry.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 4096)
        return 0;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    auto level = sampleentry::readLevel(text);
    if (!level)
        return 0;
    if (sampleentry::isFarOutOfRange(*level))
        level = sampleentry::randomLevel();
    const QString shown = sampleentry::normalisedText(*level);
    const auto stored = sampleentry::readLevel(shown);
    if (!stored || std::fabs(*stored - *level) > 0.0055 + 1e-9 ||
        sampleentry::normalisedText(*stored) != shown)
        std::abort();
    const double y = sampleentry::compressedOrdinate(*stored);
    if (!std::isfinite(y) || std::fabs(y) > 8.26)
        std::abort();
    const int row = plotrows::sampleRow(*stored);
    if (row < 50 - 6 || row > 370 + 6)
        std::abort();
    return 0;
}
