// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scheme/diagram.h"
#include "scheme/schemecontrols.h"
#include "scheme/schemeframe.h"
#include "scheme/schemescene.h"

#include <QFont>
#include <QObject>

#include <array>

class Canvas;
class FacePointer;
class PictureBox;
class QLabel;

// The scheme tab's picture: the coder's block diagram, the travelling values over it, the register
// display and the hint balloon about the block or wire under the pointer. Its controls are
// children of the tab's panel and carry their own names (Image2, Image3, Label34..Label67). It
// draws what it is given, a step's frame and the scene's values, and keeps no state of its own:
// which blocks are lit and where the values stand are the scene's.
class SchemeView : public QObject
{
    Q_OBJECT
public:
    explicit SchemeView(const SchemeControls &controls, QObject *parent = nullptr);

    // The diagram surface (310 x 382).
    Canvas &diagram();
    // Paints the whole block diagram over what Image2 holds, every block blue; nothing ever empties
    // Image2.
    void drawDiagram();
    // Arrows on Image2 with its current pen and brush, as diagram::drawArrowsV draws them.
    void drawArrows(const diagram::ArrowsV &arrows);
    // A block lit yellow or blue again: the picture is flood-filled from the block's fill point only
    // where the scene says that `changed` it. The brush is left as the fill sets it either way: what
    // is drawn next with it (the control wires' arrowheads after a decision) comes out in its colour.
    void fillBlock(diagram::Block block, bool lit, bool changed);

    // The register display: per bit k = 1..8 a column label on its output wire and a branch label
    // on its tap line into Ф, both showing the bit's digit.
    QLabel *column(int k) const { return m_columns.at(static_cast<std::size_t>(k - 1)); }
    QLabel *branch(int k) const { return m_branches.at(static_cast<std::size_t>(k - 1)); }

    // Wires that the animations turned red back to blue, the selected shaper's inputs those of sign
    // bit p1.
    void redrawControlWires(int p1);
    // What a step's frame shows that stands still between two steps: the narration and the
    // register's digits.
    void draw(const SchemeFrame &frame);
    // The travelling values and the register's labels where the scene has them, shown or hidden,
    // with their texts and the decisions' marks. An animation's tick, which moves either the
    // travelling values or the register's labels and marks nothing, draws those alone.
    void draw(const SchemeValues &values);
    void drawTravellers(const SchemeValues &values);
    void drawRegister(const SchemeValues &values);

    // The balloon about the block or wire whose hint is `hint` (empty: none, the narration shows).
    void showHintBalloon(const QString &hint);

private:
    void createValueLabels(QWidget *panel);
    void createRegisterLabels(QWidget *panel);
    void createHintAreas(QWidget *panel);
    void setUpBalloon();

    SchemeControls m_c;
    PictureBox *m_image = nullptr;   // Image2, the diagram
    PictureBox *m_overlay = nullptr; // Image3, transparent, the hint pointer's part over the diagram
    QLabel *m_pam = nullptr;         // Label42, "АИМ"
    QLabel *m_sample = nullptr;      // Label43
    QLabel *m_reference = nullptr;   // Label44
    QLabel *m_output = nullptr;      // Label61
    std::array<QLabel *, 8> m_columns{};
    std::array<QLabel *, 8> m_branches{};
    // The register labels' bold digits by the mark of their decision (SchemeValues::Mark).
    std::array<QFont, 3> m_digitFonts;
    // Draws the non-persistent part of the hint pointer on the window's face, under its controls.
    FacePointer *m_face = nullptr;
};
