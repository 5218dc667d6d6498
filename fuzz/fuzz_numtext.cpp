// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Number texts: any text either reads as a finite number or is refused, and every number written
// in general or fixed format reads back as itself within the format's rounding.
#include "coder/numtext.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto value = numtext::read(text);
    if (!value)
        return 0;
    if (!std::isfinite(*value))
        std::abort();
    // Rounding up near the largest double leaves the doubles ("2E308"); such a text is rightly no
    // number, so the round trip is checked below that.
    if (std::fabs(*value) > 1e307)
        return 0;
    for (int precision : {1, 6, 15}) {
        const auto back = numtext::read(numtext::general(*value, precision));
        if (!back)
            std::abort();
        const double tolerance = std::fabs(*value) * std::pow(10.0, 1 - precision) + 1e-300;
        if (std::fabs(*back - *value) > tolerance)
            std::abort();
    }
    if (std::fabs(*value) < 1e12) {
        const auto fixedBack = numtext::read(numtext::fixed(*value, 15, 2));
        if (!fixedBack || std::fabs(*fixedBack - *value) > 0.005 + std::fabs(*value) * 1e-14)
            std::abort();
    }
    return 0;
}
