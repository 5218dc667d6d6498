// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionbank.h"

#include "base/codepage.h"

namespace bank
{

namespace
{

// Advance of every Windows-1251 character in the question area's font (the
// window font, "MS Sans Serif" of 11 pixels, as the program maps it to
// Liberation Sans), in 1/64 pixel. Kept as a table so that the tool measures
// the same on every machine, fonts installed or not; the bank's tests compare
// it with the font the program really uses. Control characters are 0.
// clang-format off
constexpr int kAdvance64[256] = {
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
    195, 195, 249, 391, 391, 625, 469, 134, 234, 234, 273, 411, 195, 234, 195, 195,
    391, 391, 391, 391, 391, 391, 391, 391, 391, 391, 195, 195, 411, 411, 411, 391,
    714, 469, 469, 508, 508, 469, 430, 547, 508, 195, 352, 469, 391, 586, 508, 547,
    469, 547, 508, 469, 430, 508, 469, 664, 469, 469, 430, 195, 195, 195, 330, 391,
    234, 391, 391, 352, 391, 391, 195, 391, 391, 156, 156, 352, 156, 586, 391, 391,
    391, 391, 234, 352, 195, 391, 352, 508, 352, 352, 352, 235, 182, 235, 411,   0,
    608, 381, 156, 256, 234, 704, 391, 391, 391, 704, 744, 234, 711, 410, 601, 506,
    391, 156, 156, 234, 234, 246, 391, 704,   0, 704, 638, 234, 572, 308, 391, 388,
    195, 447, 352, 352, 391, 344, 182, 391, 469, 518, 506, 391, 411,   0, 518, 195,
    281, 386, 195, 156, 289, 405, 378, 234, 391, 755, 359, 391, 156, 469, 352, 195,
    469, 462, 469, 381, 476, 469, 650, 425, 506, 506, 410, 462, 586, 508, 547, 506,
    469, 508, 430, 447, 535, 469, 520, 469, 645, 660, 557, 623, 462, 506, 711, 508,
    391, 403, 374, 256, 410, 391, 470, 322, 393, 393, 308, 410, 484, 388, 391, 381,
    391, 352, 322, 352, 579, 352, 403, 366, 564, 579, 440, 506, 366, 359, 528, 381,
};
// clang-format on

} // namespace

int questionLineWidth(const QString &line)
{
    const QByteArray bytes = codepage::toWindows1251(line);
    qint64 sum = 0;
    for (const char c : bytes)
        sum += kAdvance64[quint8(c)];
    return int((sum + 63) / 64);
}

int questionAreaWidth()
{
    // The question display is 521 pixels wide and its frame and text margins
    // take 5 pixels a side. Three more a side keep a line clear of the caret
    // and of the rounding of the layout.
    return 521 - 2 * (5 + 3);
}

} // namespace bank
