// SPDX-FileCopyrightText: 2026 The ikm30 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Memory that held a password is overwritten before it is freed. Header-only, so that the tools'
// own library, which reads the password at the terminal, shares it with the program.
namespace secret
{

// Through a volatile pointer, so that a write just before the memory is freed is not left out as
// one that nobody reads.
template <typename T> void overwrite(T *data, qsizetype size)
{
    volatile T *p = data;
    for (qsizetype i = 0; i < size; ++i)
        p[i] = T();
}

// Overwrites the text where this copy alone holds it, then empties it.
inline void wipe(QString &text)
{
    if (text.isDetached())
        overwrite(reinterpret_cast<char16_t *>(text.data()), text.size());
    text.clear();
}

inline void wipe(QByteArray &bytes)
{
    if (bytes.isDetached())
        overwrite(bytes.data(), bytes.size());
    bytes.clear();
}

} // namespace secret
