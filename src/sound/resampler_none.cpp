// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/resampler.h"

#include "sound/coders.h"

namespace resampler
{

// Stands in for a rate converter: a signal already at 8 kHz is copied through, and any other rate,
// even with an empty signal, gets a problem text and no samples.
bool available()
{
    return false;
}

Result to8kHz(const std::vector<double> &signal, int rate)
{
    Result r;
    if (rate == sound::kRate)
        r.samples = signal;
    else
        r.problem = QStringLiteral("в файле звук с частотой %1 Гц, а эта сборка программы читает только "
                                   "файлы с частотой 8000 Гц: приведите его к 8 кГц другой программой")
                        .arg(rate);
    return r;
}

} // namespace resampler
