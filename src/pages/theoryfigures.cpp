// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The theory window's pictures by number, and the levels of figures 1 and 2. Each figure is
// drawn in a file of its own: formulafigures, codercharacteristic, decodercharacteristic,
// searchtree, referencetable, examplefigures and blockdiagram.

#include "pages/theoryfigures.h"

#include "coder/quantisation.h"

#include <algorithm>

namespace theoryfigures
{

QImage picture(int n, qreal ratio)
{
    switch (n) {
    case 1:
        return noisePowerFormula(ratio);
    case 2:
        return compressionLawFormula(ratio);
    case 3:
        return stepLawFormula(ratio);
    case 4:
        return coderCharacteristic(ratio);
    case 5:
        return decoderCharacteristic(ratio);
    case 6:
        return segmentSearchTree(ratio);
    case 7:
        return additionalReferenceFormula(ratio);
    case 8:
        return referenceTable(ratio);
    case 9:
        return exampleAdditionalReference(ratio);
    case 10:
        return exampleReferenceSum(ratio);
    case 11:
        return coderBlockDiagram(ratio);
    default:
        return {};
    }
}

int levelBoundary(int n)
{
    return quantisation::CodeBook::instance().threshold(std::min(n, 128));
}

double decodedLevel(int n)
{
    return quantisation::CodeBook::instance().word(1, n).decoded;
}

} // namespace theoryfigures
