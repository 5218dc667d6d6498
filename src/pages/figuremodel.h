// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the theory figures ask the coder's expander: the reference signals it forms for a code.
// Segment boundaries, steps and weights come from coder/codermodel.h, the levels of figures 1 and 2
// from the code book.
namespace figuremodel
{

// Magnitude in у.е. of the reference signal that the expander forms for a positive code of the
// given segment (0 .. 7) and quantisation level (0 .. 15).
int referenceMagnitude(int segment, int level);

} // namespace figuremodel
