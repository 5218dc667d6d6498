// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/teacherpassword.h"

class QWidget;

// The boxes before an action only the teacher may take: the password box, and what a wrong
// password, a closed asking or a key that does not read say.
namespace teacherbox
{

// Whether the action may go ahead: at once without a teacher's key, otherwise after the right
// password in the box. A wrong one, a cancelled box, the pause after three wrong ones in a row
// and a key that does not read say no, each but the cancel with a box that says why.
bool allowed(teacherpassword::Guard &guard, QWidget *parent);

} // namespace teacherbox
