#pragma once

#include <QObject>

class TFormLB;

// The scheme tab of the lab-work window: the coder's block diagram with its hint balloons, the
// register display, the narration of the eight clock cycles and the signal animations.
class SchemeView : public QObject {
    Q_OBJECT
public:
    explicit SchemeView(TFormLB &form);

    // Paints the whole block diagram over what Image2 holds.
    void PimplClick();
    // Places the register labels.
    void Pos();
    // The register display at the start of a run.
    void resetRegisterDisplay();
    // The application's hint handler.
    void ShowBlockHint();
    // One step of the scheme narration.
    void BitBtn1Click();

    // narration and animations

private:
    TFormLB &m_form;
};
