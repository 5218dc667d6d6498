// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/codingdraw.h"

#include "narration/codingnarration.h"
#include "narration/sentences.h"
#include "toolkit/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace codingdraw
{

using amplitudeplot::setTextStyle;

QPoint segmentDigitPos(int cycle, int row, int p1, int digit)
{
    // Label offsets from the node's row, by cycle: the labels sit closer as the branches shorten.
    static const int awayFromZeroUp[] = {-21, -19, -15};  // "1" of the positive half
    static const int towardsZeroUp[] = {9, 7, 5};         // "0" of the positive half
    static const int awayFromZeroDown[] = {9, 7, 3};      // "1" of the negative half
    static const int towardsZeroDown[] = {-21, -19, -17}; // "0" of the negative half
    const int i = cycle < 1 ? 0 : (cycle > 3 ? 2 : cycle - 1);
    int dy;
    if (p1)
        dy = digit ? awayFromZeroUp[i] : towardsZeroUp[i];
    else
        dy = digit ? awayFromZeroDown[i] : towardsZeroDown[i];
    return {40 * cycle + 41, row + dy};
}

QPoint segmentCodePos(int segment, int p1, int endRow)
{
    if (segment == 0)
        return {205, p1 ? 198 : 210};
    return {205, endRow - 6};
}

int sampleOffset(double sample, int segment, int quantStep)
{
    const double magnitude = std::fabs(sample);
    if (magnitude > coder::kLimit || quantStep <= 0)
        return kOverloadOffset;
    // Ties go to even, as the amplitude plot rounds its rows (plotrows::roundEven), so both plots agree.
    const double s = std::nearbyint(kLevelPixels * (magnitude - coder::mainReference(segment)) / quantStep);
    if (s > 16 * kLevelPixels)
        return kOverloadOffset;
    return static_cast<int>(s);
}

int labelOffset(int offset)
{
    // The label is 12 pixels high: keep it off the boundary texts at 0 and at 240.
    if (offset > 0 && offset < 12)
        return 12;
    if (offset > 228 && offset < 240)
        return 228;
    return offset;
}

Bar weighingBar(int cycle, const CoderModel &model)
{
    // The levels of P5..P(cycle), the bits decided before this trial, and the trial bit's weight.
    std::array<std::uint8_t, 8> decided = model.RegisterBits;
    for (int bit = std::max(cycle + 1, 5); bit <= 8; ++bit)
        decided[static_cast<std::size_t>(bit - 1)] = 0;
    const int accepted = narration::levelInSegment(decided);
    const int weight = coder::levelWeight(cycle + 1);
    return {40 * (cycle - 4) + 41, kLevelBase - 1 - kLevelPixels * accepted, 200,
            kLevelBase - kLevelPixels * (accepted + weight)};
}

void drawSampleLine(Canvas &canvas, int offset)
{
    canvas.brush = {Qt::white, false};
    canvas.pen = {kRed, 2, false};
    canvas.line(40, kLevelBase - offset, 240, kLevelBase - offset);
}

void drawBar(Canvas &canvas, const Bar &bar, const QColor &color)
{
    canvas.brush = {color, false};
    canvas.pen = {color, 1, false};
    canvas.rectangle(bar.x1, bar.y1, bar.x2, bar.y2);
}

void writeFormula(Canvas &canvas, const QString &text, bool eraseFirst)
{
    if (eraseFirst) {
        canvas.pen = {Qt::white, 1, false};
        canvas.brush = {Qt::white, false};
        canvas.rectangle(5, 330, 311, 342);
    }
    setTextStyle(canvas, kBlue);
    canvas.textOut(5, 330, text);
}

void drawLevelPlot(Canvas &canvas, int segment, int offset, const QString &magnitudeText,
                   const QString &formula)
{
    canvas.pen = {Qt::black, 1, false};
    setTextStyle(canvas, Qt::black);
    canvas.textOut(20, 15, QStringLiteral("Уровень сигнала, у.е."));
    canvas.textOut(250, 285, QStringLiteral("t"));
    canvas.line(40, 30, 40, 320);   // level axis
    canvas.line(37, 300, 250, 300); // time axis
    canvas.line(37, 40, 40, 30);
    canvas.line(43, 40, 40, 30);
    canvas.line(240, 297, 250, 300);
    canvas.line(240, 303, 250, 300);
    canvas.line(37, 60, 250, 60); // upper boundary
    for (int k = 1; k <= 15; ++k)
        canvas.line(37, 60 + kLevelPixels * k, 43, 60 + kLevelPixels * k);

    canvas.textOut(5, 55, QString::number(coder::upperBoundary(segment)));
    canvas.textOut(5, 295, codingnarration::lowerBoundaryText(segment));

    drawSampleLine(canvas, offset);
    setTextStyle(canvas, kRed);
    canvas.textOut(5, 295 - labelOffset(offset), magnitudeText);

    setTextStyle(canvas, kBlue);
    canvas.textOut(5, 310, QStringLiteral("Uэ.с. = Uосн.э.с. + Uдоп.э.с."));
    writeFormula(canvas, formula, false);
}

} // namespace codingdraw
