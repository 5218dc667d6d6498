#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ikm30 contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's pictures, taken from the program's own windows under a virtual X server
# (tests/screenshots/ikmshots.cpp says how each window is brought to its state):
#
#   scripts/screenshots.sh [BUILD]          takes them again into docs/screenshots/ (ratio 1)
#                                           and docs/screenshots/scale-150/ (QT_SCALE_FACTOR=1.5)
#   scripts/screenshots.sh --check [BUILD]  fails when a committed picture differs from what the
#                                           program shows now (decoded pixels, with the tolerance
#                                           for font rendering that ikmshots --compare states),
#                                           or when a picture is missing or left over
#
# BUILD is the build folder (default build/); ikmshots is built there first.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
check=0
if [ "${1:-}" = --check ]; then
  check=1
  shift
fi
build="${1:-$root/build}"
cmake --build "$build" --target ikmshots >/dev/null
shots="$(cd "$build" && pwd)/tests/ikmshots"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home"

# Only the virtual server and the ratio decide the pixels: no desktop's theme, style or scaling.
take() { # RATIO DIR
  env -u QT_STYLE_OVERRIDE -u QT_QPA_PLATFORMTHEME -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
    -u QT_AUTO_SCREEN_SCALE_FACTOR -u QT_FONT_DPI \
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$1" LC_ALL=C.UTF-8 HOME="$scratch/home" \
    XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share" \
    xvfb-run -a -s "-screen 0 1600x1200x24" "$shots" "$2" 2> >(grep -v '^QStandardPaths: XDG_RUNTIME_DIR' >&2)
}

take 1 "$scratch/new"
take 1.5 "$scratch/new/scale-150"

if [ "$check" = 0 ]; then
  for dir in "" scale-150/; do
    mkdir -p "$root/docs/screenshots/$dir"
    rm -f "$root/docs/screenshots/$dir"*.png
    cp "$scratch/new/$dir"*.png "$root/docs/screenshots/$dir"
  done
  echo "screenshots: $(find "$scratch/new" -name '*.png' | wc -l) pictures in docs/screenshots/"
  exit 0
fi

status=0
for dir in "" scale-150/; do
  committed="$root/docs/screenshots/$dir"
  for picture in "$committed"*.png; do
    [ -e "$scratch/new/$dir$(basename "$picture")" ] ||
      { echo "screenshots: docs/screenshots/$dir$(basename "$picture") is no longer taken"; status=1; }
  done
  for picture in "$scratch/new/$dir"*.png; do
    [ -e "$committed$(basename "$picture")" ] ||
      { echo "screenshots: docs/screenshots/$dir$(basename "$picture") is missing"; status=1; }
  done
  QT_QPA_PLATFORM=offscreen "$shots" --compare "$committed" "$scratch/new/$dir"*.png 2>/dev/null || status=1
done
[ "$status" = 0 ] || echo "screenshots: take them again with scripts/screenshots.sh"
exit "$status"
