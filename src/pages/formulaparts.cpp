// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/formulaparts.h"

namespace formulaparts
{

using namespace mathlayout;

// The index is shrunk here, since sub() only lowers it.
BoxPtr subscripted(const QString &base, const QString &index, const Style &s)
{
    return sub(var(base, s), upright(index, s.smaller()), s);
}

BoxPtr uRef(const QString &index, const Style &s)
{
    return subscripted(QStringLiteral("U"), index, s);
}

// The exponent is upright, unlike the italic n in stepLaw.
BoxPtr powerOfTwo(int exponent, const Style &s)
{
    return sup(upright(QStringLiteral("2"), s), upright(QString::number(exponent), s.smaller()), s);
}

// The left edge is rounded to a whole pixel. A box wider than w gets a negative x and overhangs
// both sides about equally.
void drawCentred(QPainter &p, const BoxPtr &box, int w, qreal baselineY)
{
    draw(p, box, std::round((w - box->width) / 2), baselineY);
}

} // namespace formulaparts
