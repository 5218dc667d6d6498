// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// The program's named colours, one home for all of them: the 16-colour palette that the windows,
// the lab's canvases and the theory figures paint with, so a "red" is the same red everywhere.
namespace colours
{

inline const QColor kBlack{0, 0, 0};
inline const QColor kWhite{255, 255, 255};
inline const QColor kRed{255, 0, 0};
inline const QColor kMaroon{128, 0, 0}; // the how-to window's cross of arrows
inline const QColor kBlue{0, 0, 255};
inline const QColor kTeal{0, 128, 128};
inline const QColor kYellow{255, 255, 0};
inline const QColor kSilver{192, 192, 192}; // the title page's frame, left out when it is shown
// The hint balloons of the lab work and the scheme: a faint cyan white.
inline const QColor kBalloon{248, 255, 255};
// The report window's marks of a checked field: a pale green for right, a pale red for wrong.
inline const QColor kRightField{214, 245, 214};
inline const QColor kWrongField{255, 214, 214};

} // namespace colours
