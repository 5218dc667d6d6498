#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ikm30 contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows toolchain (idempotent): installs Debian's MinGW-w64 cross compiler, Wine,
# NSIS and icotool, fetches Debian's Qt sources, checks them, and builds Qt Base and Qt Charts
# for 64-bit Windows into a cache folder outside the tree, named by the Qt version and a hash of
# the build's options, so that a second run only finds it there. Prints the Qt prefix as its
# last line.
#
# Environment: IKM_WINDOWS_CACHE (default /var/cache/ikm30-windows), IKM_JOBS (default: cores).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cache="${IKM_WINDOWS_CACHE:-/var/cache/ikm30-windows}"
jobs="${IKM_JOBS:-$(nproc)}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
  wine wine64 nsis zip unzip icoutils dpkg-dev xz-utils
  cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
  xvfb xauth xdotool x11-apps
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

# Debian's source packages: a deb-src entry of our own, left in place (README "Windows") so that
# a later run and `apt-get source` by hand find the same sources.
sources_list=/etc/apt/sources.list.d/ikm30-windows-src.sources
if [ ! -f "$sources_list" ]; then
  $sudo tee "$sources_list" >/dev/null <<'EOF'
# Debian's Qt sources, from which scripts/setup-windows.sh builds Qt for Windows.
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  need_update=1
fi
if [ ${#missing[@]} -gt 0 ] || [ "${need_update:-0}" = 1 ]; then
  $sudo apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The Qt for Windows is that of the host: moc, rcc and uic run from the host, and the project
# is the same on both. Its build is named by the version and by what builds it.
qt_version="$(dpkg-query -W -f='${source:Upstream-Version}' qt6-base-dev)"
qt_version="${qt_version%%+*}"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  # Debian's tarball holds no wintab header; the program takes no tablet input.
  -DFEATURE_tabletevent=OFF
  # The Windows platform plugin of this Qt does not compile without OpenGL, so it stays on.
  -DINPUT_opengl=desktop
  -DFEATURE_sql=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF
)
key="$( (printf '%s\n' "${qt_options[@]}"; cat "$toolchain"; x86_64-w64-mingw32-g++-posix --version | head -1) \
  | sha256sum | cut -c1-12)"
prefix="$cache/qt-$qt_version-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

$sudo mkdir -p "$cache"
work="$(mktemp -d "$cache/build.XXXXXX")"
trap 'rm -rf "$work"' EXIT
log="$cache/qt-$qt_version-$key.log"
: >"$log"
fail() {
  echo "setup-windows: $1 failed; the last lines of $log:" >&2
  tail -n 40 "$log" >&2
  exit 1
}

# apt-get source checks each file against the hashes of the Sources index, whose Release file
# is signed by Debian's archive key; dpkg-source then checks each file again against the
# Checksums-Sha256 of its .dsc while it unpacks and applies Debian's patches, and fails on any
# mismatch. The source is the one of the host's Qt packages, so both Qts are the same.
fetch() {
  local package="$1" binary="$2" version
  version="$(dpkg-query -W -f='${source:Version}' "$binary")"
  (cd "$work" && apt-get source --download-only "$package=$version") >>"$log" 2>&1 \
    || fail "fetching the source of $package $version"
  (cd "$work" && dpkg-source -x "${package}_${version#*:}.dsc" "$work/$package") >>"$log" 2>&1 \
    || fail "checking and unpacking ${package}_${version#*:}.dsc"
}

build_module() {
  local name="$1" source="$2"
  shift 2
  cmake -S "$source" -B "$work/build-$name" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@" >>"$log" 2>&1 \
    || fail "configuring Qt's $name"
  cmake --build "$work/build-$name" -j"$jobs" >>"$log" 2>&1 || fail "building Qt's $name"
  cmake --install "$work/build-$name" >>"$log" 2>&1 || fail "installing Qt's $name"
}
# Each module marks its installation done, so a run cut short starts again where it stopped.
if [ ! -f "$prefix/.qtbase-complete" ]; then
  rm -rf "$prefix"
  fetch qt6-base qt6-base-dev
  build_module qtbase "$work/qt6-base" "${qt_options[@]}"
  touch "$prefix/.qtbase-complete"
fi
fetch qt6-charts qt6-charts-dev
build_module qtcharts "$work/qt6-charts" -DCMAKE_BUILD_TYPE=Release -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
touch "$prefix/.complete"
echo "$prefix"
