// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Form;

// How the windows replace one another.
namespace navigation
{

// Opens `window` at the menu's place plus the offset, hides the menu, shows the window (centred
// the first time) and then runs its activation handler, as the window becoming active does.
void openFromMenu(Form *menu, Form *window, int dx = 0, int dy = 0);

// Puts the menu at the window's place minus the offset (an axis where the window stands closer to
// the screen edge than the offset goes to 0), hides the window and shows the menu.
void returnToMenu(Form *menu, Form *window, int dx = 0, int dy = 0);

} // namespace navigation
