// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scheme/schemecontrols.h"
#include "scheme/schemescene.h"

#include <QObject>

class SchemeView;

namespace coder
{
class CodingRun;
}

// The signal animations of the scheme tab, one timer each: the sample to the comparator (Timer0),
// the register bits to their wires (Timer1), the expander's outputs (Timer2), the selection logic
// (Timer3), the reference signal to the comparator (Timer4) and the comparator's output back to the
// register (Timer5).
//
// Each animation starts when its first tick finds the source block lit in the scene (the narration
// step that enabled it highlighted the block): the tick shows the travelling value and gives the
// block its blue back. Later ticks move the value 5 pixels until it reaches its stop place, and the
// timer then disables itself. Everything moves and stops by the scene's places, whatever the real
// tick rate.
class SchemeAnimations : public QObject
{
    Q_OBJECT
public:
    SchemeAnimations(SchemeView &view, SchemeScene &scene, const coder::CodingRun &run,
                     const SchemeControls &controls, QObject *parent = nullptr);

    // Starts animation n = 0..5; one that already runs keeps its rhythm.
    void enable(int n);
    // Starts the reference signal's travel from the shaper that sign bit p1 selects.
    void sendReference(int p1);
    void stop(int n);

    // One tick of each animation: the timeouts of Timer0..Timer5.
    void onSampleTick();
    void onRegisterTick();
    void onExpanderTick();
    void onSelectionTick();
    void onReferenceTick();
    void onOutputTick();

private:
    // A block lit or given its blue back, in the scene and then on the picture.
    void setLit(diagram::Block block, bool on);

    SchemeView &m_view;
    SchemeScene &m_scene;
    SchemeValues &m_values; // the scene's, which every tick that moves a value carries on
    const coder::CodingRun &m_run;
    std::array<QTimer *, 6> m_timers;
    int m_referenceP1 = 1; // the sign bit whose shaper sends the reference (Timer4)
    // Timer3's second tick comes next: the selection logic is lit.
    bool m_selectionSecondTick = false;
};
