#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ikm30 contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build folder given (default build/) and checks it as a lab's
# administrator and a student would meet it: lintian and appstreamcli find no error, the unpacked
# executables take no library from a folder users write, the desktop entry is clean for
# desktop-file-validate, the manual pages read without a warning in a POSIX locale and in UTF-8,
# Qt's Russian texts are recommended with the program, the unpacked ikmdb passes the unpacked
# bank, no library planted in the working directory or beside the program is loaded, and the
# program started in an empty working directory finds its bank and writes its report in the
# user's data folder, where ikmdb report finds it. Nothing of the machine's own settings
# (/etc/ikm30) or home is read by the test program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"

rm -f "$build"/ikm30_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=("$build"/ikm30_*_amd64.deb)
[ -f "${deb[0]}" ] || { echo "check-package: no ikm30_<version>_amd64.deb in $build"; exit 1; }
deb="${deb[0]}"
echo "$(basename "$deb")"

# Warnings are shown and any error fails; the warnings kept, and why, are in the README.
lintian --fail-on error "$deb"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
unpacked="$scratch/unpacked"
dpkg-deb -x "$deb" "$unpacked"
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
# desktop-file-validate's hints (two main categories, for one) are shown and fail as well.
validated="$(desktop-file-validate "$unpacked"/usr/share/applications/ikm30.desktop 2>&1)" || true
[ -z "$validated" ] || { echo "$validated"; echo "check-package: the desktop entry is not clean"; exit 1; }
# A fresh account's POSIX locale shows the pages in ASCII: every letter must reach the page.
for page in "$unpacked"/usr/share/man/man1/*.1.gz; do
  for locale in C C.UTF-8; do
    warnings="$(LC_ALL=$locale MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || { echo "$warnings"; echo "check-package: $(basename "$page") in LC_ALL=$locale"; exit 1; }
  done
done
dpkg-deb -f "$deb" Recommends | grep -qw qt6-translations-l10n ||
  { echo "check-package: the package does not recommend qt6-translations-l10n"; exit 1; }
"$root/scripts/check-rpath.sh" "$unpacked"
"$unpacked/usr/bin/ikmdb" check "$unpacked/usr/share/ikm30"

# A copy of a real library, planted where a student could: the loader must resolve every
# library exactly as it does without the copies (a copy found through an empty entry shows as a
# bare name, through $ORIGIN by its path).
empty="$scratch/work"
mkdir -p "$empty"
trace() { (cd "$empty" && LD_TRACE_LOADED_OBJECTS=1 "$unpacked/usr/bin/$1" | sed 's/ (0x[0-9a-f]*)$//'); }
core="$(trace ikm30 | sed -n 's/^\s*libQt6Core\.so\.6 => //p')"
planted=("$empty/libQt6Core.so.6" "$unpacked/usr/bin/libQt6Core.so.6" "$unpacked/usr/lib/libQt6Core.so.6")
for program in ikm30 ikmdb ikmcoder; do
  clean="$(trace "$program")"
  mkdir -p "$unpacked/usr/lib"
  for copy in "${planted[@]}"; do cp "$core" "$copy"; done
  if ! diff <(echo "$clean") <(trace "$program"); then
    echo "check-package: $program loads a library planted in a folder users write"
    exit 1
  fi
  rm "${planted[@]}"
done

# The program's start, up to the test taken and the report read by the unpacked ikmdb, by a test
# program put beside the unpacked one, so that it finds the bank as the program does; in an empty
# working directory and an empty home.
cp "$build/tests/tst_package" "$unpacked/usr/bin/"
mkdir -p "$scratch/home"
(cd "$empty" && HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/.local/share" \
  XDG_CACHE_HOME="$scratch/home/.cache" QT_QPA_PLATFORM=offscreen "$unpacked/usr/bin/tst_package")
