// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/walkthrough.h"
#include "lab/codingdraw.h"

#include <QLine>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// What the coding tab shows at one step of its walkthrough, as plain data: the narration box's
// lines, the red marks over the amplitude plot and the zoomed plot of the segment with the marks of
// its weighing. Every mark a plot has gathered since the run began is listed in the order it was
// made, so a picture drawn from a frame is the same whether the steps before it were drawn or not.
struct CodingFrame {
    // A red mark of the segment search: a branch of the path (with `text` empty) or a digit or code.
    struct PathMark {
        QLine branch;
        QPoint at;
        QString text;
    };
    // One weighing of a level bit: its bar (teal for the trial, white where a rejected trial is
    // taken off again) with the sample line over it, then the formula written anew.
    struct LevelMark {
        std::optional<codingdraw::Bar> bar;
        QColor barColor;
        QString formula;
    };
    // The zoomed plot of the segment, from the level stage's first step on.
    struct LevelPlot {
        int segment = 0;
        int offset = 0; // the sample's, codingdraw::sampleOffset
        QString magnitudeText;
        QString formula; // the formula as the stage's first step writes it
        QVector<LevelMark> marks;
    };

    // The narration this step tells; none where the window tells it (the error analysis) or at the
    // step that ends the run.
    std::optional<coder::Narration> narration;
    // The amplitude plot is drawn once the run has its level; blank while the level is asked.
    bool plotDrawn = false;
    double level = 0;
    QVector<PathMark> path;
    std::optional<LevelPlot> levelPlot;
};
