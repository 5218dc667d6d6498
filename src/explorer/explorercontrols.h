// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>

class QDoubleSpinBox;
class QLabel;
class QWidget;

// The controls the explorer's pages make alike: a caption right-aligned before its box, and a
// number box in the Russian form that answers only once a value is typed whole.
namespace explorercontrols
{

QLabel *caption(QWidget *parent, const QString &text, int x, int y, int width);

QDoubleSpinBox *numberBox(QWidget *parent, const char *name, double lowest, double highest, double value,
                          int decimals, double step, const QRect &place);

} // namespace explorercontrols
