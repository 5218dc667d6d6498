// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz/labsubmit.h"

#include "base/datalocations.h"
#include "quiz/engine/grading.h"
#include "quiz/engine/labrecord.h"
#include "quiz/engine/report.h"
#include "quiz/engine/reportfile.h"
#include "quiz/engine/reportworker.h"
#include "quiz/keptresults.h"
#include "quiz/reportwait.h"
#include "toolkit/msgbox.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QWidget>

#include <atomic>
#include <memory>

namespace
{

// What the hand-ins of one window share: the report's thread, the wait over the window, the report
// the thread writes. A child of the window, so a hand-in that the student stopped waiting for still
// ends on the same thread, before the next one, and they end with the window.
class Submitter : public QObject
{
public:
    explicit Submitter(QWidget *window) : QObject(window), wait(new ReportWait(window))
    {
        setObjectName(QStringLiteral("LabSubmitter"));
    }

    ReportWorker worker;
    ReportWait *wait;
    std::shared_ptr<ReportFile> report = std::make_shared<ReportFile>();
    bool leftOffered = false;

    // Runs `job` on the report's thread, the report opened in dir (archived first when too large,
    // as the test window's opening does), and waits for it over the window.
    void onReport(const QString &dir, std::function<void(ReportFile &)> job)
    {
        wait->runOnReport(worker, report, dir, [dir, job = std::move(job)](ReportFile &report) {
            report.open(dir);
            job(report);
        });
    }
};

Submitter &submitterOf(QWidget *window)
{
    auto *submitter =
        window->findChild<Submitter *>(QStringLiteral("LabSubmitter"), Qt::FindDirectChildrenOnly);
    return submitter ? *submitter : *new Submitter(window);
}

// What this computer kept because the class folder did not take it (tests' results and lab records
// alike) is offered once a run, before the first hand-in, as the test window offers it.
void offerLeft(Submitter &submitter, const QString &dir, QWidget *parent)
{
    if (submitter.leftOffered)
        return;
    submitter.leftOffered = true;
    const QStringList left = keptresults::offer(dir, parent);
    if (left.isEmpty())
        return;
    try {
        submitter.onReport(dir, [left](ReportFile &report) {
            for (const QString &file : left)
                report.moveIn(file);
        });
    } catch (const IoError &error) {
        // They stay kept and are offered again at the next start; the hand-in goes on.
        msgbox::error(error.message(), parent);
    }
}

} // namespace

namespace labsubmit
{

bool submit(QWidget *parent, const coder::LabWork &work)
{
    Submitter &submitter = submitterOf(parent);
    QString dir;
    try {
        dir = datalocations::reportDir();
    } catch (const IoError &error) {
        msgbox::error(error.message(), parent);
        return false;
    }
    offerLeft(submitter, dir, parent);

    const QDateTime now = QDateTime::currentDateTime();
    const QStringList record = labrecord::lines(work, now);
    const QString file = QDir::toNativeSeparators(QDir(dir).filePath(QString::fromLatin1(report::kFileName)));
    // Kept on this computer first: a copy killed or frozen while the class folder does not answer
    // loses nothing, and a later start offers it to the report.
    QString kept;
    try {
        kept = ReportFile::keepEntry(datalocations::userDataDir(), record, now);
    } catch (const IoError &) {
        // The class folder may still take it; if it does not either, the student is told the lines.
    }
    // A try that the window stopped waiting for may still have written it since.
    const auto written = std::make_shared<std::atomic<bool>>(false);
    for (;;) {
        try {
            submitter.onReport(dir, [record, kept, written](ReportFile &report) {
                if (*written)
                    return;
                // The kept file goes in whole and is removed once the report holds it; without one,
                // the record is an entry of its own, appended as an entry's opening is.
                if (!kept.isEmpty())
                    report.moveIn(kept);
                else
                    report.writeOpening(record);
                *written = true;
            });
            msgbox::information(labrecord::submittedMessage(file), parent);
            return true;
        } catch (const LockWaitStopped &) {
            break;
        } catch (const IoError &error) {
            if (msgbox::show(labrecord::notWrittenMessage(error.fileName(), error.reason()),
                             msgbox::Type::Confirmation, msgbox::Buttons::YesNo,
                             parent) != msgbox::Answer::Yes)
                break;
        }
    }
    if (!kept.isEmpty()) {
        msgbox::information(labrecord::keptAsideMessage(kept), parent);
        return false;
    }
    try {
        msgbox::information(
            labrecord::keptAsideMessage(ReportFile::keepEntry(datalocations::userDataDir(), record, now)),
            parent);
    } catch (const IoError &error) {
        msgbox::error(labrecord::notKeptMessage(error.fileName(), error.reason(), record), parent);
    }
    return false;
}

} // namespace labsubmit
