#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ikm30 contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the program, its tools and its tests need on Debian 12 (idempotent).
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  qt6-l10n-tools qt6-tools-dev libxcb1-dev
  qt6-translations-l10n
  fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth
  # Sound through the coders: Qt Multimedia plays it, libsoxr brings a WAV file to 8 kHz; espeak-ng
  # and SoX make the test phrase (scripts/make-phrase.sh); the sound test records the explorer's
  # sound from a PulseAudio null sink with parec.
  qt6-multimedia-dev libsoxr-dev espeak-ng sox pulseaudio pulseaudio-utils
  # The lab report's tests read its PDF back (pdftotext, pdffonts).
  poppler-utils
  # The Debian package: CPack's dpkg-shlibdeps is in dpkg-dev and needs file.
  dpkg-dev file
)
if [ "${IKM_WITH_CHECKS:-0}" = 1 ]; then
  # Sanitizer and fuzzing runs: clang with its runtime libraries; the formatting check; the
  # Debian package's checks (readelf is in binutils, desktop-file-validate is in
  # desktop-file-utils, groff's man macros in man-db); the licence check (reuse).
  packages+=(clang libclang-rt-14-dev clang-format binutils lintian appstream
    desktop-file-utils man-db reuse)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
