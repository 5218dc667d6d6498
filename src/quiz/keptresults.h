// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace keptresults
{

// What a copy of the program kept on this computer because the class folder did not take it (a hung
// or full server, a copy killed while it wrote: tests' results and lab records alike), offered to
// the report in `reportDir` in a box over `parent`. The files the student agreed to move into the
// report; none when nothing is kept, the report's folder is the one they are kept in, or the student
// said no. Each is moved in whole by the caller, on its report thread, and leaves this computer
// only once the report holds it.
QStringList offer(const QString &reportDir, QWidget *parent);

} // namespace keptresults
