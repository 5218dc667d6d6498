// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` as the whole file `fileName`, which a reader sees either as it was or complete
// (QSaveFile). A failure raises IoError with the reason in Russian, as every error box gives it.
void saveFile(const QString &fileName, const QByteArray &bytes);
