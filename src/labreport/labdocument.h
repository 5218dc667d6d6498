// SPDX-FileCopyrightText: 2027 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "coder/labwork.h"

#include <QString>

namespace labdocument
{

// Writes the report of the lab work as an A4 PDF at path, drawing the same frames the lab's
// walkthroughs make for the work's level. False, with the reason in Russian in *error, when the
// file cannot be written.
bool writePdf(const coder::LabWork &work, const QString &path, QString *error);

} // namespace labdocument
