#!/usr/bin/env bash
# Sets up, builds and starts the program in run/, the directory that holds its question database
# and where it writes its test report.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
mkdir -p "$root/run"
cd "$root/run"
exec "${IKM_BUILD_DIR:-$root/build}/ikm30"
