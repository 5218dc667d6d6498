// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/keptresults.h"

#include "base/datalocations.h"
#include "quiz/engine/grading.h"
#include "quiz/engine/labrecord.h"
#include "quiz/engine/reportfile.h"
#include "toolkit/msgbox.h"

#include <QDir>

namespace keptresults
{

// Goes from the cheapest test to the question, and touches no file itself: the caller gets only a
// list of paths to move.
QStringList offer(const QString &reportDir, QWidget *parent)
{
    const QString folder = datalocations::userDataDir();
    // Compared as cleaned absolute text, so "/a/x/../b/" and "/a/b" count as one folder.
    if (QDir::cleanPath(QDir(folder).absolutePath()) == QDir::cleanPath(QDir(reportDir).absolutePath()))
        return {};
    const QStringList left = ReportFile::keptAside(folder);
    // The empty test must stay first, or the box would open with nothing to offer.
    if (left.isEmpty() ||
        msgbox::show(leftResultsMessage(left, labrecord::keptRecordCount(left)), msgbox::Type::Confirmation,
                     msgbox::Buttons::YesNo, parent) != msgbox::Answer::Yes)
        return {};
    return left;
}

} // namespace keptresults
