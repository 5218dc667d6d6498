// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QTranslator;

// Qt's own texts in Russian: the file dialog, the context menus of the text fields, the calendar
// and whatever else Qt draws itself. The program's own boxes keep their fixed words (msgbox.h).
// The translation comes from where this Qt keeps its translations, or from "translations" beside
// the program, where windeployqt puts it. Returns the translator, which the application owns and
// which is installed once however often this is called; nothing when there is no translation, and
// Qt then speaks English.
QTranslator *installQtTranslation();
