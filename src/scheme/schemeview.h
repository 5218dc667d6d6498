#pragma once

#include "scheme/diagram.h"
#include "scheme/schemecontrols.h"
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
    // Flood-fills a block of Image2 yellow from its fill point, and blue again; a block already lit
    // (or already blue) stays as it is, as the fill finds no surface of the colour it replaces.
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
    // Labels of a new run: travelling values hidden, register reading 1 0000000.
    void resetRegisterDisplay();

    // The application's hint handler: the balloon about the block or wire under the pointer.
    void showHintBalloon();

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
