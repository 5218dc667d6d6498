// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Looks up a file in dir without regard to letter case, as the program's files are named in
// mixed case by hand ("Fat.IKM", "vt1.ikm") on a system that may tell case apart. An exact
// match wins; among several case-variants the first in name order is taken. Returns the full
// path of whatever is there under the name and is no folder, or an empty string when there is
// none. A link, a FIFO or a device is returned as found, never followed: the file is opened with
// safefile, which refuses it with its reason.
QString findFileNoCase(const QString &dir, const QString &name);
