// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPointF>
#include <QString>

#include <array>
#include <vector>

// The pictures of the theory window, each at the size its page leaves for it.
// Figures whose content is data (characteristics, the search tree, table 1 and
// the worked example) are computed from the coder model, so they always agree
// with what the lab work shows.
namespace theoryfigures
{

QImage noisePowerFormula(qreal ratio = 1);          // Image1, 67 x 39: Pкв = δ²/12
QImage compressionLawFormula(qreal ratio = 1);      // Image2, 406 x 119: the normalised A-law
QImage stepLawFormula(qreal ratio = 1);             // Image3, 442 x 102: δn by segment
QImage coderCharacteristic(qreal ratio = 1);        // Image4, 433 x 374: figure 1
QImage decoderCharacteristic(qreal ratio = 1);      // Image5, 396 x 421: figure 2
QImage segmentSearchTree(qreal ratio = 1);          // Image6, 282 x 343
QImage additionalReferenceFormula(qreal ratio = 1); // Image7, 455 x 58: Uд.э. = δ·(a1·2³ + ...)
QImage referenceTable(qreal ratio = 1);             // Image8, 489 x 208: table 1
QImage exampleAdditionalReference(qreal ratio = 1); // Image9, 285 x 30
QImage exampleReferenceSum(qreal ratio = 1);        // Image10, 367 x 25
QImage coderBlockDiagram(qreal ratio = 1);          // Image11, 377 x 352

// Picture n (1 .. 11) of the theory window; a null image for any other n. At a device pixel ratio
// above 1 the picture has as many more pixels and the same drawing in the same places, finer.
QImage picture(int n, qreal ratio = 1);

// The sample that the theory page codes as its worked example, in у.е.
constexpr int kExampleSample = 171;

// ---- the data the figures are drawn from, computed by the coder model ----

// Lower boundary in у.е. of quantisation level n (0 .. 128) of the positive half
// of the characteristic; level 128 stands for the limiting threshold.
int levelBoundary(int n);
// Output of the decoder for level n (0 .. 127): the level's reference plus half its step.
double decodedLevel(int n);

// One row of table 1.
struct TableRow {
    int segment = 0;
    QString code;                    // P2 P3 P4
    int mainReference = 0;           // 0 for segment 0, which has none
    std::array<int, 4> additional{}; // references switched on by P5 .. P8
    int step = 0;
};
std::vector<TableRow> referenceTableRows(); // segment 7 first

// One branch of the segment search tree: from the node of column `column`
// (0 = the root, 1 .. 3 the trial nodes of clock cycles 2 .. 4) to the next
// column, taken when the bit decided there is `bit`. Nodes are signed references in у.е.
struct TreeBranch {
    int column = 0;
    int from = 0;
    int to = 0;
    int bit = 0;
};
std::vector<TreeBranch> searchTreeBranches();
// Where the node of a column (0 .. 4) and signed reference stands in the tree picture.
QPointF searchTreeNode(int column, int reference);

// The worked example of the theory page, coded by the model.
struct WorkedExample {
    std::array<int, 8> code{}; // P1 .. P8
    int mainReference = 0;
    int step = 0;
    int additional = 0;
    int reference = 0; // main + additional
};
WorkedExample workedExample();

} // namespace theoryfigures
