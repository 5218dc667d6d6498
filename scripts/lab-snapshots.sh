#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ikm30 contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares the lab window of two builds frame by frame: bench/labsnapshots.cpp (ikmlabsnapshots)
# clicks through both walkthroughs for a table of levels and keeps, after every click, the window's
# picture and every text it shows; this runs it from both builds at ratios 1 and 2, offscreen, and
# compares the texts and the hashes of the decoded pixels.
#
#   scripts/lab-snapshots.sh BASE_BUILD NEW_BUILD [OUT]
#
# Both builds need -DIKM_BUILD_BENCH=ON (the driver can be copied into an older tree, it finds the
# controls by their objectNames only). OUT (default: a temporary folder) keeps the pictures.
set -euo pipefail
if [ $# -lt 2 ]; then
  sed -n '2,10p' "$0" >&2
  exit 2
fi
out="${3:-$(mktemp -d)}"
status=0
for ratio in 1 2; do
  for side in base new; do
    build="$1"
    [ "$side" = new ] && build="$2"
    rm -rf "$out/$side-$ratio"
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$ratio" "$build/bench/ikmlabsnapshots" "$out/$side-$ratio" \
      >/dev/null 2>&1
  done
  frames="$(grep -c '^# frame' "$out/new-$ratio/frames.txt")"
  if cmp -s "$out/base-$ratio/frames.txt" "$out/new-$ratio/frames.txt"; then
    echo "ratio $ratio: $frames frames, every text and picture the same"
  else
    echo "ratio $ratio: frames differ (first lines of the difference):"
    diff "$out/base-$ratio/frames.txt" "$out/new-$ratio/frames.txt" | head -20 || true
    status=1
  fi
done
echo "pictures in $out"
exit "$status"
