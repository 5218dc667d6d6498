// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The worked example of the theory page, coded by the model: Image9 and Image10.

#include "coder/codermodel.h"
#include "coder/codingrun.h"
#include "narration/sentences.h"
#include "pages/figuremodel.h"
#include "pages/figurepaint.h"
#include "pages/formulaparts.h"
#include "pages/mathlayout.h"
#include "pages/theoryfigures.h"

#include <algorithm>

namespace theoryfigures
{

using namespace mathlayout;
using namespace formulaparts;

// Codes the sample kExampleSample with the model and renders two formulas from the outcome. Both
// image functions take their numbers from workedExample, so the formulas agree with each other and
// follow the model if the sample changes. Each hands formulaImage a callback that builds a row of
// boxes in the style it is given. The callbacks hold the example by reference, so they must run
// before the image function returns.
WorkedExample workedExample()
{
    WorkedExample ex;
    const coder::CodedSample coded = coder::codeSample(kExampleSample);
    std::copy(coded.bits.begin(), coded.bits.end(), ex.code.begin());
    const int segment = coded.segment;
    const int level = narration::levelInSegment(coded.bits);
    ex.mainReference = coder::mainReference(segment);
    ex.step = coder::quantStep(segment);
    // The total comes from the expander and the additional part is what remains after the main
    // reference. That way main plus additional equals the total exactly, as exampleReferenceSum
    // prints it.
    ex.reference = figuremodel::referenceMagnitude(segment, level);
    ex.additional = ex.reference - ex.mainReference;
    return ex;
}

QImage exampleAdditionalReference(qreal ratio)
{
    const WorkedExample ex = workedExample();
    return formulaImage(
        285, 30, 16,
        [&](const Style &s) {
            // The row reads: step · (P5·2^3 + P6·2^2 + P7·2^1 + P8·2^0) = additional reference.
            std::vector<BoxPtr> items{uRef(QStringLiteral("д.э."), s), op(QStringLiteral("="), s),
                                      upright(QString::number(ex.step), s), op(figurepaint::dot(), s, 0.08),
                                      upright(QStringLiteral("("), s)};
            for (int i = 0; i < 4; ++i) {
                // A plus goes between terms only, so the first one gets none.
                if (i > 0)
                    items.push_back(op(QStringLiteral("+"), s, 0.16));
                // The code starts with P1 at index 0, so i = 0 takes P5 with power 3 and i = 3
                // takes P8 with power 0.
                items.push_back(upright(QString::number(ex.code[static_cast<std::size_t>(4 + i)]), s));
                items.push_back(op(figurepaint::dot(), s, 0.06));
                items.push_back(powerOfTwo(3 - i, s));
            }
            items.push_back(upright(QStringLiteral(")"), s));
            items.push_back(op(QStringLiteral("="), s));
            // This value is not worked out from the terms on the left; it is the difference stored
            // by workedExample.
            items.push_back(upright(QString::number(ex.additional) + QStringLiteral(" у.е."), s));
            return row(items);
        },
        ratio);
}

QImage exampleReferenceSum(qreal ratio)
{
    const WorkedExample ex = workedExample();
    // The reference stands to the left of the sign in the formula, so a reference below the sample
    // gives "<". narration::relationSign compares the other way round, sample against reference.
    const QString relation = ex.reference < kExampleSample    ? QStringLiteral("<")
                             : ex.reference == kExampleSample ? QStringLiteral("=")
                                                              : QStringLiteral(">");
    return formulaImage(
        367, 25, 16,
        [&](const Style &s) {
            return row({uRef(QStringLiteral("э.с."), s), op(QStringLiteral("="), s),
                        uRef(QStringLiteral("о.э."), s), op(QStringLiteral("+"), s),
                        uRef(QStringLiteral("д.э."), s), op(QStringLiteral("="), s),
                        upright(QString::number(ex.mainReference), s), op(QStringLiteral("+"), s),
                        upright(QString::number(ex.additional), s), op(QStringLiteral("="), s),
                        upright(QString::number(ex.reference) + QStringLiteral(" у.е."), s), op(relation, s),
                        uRef(QStringLiteral("о."), s), op(QStringLiteral("="), s),
                        upright(QString::number(kExampleSample) + QStringLiteral(" у.е."), s)});
        },
        ratio);
}

} // namespace theoryfigures
