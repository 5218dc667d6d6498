// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scheme/diagram.h"

#include <QPoint>

#include <array>
#include <bitset>
#include <cstddef>

// What the scheme tab's picture stands at, as plain values: the blocks lit yellow, where each
// travelling value is, and which tick of the selection logic comes next. The view writes it where
// it lights a block or moves a value; the animations read it to know their phase, never the
// picture's pixels or the labels' places.
struct SchemeScene {
    // Lit by the step that narrates the block; an animation's first tick shows its value and gives
    // the block its blue back.
    bool isLit(diagram::Block block) const { return lit.test(index(block)); }
    void setLit(diagram::Block block, bool on) { lit.set(index(block), on); }

    std::bitset<diagram::BlockCount> lit;
    // The selection logic has two ticks: the first lights it, the second lights the selected
    // ФЭС's inputs and puts it out.
    bool selectionLit = false;

    // Top-left corners in Panel2's pixels: the sample, the reference signal, the comparator's
    // output (at the end the code word), and per register bit k = 1..8 (index k - 1) its column
    // label and its branch label.
    QPoint sample;
    QPoint reference;
    QPoint output;
    std::array<QPoint, 8> columns{};
    std::array<QPoint, 8> branches{};

private:
    static std::size_t index(diagram::Block block) { return static_cast<std::size_t>(block); }
};
