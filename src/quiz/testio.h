#pragma once

#include "toolkit/ioerror.h"
#include "quiz/engine/report.h"

// Runs a handler of the test's windows under the general error handler: the engine's file
// faults are input/output errors like any other.
template <class Handler> bool guardedFiles(Handler &&handler)
{
    return guarded([&handler] {
        try {
            handler();
        } catch (const FileFault &fault) {
            throw IoError(fault.fileName, fault.reason);
        }
    });
}
