#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ikm30 contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and starts the program in run/, the directory that holds its question database
# and where it writes its test report.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
build="${IKM_BUILD_DIR:-$root/build}"
# The test reads its questions from run/: compile the shipped bank there every time,
# so edits to questions/ikm30.txt take effect on the next start.
"$build/ikmdb" build "$root/questions/ikm30.txt" "$root/run"
cd "$root/run"
exec "$build/ikm30"
