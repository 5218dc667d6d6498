#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ikm30 contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows distribution of a Windows build: a portable zip and the NSIS installer.
#
#   scripts/package-windows.sh QT WINDOWS_BUILD LINUX_BUILD
#
# QT is the Qt for Windows (the last line scripts/setup-windows.sh prints); LINUX_BUILD gives
# the shipped bank (compiled by its ikmdb, the same bytes as ikmdb.exe writes) and ikmartwork,
# which draws the icon. Writes WINDOWS_BUILD/dist/ikm30-<version>/ (the folder the zip holds),
# WINDOWS_BUILD/ikm30-<version>-windows-x64.zip and WINDOWS_BUILD/ikm30-<version>-setup.exe.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
qt="$1"
out="$(cd "$2" && pwd)"
linux="$(cd "$3" && pwd)"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/CMakeCache.txt")"
[ -n "$version" ] || { echo "package-windows: no version in $out/CMakeCache.txt" >&2; exit 1; }
dist="$out/dist/ikm30-$version"
rm -rf "$out/dist"
mkdir -p "$dist/bin/platforms" "$dist/bin/styles" "$dist/bin/translations" "$dist/share/ikm30"

# The programs and what they load: Qt's libraries (Charts draws with OpenGL's widgets), the
# Windows platform plugin, the style of Windows' own controls, the MinGW runtime. The artwork
# is built in and the pictures are PNG, which Qt Gui reads itself: no image format plugin.
cp "$out/ikm30.exe" "$out/ikmdb.exe" "$out/ikmcoder.exe" "$dist/bin/"
for lib in Core Gui Widgets Charts Network OpenGL OpenGLWidgets; do
  cp "$qt/bin/Qt6$lib.dll" "$dist/bin/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$dist/bin/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$dist/bin/styles/"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  cp "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")" "$dist/bin/"
done
# Without the debugger's tables (a RelWithDebInfo build's programs, MinGW's runtime): a third
# of the size.
find "$dist/bin" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-debug {} +
# Qt's own texts (the buttons of message boxes, the file dialog) in Russian, where the program
# looks for them beside itself.
cp /usr/share/qt6/translations/qtbase_ru.qm "$dist/bin/translations/"
# The bank where the program looks for an installed one: share/ikm30 beside bin/.
cp "$linux/packaging/bank/Fat.IKM" "$linux/packaging/bank/VT1.IKM" "$linux/packaging/bank/N_Vopr.IKM" \
  "$dist/share/ikm30/"
cp "$root/packaging/copyright" "$dist/copyright.txt"
# The icon of the Start menu's entry, from the program's icon.
icons="$(mktemp -d)"
trap 'rm -rf "$icons"' EXIT
cmake --build "$linux" --target ikmartwork >/dev/null
"$linux/ikmartwork" --icon "$root/packaging/ikm30.svg" "$icons/ikm30" 2>/dev/null
icotool -c -o "$dist/bin/ikm30.ico" "$icons"/ikm30-{16,24,32,48,64,256}.png

# The portable zip: the folder as it is, with the files' times of the build.
zip_file="$out/ikm30-$version-windows-x64.zip"
rm -f "$zip_file"
(cd "$out/dist" && zip -qrX "$zip_file" "ikm30-$version")

# The installer's lists: each file into its folder, and the same deleted again, the folders
# (deepest first) removed only when empty, so nothing a user put there goes with them.
files="$icons/files.nsh"
remove="$icons/remove.nsh"
: >"$files"
: >"$remove"
while IFS= read -r dir; do
  win="${dir//\//\\}"
  echo "SetOutPath \"\$INSTDIR${win:+\\$win}\"" >>"$files"
  find "$dist/$dir" -maxdepth 1 -type f -printf '%f\n' | LC_ALL=C sort | while IFS= read -r f; do
    echo "File \"$dist/$dir/$f\"" >>"$files"
    echo "Delete \"\$INSTDIR${win:+\\$win}\\$f\"" >>"$remove"
  done
done < <(cd "$dist" && find . -type d -printf '%P\n' | LC_ALL=C sort)
(cd "$dist" && find . -mindepth 1 -type d -printf '%P\n' | LC_ALL=C sort -r) | while IFS= read -r dir; do
  echo "RMDir \"\$INSTDIR\\${dir//\//\\}\"" >>"$remove"
done
makensis -V2 -DVERSION="$version" -DDIST="$dist" -DFILES="$files" -DREMOVE="$remove" \
  -DOUTFILE="$out/ikm30-$version-setup.exe" "$root/packaging/windows/ikm30.nsi"
echo "$zip_file"
echo "$out/ikm30-$version-setup.exe"
