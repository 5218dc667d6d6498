// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explorer/explorercontrols.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>

namespace explorercontrols
{

// Makes the labels and number boxes that pages place at fixed pixel positions; the parent passed
// in owns each one.
QLabel *caption(QWidget *parent, const QString &text, int x, int y, int width)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(x, y, width, 24);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QDoubleSpinBox *numberBox(QWidget *parent, const char *name, double lowest, double highest, double value,
                          int decimals, double step, const QRect &place)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    box->setGroupSeparatorShown(false);
    box->setDecimals(decimals);
    // Decimals go before the range and the range before the value, because the box rounds and
    // clamps to what is already set: under Qt's default range 1000 would become 99.99.
    box->setRange(lowest, highest);
    box->setSingleStep(step);
    box->setValue(value);
    // Typing 1000 would otherwise report 1, 10 and 100 on the way.
    box->setKeyboardTracking(false);
    box->setGeometry(place);
    return box;
}

} // namespace explorercontrols
