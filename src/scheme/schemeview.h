// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scheme/diagram.h"
#include "scheme/schemecontrols.h"
#include "scheme/schemeframe.h"
#include "scheme/schemescene.h"

#include <QObject>

#include <array>

class Canvas;
class FacePointer;
class PictureBox;
class QLabel;

// The scheme tab's picture: the coder's block diagram, the travelling values over it, the register
// display and the hint balloon about the block or wire under the pointer. Its controls are
// children of the tab's panel and carry their own names (Image2, Image3, Label34..Label67). Which
// blocks are lit and where the values stand is written into the scene as they are drawn and moved.
class SchemeView : public QObject
{
    Q_OBJECT
public:
    SchemeView(SchemeScene &scene, const SchemeControls &controls, QObject *parent = nullptr);

    // The diagram surface (310 x 382).
    Canvas &diagram();
    // Paints the whole block diagram over what Image2 holds, every block blue; nothing ever empties
    // Image2.
    void drawDiagram();
    // Arrows on Image2 with its current pen and brush, as diagram::drawArrowsV draws them.
    void drawArrows(const diagram::ArrowsV &arrows);
    // A block lit yellow, and blue again: the scene says whether it is lit, and the picture is
    // flood-filled from the block's fill point only where that changes.
    void highlightBlock(diagram::Block block);
    void releaseBlock(diagram::Block block);

    // "АИМ" over the input of ЗУ, and the travelling values: the sample, the reference signal and
    // the comparator's output (at the end the code word).
    QLabel *pamCaption() const { return m_pam; }
    QLabel *sampleValue() const { return m_sample; }
    QLabel *referenceValue() const { return m_reference; }
    QLabel *comparatorOutput() const { return m_output; }
    // The register display: per bit k = 1..8 a column label on its output wire and a branch label
    // on its tap line into Ф, both showing the bit's digit.
    QLabel *column(int k) const { return m_columns.at(static_cast<std::size_t>(k - 1)); }
    QLabel *branch(int k) const { return m_branches.at(static_cast<std::size_t>(k - 1)); }

    // The travelling values and register labels moved to a place, which the scene keeps.
    void moveSample(QPoint to);
    void moveReference(QPoint to);
    void moveOutput(QPoint to);
    void moveColumn(int k, QPoint to);
    void moveBranch(int k, QPoint to);

    // Register labels back to their starting places, hidden; captions and styles kept.
    void homeRegisterLabels();
    // Labels of a new run: travelling values hidden, the sample back at ЗУ.
    void resetRegisterDisplay();
    // The register display's digits, P1..P8, on both labels of each bit.
    void showRegisterDigits(const QString &digits);
    // A decision on bit k marked on its labels: the trial 1 underlined where it stays, struck out
    // where it is taken off; and the marks of bits first..last taken away again.
    void markDecision(int k, bool removed);
    void clearDecisionMarks(int first, int last);
    // The comparator's output label, at the end the code word.
    void showComparatorOutput(const QString &caption);
    // Wires that the animations turned red back to blue, the selected shaper's inputs those of sign
    // bit p1.
    void redrawControlWires(int p1);
    // What a frame shows that stands still between two steps: the narration, the register's
    // digits, the comparator's output.
    void draw(const SchemeFrame &frame);

    // The balloon about the block or wire whose hint is `hint` (empty: none, the narration shows).
    void showHintBalloon(const QString &hint);

private:
    void createValueLabels(QWidget *panel);
    void createRegisterLabels(QWidget *panel);
    void createHintAreas(QWidget *panel);
    void setUpBalloon();

    SchemeScene &m_scene;
    SchemeControls m_c;
    PictureBox *m_image = nullptr;   // Image2, the diagram
    PictureBox *m_overlay = nullptr; // Image3, transparent, the hint pointer's part over the diagram
    QLabel *m_pam = nullptr;         // Label42
    QLabel *m_sample = nullptr;      // Label43
    QLabel *m_reference = nullptr;   // Label44
    QLabel *m_output = nullptr;      // Label61
    std::array<QLabel *, 8> m_columns{};
    std::array<QLabel *, 8> m_branches{};
    // Draws the non-persistent part of the hint pointer on the window's face, under its controls.
    FacePointer *m_face = nullptr;
};
