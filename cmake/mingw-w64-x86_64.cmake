# SPDX-FileCopyrightText: 2026 The ikm30 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the POSIX-threads variant, which
# std::thread and Qt need). Used both to build Qt for Windows (scripts/setup-windows.sh) and to
# build the program against it (scripts/test-windows.sh, README "Windows").
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(IKM_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${IKM_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${IKM_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${IKM_MINGW_TRIPLET}-windres)

# Libraries, headers and packages come from the MinGW sysroot and from the Qt for Windows that
# CMAKE_PREFIX_PATH names; programs (moc, rcc, lupdate) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${IKM_MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
