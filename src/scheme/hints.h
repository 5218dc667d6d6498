// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scheme/diagram.h"
#include "toolkit/palette.h"

// What the balloon of the scheme tab says about each block and wire, and where
// its pointer goes. Pure data; no widgets.

#include <QColor>
#include <QPoint>
#include <QPolygon>
#include <QString>
#include <QStringList>

namespace hints
{

// $FFFFF8: balloon, its text background, pointer triangle and markers.
inline const QColor BalloonColor = colours::kBalloon;

struct BlockHint {
    QPoint target;          // tip of the pointer, diagram panel coordinates
    QStringList paragraphs; // one line each in the balloon; empty for an unknown code
    QPolygon marker;        // notched arrowhead over the register wires, or empty
};

BlockHint blockHint(diagram::Block block);
BlockHint wireHint(diagram::Wire wire);
// The hint of the area whose hint code this is (diagram::HintAreas); both feedback areas carry the
// same code. Nothing for any other text.
BlockHint blockHint(const QString &code);

// The pointer triangle from the balloon's inside to the target: once in the lab
// window's client coordinates, once in the diagram panel's (the same triangle,
// the panel's origin lying at (250, 22) of the window).
QPolygon facePointer(QPoint target);
QPolygon overlayPointer(QPoint target);

} // namespace hints
