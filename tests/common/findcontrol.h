// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <cstdlib>

// A control of `window` found by its objectName, as the tools and the screenshots find it. A
// missing one ends the test run with its name: every test after it would only fail the same way.
template <class T> T *findControl(const QWidget *window, const QString &objectName)
{
    T *found = window->findChild<T *>(objectName);
    if (!found)
        qFatal("no control \"%s\" of the type asked for in the window \"%s\"", qPrintable(objectName),
               qPrintable(window->objectName()));
    return found;
}
