// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/figuremodel.h"

#include "coder/codermodel.h"

#include <cmath>
#include <cstdint>

namespace figuremodel
{

// Lets a fresh CoderModel form the reference: P1 to P8 are filled, highest bit first, before ReadH
// uses them. Segment 5 (binary 101) sets P2=1, P3=0, P4=1.
int referenceMagnitude(int segment, int level)
{
    CoderModel m;
    m.P(1) = 1;
    for (int i = 0; i < 3; ++i)
        m.P(2 + i) = static_cast<std::uint8_t>((segment >> (2 - i)) & 1);
    for (int i = 0; i < 4; ++i)
        m.P(5 + i) = static_cast<std::uint8_t>((level >> (3 - i)) & 1);
    m.ReadH();
    return std::abs(m.ReferenceSignal);
}

} // namespace figuremodel
