#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ikm30 contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every C++ source of the project with .clang-format; with --check it changes nothing and
# fails, naming the places, when a file is not formatted.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files -- '*.h' '*.cpp' 2>/dev/null || find src tests tools bench fuzz -name '*.h' -o -name '*.cpp')
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror "${files[@]}"
  echo "formatting: ${#files[@]} files follow .clang-format"
else
  clang-format -i "${files[@]}"
fi
