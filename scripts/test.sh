#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ikm30 contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test (no display needed):
#  0. the sources follow .clang-format, every folder includes only the floors below it,
#     every file states its licence (reuse lint), and every relative link of the Markdown
#     documents leads to a file and a heading there (scripts/check-links.sh);
#  1. the whole suite on the normal build, whose executables take no library from a folder
#     users write (scripts/check-rpath.sh); the manual pages agree with the tools' --help
#     (scripts/check-manpages.sh), the README's and the pages' runnable examples run
#     (scripts/run-examples.sh), and the committed screenshots show what the program's windows
#     show now (scripts/screenshots.sh --check, under a virtual X server);
#  2. the Debian package: built, checked by lintian and appstreamcli, unpacked and started;
#  3. the whole suite again built with AddressSanitizer and UndefinedBehaviorSanitizer;
#  4. every fuzz target for a bounded time;
#  5. the program, the tools and the tests cross-built for Windows, the widget-free tests and the
#     artwork's run under Wine, the tools' output compared with the Linux build's, the Windows
#     zip and installer made, installed, used and uninstalled under Wine (scripts/test-windows.sh;
#     its Qt is built once).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
IKM_WITH_CHECKS=1 "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen

echo "== form"
"$root/scripts/format.sh" --check
"$root/scripts/check-layers.sh"
reuse --root "$root" lint --quiet || reuse --root "$root" lint
"$root/scripts/check-links.sh"

echo "== tests"
IKM_BUILD_DIR="$root/build" "$root/scripts/build.sh"
(cd "$root/build" && ctest --output-on-failure -j"$(nproc)")
"$root/scripts/check-rpath.sh" "$root/build"
"$root/scripts/check-manpages.sh" "$root/build"
"$root/scripts/run-examples.sh" "$root/build"
"$root/scripts/screenshots.sh" --check "$root/build"

echo "== package"
"$root/scripts/check-package.sh" "$root/build"

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
IKM_BUILD_DIR="$root/build-asan" IKM_BUILD_TYPE=Debug "$root/scripts/build.sh" -DIKM_SANITIZE=ON
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
(cd "$root/build-asan" && ctest --output-on-failure -j"$(nproc)")
"$root/scripts/check-rpath.sh" "$root/build-asan"

echo "== fuzzing"
"$root/scripts/fuzz.sh"

echo "== Windows (cross-built, under Wine)"
"$root/scripts/test-windows.sh" "$root/build"
