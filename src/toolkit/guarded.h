// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/ioerror.h"

// Shows a file fault in an error box.
void showIoError(const IoError &error);

// The general error handler: runs `handler`; an IoError is shown in an error box. Returns false
// when the handler was stopped by one.
template <class Handler> bool guarded(Handler &&handler)
{
    try {
        handler();
        return true;
    } catch (const IoError &error) {
        showIoError(error);
        return false;
    }
}
