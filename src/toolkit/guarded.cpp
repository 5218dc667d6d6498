// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/guarded.h"

#include "toolkit/msgbox.h"

void showIoError(const IoError &error)
{
    msgbox::error(error.message());
}
