// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/labwork.h"

class QWidget;

namespace labsubmit
{

// Hands the lab work in: appends its lab record to the class's report under the report's lock,
// kept first on the student's own disk as a test result is, waiting for the class folder as the
// test window does (the parent's controls disabled, the event loop running). Tells the student
// the outcome in a message over parent. True once the report holds the record.
bool submit(QWidget *parent, const coder::LabWork &work);

} // namespace labsubmit
