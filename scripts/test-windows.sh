#!/usr/bin/env bash
# The Windows stage of the test command: cross-builds the tools and the widget-free tests for
# 64-bit Windows against the Qt that scripts/setup-windows.sh makes, runs every test under Wine,
# and compares the tools' output under Wine byte for byte with the Linux build's.
#
#   scripts/test-windows.sh [LINUX_BUILD]     (default build/, made by scripts/build.sh)
#
# Environment: IKM_WINDOWS_BUILD_DIR (default build-windows/). Everything it prints at length
# goes to files in $IKM_WINDOWS_BUILD_DIR/logs; on a failure their last lines are shown.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
linux="$(cd "${1:-$root/build}" && pwd)"
out="${IKM_WINDOWS_BUILD_DIR:-$root/build-windows}"
logs="$out/logs"
mkdir -p "$logs"
rm -f "$logs"/*

fail() {
  echo "test-windows: $1" >&2
  shift
  for log in "$@"; do
    [ -f "$log" ] || continue
    echo "--- last lines of $log" >&2
    tail -n 30 "$log" >&2
  done
  exit 1
}

start=$(date +%s)
"$root/scripts/setup-windows.sh" >"$logs/setup.log" 2>&1 || fail "the Windows toolchain failed" "$logs/setup.log"
qt="$(tail -n 1 "$logs/setup.log")"
[ -f "$qt/.complete" ] || fail "the Windows toolchain gave no Qt" "$logs/setup.log"
echo "Qt for Windows: $qt ($(($(date +%s) - start)) s)"

# The same project and flags as on Linux, warnings as errors; the program's windows need Qt Svg,
# which this Qt lacks (see IKM_BUILD_GUI).
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_PREFIX_PATH="$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CXX_FLAGS="-Werror" -DIKM_BUILD_GUI=OFF >"$logs/configure.log" 2>&1 \
  || fail "configuring the Windows build failed" "$logs/configure.log"
cmake --build "$out" -j"${IKM_JOBS:-$(nproc)}" >"$logs/build.log" 2>&1 \
  || fail "the Windows build failed" "$logs/build.log"

# The DLLs the programs load, beside them as in the distribution: Qt's and the MinGW runtime.
runtime_dlls=(
  "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)"
  "$(x86_64-w64-mingw32-g++-posix -print-file-name=libgcc_s_seh-1.dll)"
  "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)"
  "$qt/bin/Qt6Core.dll" "$qt/bin/Qt6Network.dll" "$qt/bin/Qt6Test.dll"
)
for dir in "$out" "$out/tests"; do
  cp "${runtime_dlls[@]}" "$dir/"
done

# A prefix of this run's own, without the .NET and HTML engines Wine would offer to download.
wine_home="$(mktemp -d)"
export WINEPREFIX="$wine_home/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
export LC_ALL=C.UTF-8 LANG=C.UTF-8
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$wine_home"
}
trap cleanup EXIT
wineboot --init >"$logs/wineboot.log" 2>&1 || fail "wineboot failed" "$logs/wineboot.log"
wineserver -w

failed=0
passed=0
pending=0
# Classes that do not pass on Windows yet, each for a fault of its own that only Windows shows
# (README "Windows"): they run, and what they report is shown, but they fail no one's change.
# Take a class off the list once it passes here.
pending_classes=" ${IKM_WINDOWS_PENDING-} "
for exe in "$out"/tests/tst_*.exe; do
  name="$(basename "$exe" .exe)"
  # QtTest's standard output does not reach a pipe under Wine; a file does, one for each class
  # (the classes of an executable would write over each other's).
  classes="$(sed -n 's/^IKM_TEST(\(.*\))$/\1/p' "$root/tests/${name#tst_}"/*.cpp)"
  [ -n "$classes" ] || fail "no test class found for $name"
  for class in $classes; do
    result="$logs/$name-$class.txt"
    if (cd "$logs" && timeout 300 wine "$exe" -class "$class" -o "$(basename "$result"),txt" \
      >"$name-$class.console.log" 2>&1) && grep -q '^Totals: [0-9]* passed, 0 failed' "$result"; then
      passed=$((passed + 1))
    elif [[ "$pending_classes" == *" $class "* ]]; then
      pending=$((pending + 1))
      echo "pending under Wine: $name -class $class ($(tail -n 2 "$result" 2>/dev/null | grep -o '^Totals: [^,]*, [^,]*' || echo "no result"))"
    else
      failed=$((failed + 1))
      echo "FAIL under Wine: $name -class $class" >&2
      grep -E '^(FAIL|XPASS|QFATAL)|Loc:|Actual|Expected' "$result" 2>/dev/null | head -n 20 >&2 || true
      tail -n 5 "$logs/$name-$class.console.log" >&2 || true
    fi
  done
done

# The tools under Wine against the Linux ones, each side in a working folder of its own with the
# same inputs and relative names, so that what they print cannot differ by a path.
work="$wine_home/tools"
for side in linux windows; do
  mkdir -p "$work/$side"
  cp "$root/questions/ikm30.txt" "$work/$side/ikm30.txt"
  # A class's report as the test window writes it: Windows-1251, CR LF, two students.
  printf '%s\r\n' "" "####################################################################" "" \
    "02.01.2027 10:15:00" "" "Учебная группа: ТК-21" "Фамилия, инициалы /или номер бригады/: Белова А. В." \
    "Оценка - 4 (хорошо)" "" "Вопрос №1" "Текст" "1) да" "Дан ответ 1       Правильный ответ 1" \
    "" "####################################################################" "" \
    "02.01.2027 10:40:00" "" "Учебная группа: ТК-21" "Фамилия, инициалы /или номер бригады/: Орлов Д. С." \
    "Оценка - 3 (удовлетворительно)" | iconv -f UTF-8 -t WINDOWS-1251 >"$work/$side/test.ikm"
done
# A path as the side's tool writes it: on Windows with backslashes, and absolute ones on drive Z:.
unpath() {
  sed -e 's#Z:\\#/#g' -e 's#\\#/#g' -e "s#$work/\(linux\|windows\)#DIR#g" "$1" >"$1.unpathed"
  mv "$1.unpathed" "$1"
}
# compare NAME TOOL ARGS...: the same exit status and the same bytes on standard output. With
# NAME ending in ":paths", the paths in it are compared as paths.
compare() {
  local what="${1%:paths}" paths="" tool="$2"
  [ "$what" != "$1" ] && paths=1
  shift 2
  local linux_status=0 windows_status=0
  (cd "$work/linux" && "$linux/$tool" "$@" >"$what.out" 2>"$what.err") || linux_status=$?
  (cd "$work/windows" && timeout 120 wine "$out/$tool.exe" "$@" >"$what.out" 2>"$what.err") \
    || windows_status=$?
  if [ -n "$paths" ]; then
    unpath "$work/linux/$what.out"
    unpath "$work/windows/$what.out"
  fi
  if [ "$linux_status" = "$windows_status" ] && cmp -s "$work/linux/$what.out" "$work/windows/$what.out"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL under Wine: $tool $* (exit $windows_status, on Linux $linux_status)" >&2
    diff "$work/linux/$what.out" "$work/windows/$what.out" | head -n 10 >&2 || true
    head -n 5 "$work/windows/$what.err" >&2
  fi
}
# same FILE...: the files the two sides wrote are the same bytes.
same() {
  for f in "$@"; do
    if cmp -s "$work/linux/$f" "$work/windows/$f"; then
      passed=$((passed + 1))
    else
      failed=$((failed + 1))
      echo "FAIL under Wine: $f differs from the Linux build's" >&2
    fi
  done
}
compare build:paths ikmdb build ikm30.txt bank
same bank/Fat.IKM bank/VT1.IKM bank/N_Vopr.IKM
compare check ikmdb check bank
compare dump:paths ikmdb dump bank
compare dump-file:paths ikmdb dump bank dumped.txt
unpath "$work/linux/dumped.txt"
unpath "$work/windows/dumped.txt"
same dumped.txt
compare report-csv ikmdb report --csv test.ikm
compare report ikmdb report test.ikm
compare encode ikmcoder encode --csv 171 -37,5 2100
compare encode-table ikmcoder encode 171 -37,5 2100
compare snr ikmcoder snr --csv
compare characteristic ikmcoder characteristic --csv
compare error ikmcoder error --csv
compare signal ikmcoder signal --csv

wineserver -k >/dev/null 2>&1 || true
echo "Windows stage: $passed passed, $failed failed, $pending pending ($(($(date +%s) - start)) s)"
[ "$failed" = 0 ]
