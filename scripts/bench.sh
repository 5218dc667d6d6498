#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ikm30 contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program with optimisation and prints the benchmark tables (start-up, clicks, memory,
# animation) under a virtual X server, so windows are really drawn.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
IKM_BUILD_DIR="$root/build-bench" IKM_BUILD_TYPE=Release "$root/scripts/build.sh" -DIKM_BUILD_BENCH=ON -DIKM_BUILD_TESTS=OFF
cd "$root/build-bench"
xvfb-run -a -s '-screen 0 1280x1024x24' bench/ikmbench "$@"
