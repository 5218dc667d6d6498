// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lab/codingview.h"

#include "lab/amplitudeplot.h"
#include "toolkit/canvas.h"
#include "toolkit/narrationbox.h"
#include "toolkit/picturebox.h"

#include <QPlainTextEdit>

CodingView::CodingView(QPlainTextEdit *narrationBox, PictureBox *plot, PictureBox *levelPlot)
    : m_narrationBox(narrationBox), m_plot(plot), m_levelPlot(levelPlot)
{
}

// Applies the narration first and then both plots. The plots are cleared and redrawn from the
// frame each time, so frames may be skipped or drawn twice.
void CodingView::draw(const CodingFrame &frame)
{
    // A frame without narration leaves the box's text alone, since the window writes the error
    // analysis there itself.
    if (frame.narration) {
        if (frame.narration->uncover)
            m_narrationBox->show();
        narrationbox::tell(m_narrationBox, frame.narration->lines, frame.narration->added,
                           frame.narration->continues);
    }
    drawPlot(m_plot->canvas(), frame);
    drawLevelPlot(m_levelPlot->canvas(), frame);
}

// The grid lies over the sample line; the path's marks over both.
void CodingView::drawPlot(Canvas &canvas, const CodingFrame &frame)
{
    // Clearing comes before the test, so a frame without a plot wipes the picture of the run
    // before.
    canvas.clear();
    if (!frame.plotDrawn)
        return;
    amplitudeplot::drawSampleLine(canvas, frame.level);
    amplitudeplot::drawStatic(canvas);
    for (const CodingFrame::PathMark &mark : frame.path) {
        // An empty text marks a branch, so `at` is unused here; a digit or code uses `at` and
        // leaves `branch` unset.
        if (mark.text.isEmpty()) {
            canvas.pen = {codingdraw::kRed, 2, false};
            canvas.line(mark.branch.x1(), mark.branch.y1(), mark.branch.x2(), mark.branch.y2());
        } else {
            amplitudeplot::setTextStyle(canvas, codingdraw::kRed);
            canvas.textOut(mark.at.x(), mark.at.y(), mark.text);
        }
    }
}

void CodingView::drawLevelPlot(Canvas &canvas, const CodingFrame &frame)
{
    canvas.clear();
    if (!frame.levelPlot)
        return;
    const CodingFrame::LevelPlot &plot = *frame.levelPlot;
    codingdraw::drawLevelPlot(canvas, plot.segment, plot.offset, plot.magnitudeText, plot.formula);
    for (const CodingFrame::LevelMark &mark : plot.marks) {
        if (mark.bar) {
            // The sample line is drawn again after the bar, because a bar crossing it, above all
            // the white one of a rejected trial, would leave a gap.
            codingdraw::drawBar(canvas, *mark.bar, mark.barColor);
            codingdraw::drawSampleLine(canvas, plot.offset);
        }
        codingdraw::writeFormula(canvas, mark.formula, true);
    }
}
