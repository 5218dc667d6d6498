// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/codermodel.h"

#include <QString>

#include <cstddef>

// A finished register as the walkthrough leaves it, with the expander read and the segment derived.
inline CoderModel finishedRegister(const QString &code)
{
    CoderModel model;
    for (int i = 0; i < 8; ++i)
        model.RegisterBits[static_cast<std::size_t>(i)] = code[i] == QLatin1Char('1') ? 1 : 0;
    model.ReadH();
    model.deriveSegment();
    return model;
}
