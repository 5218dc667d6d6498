#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ikm30 contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs each for a bounded time on a copy of its seed
# corpus (fuzz/corpus/<name>). Any crash, leak, hang or undefined behaviour fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${IKM_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${IKM_FUZZ_SECONDS:-60}"
# A fixed seed makes a run repeatable; IKM_FUZZ_SEED=0 lets libFuzzer pick one.
seed="${IKM_FUZZ_SEED:-1}"
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DIKM_BUILD_FUZZ=ON -DIKM_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzzers
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] && [ -f "$target" ] || continue
  name="$(basename "$target")"
  corpus="$work/${name#fuzz_}"
  mkdir -p "$corpus"
  cp -r "$root/fuzz/corpus/${name#fuzz_}/." "$corpus/" 2>/dev/null || true
  echo "== $name for ${seconds}s"
  if ! "$target" -seed="$seed" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$work/$name-" "$corpus" >"$work/$name.log" 2>&1; then
    tail -40 "$work/$name.log"
    for artifact in "$work/$name-"*; do
      [ -f "$artifact" ] && { echo "-- input $(basename "$artifact"):"; xxd "$artifact" | head -20; }
    done
    status=1
  else
    grep -E '^Done|DONE' "$work/$name.log" | tail -1
  fi
done
exit $status
