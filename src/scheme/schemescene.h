// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scheme/diagram.h"

#include <QPoint>
#include <QString>

#include <array>
#include <bitset>
#include <cstddef>

// The travelling values and the register display's labels as the picture shows them: where each
// label's top-left corner stands (in Panel2's pixels), whether it is shown, its text and the marks
// of the decisions. A step's cues set them where the step puts them, and every tick of an animation
// carries them on; the view draws them and keeps nothing of its own.
struct SchemeValues {
    struct Label {
        QPoint at;
        bool shown = false;
    };
    // How a register label marks the decision on its bit: the trial 1 underlined where it stays,
    // struck out where it is taken off.
    enum class Mark { None, Kept, TakenOff };

    SchemeValues()
    {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            columns[i].at = {diagram::RegisterLabels[i].columnLeft, diagram::ColumnDesignTop};
            branches[i].at = {diagram::RegisterLabels[i].columnLeft, diagram::RegisterLabels[i].branchTop};
        }
    }

    // The register's labels back at their starting places, hidden; their marks kept.
    void homeRegister()
    {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            columns[i] = {{columns[i].at.x(), diagram::ColumnStartTop}, false};
            branches[i] = {{columns[i].at.x(), branches[i].at.y()}, false};
        }
    }
    // A new run's values: the travelling ones hidden, the sample back at ЗУ.
    void hideTravellers()
    {
        sample.shown = reference.shown = output.shown = false;
        sample.at.setX(diagram::SampleStartLeft);
    }

    // "АИМ" over the input of ЗУ, shown from the first run's storage step on.
    bool pamShown = false;
    // The sample, with the text the storage step gives it.
    Label sample{{diagram::SampleStartLeft, 20}};
    QString sampleText = QStringLiteral("2000");
    // The reference signal, with the reference its shaper sent.
    Label reference{{24, 80}};
    QString referenceText = QStringLiteral("-2000");
    // The comparator's output, at the end the code word.
    Label output{{96, 152}};
    QString outputText;
    // Per register bit k = 1..8 (index k - 1): its column label on its output wire, its branch label
    // on its tap line into Ф, and the mark of its decision on both.
    std::array<Label, 8> columns{};
    std::array<Label, 8> branches{};
    std::array<Mark, 8> marks{};
};

// What the scheme tab's picture stands at, as plain values: the blocks lit yellow and the values
// over the diagram. The tab plays a step's cues into it and the animations' ticks carry it on; the
// animations read it to know their phase, never the picture's pixels or the labels' places.
struct SchemeScene {
    // Lit by the step that narrates the block; an animation's first tick shows its value and gives
    // the block its blue back.
    bool isLit(diagram::Block block) const { return lit.test(index(block)); }
    // Lights a block or gives it its blue back; true where that changes it, and only there is the
    // picture filled again.
    bool setLit(diagram::Block block, bool on)
    {
        const bool changed = isLit(block) != on;
        lit.set(index(block), on);
        return changed;
    }

    std::bitset<diagram::BlockCount> lit;
    SchemeValues values;

private:
    static std::size_t index(diagram::Block block) { return static_cast<std::size_t>(block); }
};
