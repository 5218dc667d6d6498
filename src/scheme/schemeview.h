#pragma once

#include "scheme/diagram.h"

#include <QObject>
#include <QPolygon>

#include <array>

class FacePointer;
class PictureBox;
class QLabel;
class QWidget;
class TFormLB;

// The scheme tab of the lab-work window: the coder's block diagram with its hint balloons, the
// register display, the narration of the eight clock cycles and the signal animations. Its
// controls are children of the form's Panel2 and carry their design names.
class SchemeView : public QObject
{
    Q_OBJECT
public:
    explicit SchemeView(TFormLB &form);

    // The diagram surface (310 x 382) and, above it, the transparent overlay of the hint pointer.
    PictureBox *Image2 = nullptr;
    PictureBox *Image3 = nullptr;

    // Hot spots of the hint balloon (no caption, transparent), blocks then wires.
    QLabel *Label34 = nullptr; // ЗУ
    QLabel *Label35 = nullptr; // К
    QLabel *Label36 = nullptr; // ФЭС 1
    QLabel *Label37 = nullptr; // ФЭС 2
    QLabel *Label38 = nullptr; // selection logic
    QLabel *Label39 = nullptr; // expander
    QLabel *Label40 = nullptr; // shaping device Ф
    QLabel *Label41 = nullptr; // register
    QLabel *Label63 = nullptr; // wire of P1
    QLabel *Label64 = nullptr; // wires of P2..P4
    QLabel *Label65 = nullptr; // wires of P5..P8
    QLabel *Label66 = nullptr; // feedback wire, vertical run
    QLabel *Label67 = nullptr; // feedback wire, horizontal end

    // "АИМ" over the input of ЗУ, and the travelling values: the sample, the reference signal and
    // the comparator's output (at the end the code word).
    QLabel *Label42 = nullptr;
    QLabel *Label43 = nullptr;
    QLabel *Label44 = nullptr;
    QLabel *Label61 = nullptr;

    // The register display: per bit P1..P8 a column label on its output wire and a branch label on
    // its tap line into Ф, both showing the bit's digit.
    QLabel *Label45 = nullptr, *Label46 = nullptr; // P1
    QLabel *Label47 = nullptr, *Label48 = nullptr; // P2
    QLabel *Label49 = nullptr, *Label50 = nullptr; // P3
    QLabel *Label51 = nullptr, *Label52 = nullptr; // P4
    QLabel *Label53 = nullptr, *Label54 = nullptr; // P5
    QLabel *Label55 = nullptr, *Label56 = nullptr; // P6
    QLabel *Label57 = nullptr, *Label58 = nullptr; // P7
    QLabel *Label59 = nullptr, *Label60 = nullptr; // P8

    // Column and branch label of bit k = 1..8.
    QLabel *column(int k) const { return m_columns.at(static_cast<std::size_t>(k - 1)); }
    QLabel *branch(int k) const { return m_branches.at(static_cast<std::size_t>(k - 1)); }

    // Paints the whole block diagram over what Image2 holds; nothing ever empties Image2.
    void PimplClick();
    // Arrows on Image2 with its current pen and brush: `count` vertical ones at x, x + step, ...
    // with the tip at y and the shaft to yEnd; one horizontal one from x to its tip at xEnd.
    void PimplsV(int x, int y, int yEnd, int step, int count);
    void PimplsG(int x, int y, int xEnd);

    // Register labels back to their starting places, hidden; captions and styles kept.
    void Pos();
    // The register as displayed (the column labels' digits) becomes the model's, and the
    // expander follows it.
    void ReadD();
    // Labels of a new run: travelling values hidden, register reading 1 0000000.
    void resetRegisterDisplay();

    // The application's hint handler: the balloon about the block or wire under the pointer.
    void ShowBlockHint();

    // narration and animations
    // One step of the scheme narration; the step kind follows from the form's SchemeStep.
    void BitBtn1Click();
    // Flood-fills a block of Image2 yellow from its fill point, and blue again.
    void HighlightBlock(Diagram::Block block);
    void ReleaseBlock(Diagram::Block block);
    // Ticks of the form's Timer0..Timer5, which the constructor connects with connectAnimations().
    void Timer0Timer();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void Timer5Timer();
    void connectAnimations();

private:
    void introductionStep();
    void storageStep();
    void signTrialStep();
    void nextBitStep();
    void expanderStep();
    void selectionLogicStep();
    void referenceStep();
    void comparatorStep();
    void decisionStep();
    void completionStep();
    void resultStep();
    void restartStep();
    // Presses "&Дальше" again from inside a step, so the student sees two steps as one.
    void automaticClick();
    void setCodeDigit(int k, QChar digit);
    void setComparatorOutput(const QString &caption);
    bool isHighlighted(QPoint fillPoint) const;

public:
    // end of narration and animations

private:
    TFormLB &m_form;
    std::array<QLabel *, 8> m_columns{};
    std::array<QLabel *, 8> m_branches{};
    // Draws the non-persistent part of the hint pointer on the window's face, under its controls.
    FacePointer *m_face = nullptr;
};
