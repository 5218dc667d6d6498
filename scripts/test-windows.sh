#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ikm30 contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows stage of the test command: cross-builds the program, the tools and the tests for
# 64-bit Windows against the Qt that scripts/setup-windows.sh makes, runs the widget-free tests
# and those of the artwork under Wine, compares the tools' output under Wine (from the portable
# zip) byte for byte with the Linux build's, and installs the installer silently, starts the
# installed program in a virtual X display, closes it from its menu and uninstalls it again.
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

# The artwork as the host's Qt Svg records it, for a Qt without Qt Svg (src/toolkit/artworksource.h).
cmake --build "$linux" --target ikmartwork >"$logs/artwork.log" 2>&1 \
  || fail "building ikmartwork on the host failed" "$logs/artwork.log"
# The same project and flags as on Linux, warnings as errors.
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_PREFIX_PATH="$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CXX_FLAGS="-Werror" -DIKM_BUILD_GUI=ON -DIKM_ARTWORK_TOOL="$linux/ikmartwork" \
  >"$logs/configure.log" 2>&1 || fail "configuring the Windows build failed" "$logs/configure.log"
cmake --build "$out" -j"${IKM_JOBS:-$(nproc)}" >"$logs/build.log" 2>&1 \
  || fail "the Windows build failed" "$logs/build.log"
"$root/scripts/package-windows.sh" "$qt" "$out" "$linux" >"$logs/package.log" 2>&1 \
  || fail "making the Windows distribution failed" "$logs/package.log"
zip_file="$(tail -n 2 "$logs/package.log" | head -n 1)"
setup="$(tail -n 1 "$logs/package.log")"

# The DLLs the programs load, beside them as in the distribution: Qt's and the MinGW runtime.
runtime_dlls=(
  "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)"
  "$(x86_64-w64-mingw32-g++-posix -print-file-name=libgcc_s_seh-1.dll)"
  "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)"
  "$qt/bin/Qt6Core.dll" "$qt/bin/Qt6Network.dll" "$qt/bin/Qt6Test.dll" "$qt/bin/Qt6Gui.dll"
  "$qt/bin/Qt6Widgets.dll" "$qt/bin/Qt6Charts.dll" "$qt/bin/Qt6OpenGL.dll" "$qt/bin/Qt6OpenGLWidgets.dll"
)
for dir in "$out" "$out/tests"; do
  cp "${runtime_dlls[@]}" "$dir/"
  mkdir -p "$dir/platforms"
  cp "$qt/plugins/platforms/qwindows.dll" "$dir/platforms/"
done

# A prefix of this run's own, without the .NET and HTML engines Wine would offer to download.
wine_home="$(mktemp -d)"
# Its menu entries stay in the prefix (no winemenubuilder), and its home is the run's own.
mkdir -p "$wine_home/home"
export WINEPREFIX="$wine_home/prefix" WINEDEBUG=-all WINEARCH=win64 HOME="$wine_home/home"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LC_ALL=C.UTF-8 LANG=C.UTF-8
xvfb=""
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$wine_home"
}
trap cleanup EXIT
# A virtual display of this run's own, on a number the server finds free: the windows platform
# plugin draws there (the offscreen one takes minutes to start under Wine).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$wine_home/display" >"$logs/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 300); do
  [ -s "$wine_home/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[ -s "$wine_home/display" ] || fail "the virtual display did not start" "$logs/xvfb.log"
export DISPLAY=":$(head -n 1 "$wine_home/display")"
wineboot --init >"$logs/wineboot.log" 2>&1 || fail "wineboot failed" "$logs/wineboot.log"
wineserver -w

failed=0
passed=0
pending=0
# Classes that do not pass on Windows yet, each for a fault of its own that only Windows shows
# (README "Windows"): they run, and what they report is shown, but they fail no one's change.
# Take a class off the list once it passes here.
pending_classes=" ${IKM_WINDOWS_PENDING-} "
# The widget-free test programs, and those of the windows that pass under Wine in the display.
gui_tests="${IKM_WINDOWS_GUI_TESTS-art}"
guiless="$(sed -n 's/^ikm_add_test(\([a-z]*\) GUILESS.*/\1/p' "$root"/tests/*/CMakeLists.txt)"
for sub in $guiless $gui_tests; do
  exe="$out/tests/tst_$sub.exe"
  name="tst_$sub"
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

# The tools from the portable zip, as a lab unpacks it.
unzip -q "$zip_file" -d "$wine_home/zip"
portable="$(echo "$wine_home"/zip/ikm30-*)"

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
  (cd "$work/windows" && timeout 120 wine "$portable/bin/$tool.exe" "$@" >"$what.out" 2>"$what.err") \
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

# The installer as a lab runs it: silently, with the department's settings beside it.
mkdir -p "$wine_home/rollout"
printf '%s\r\n' "[title]" "institution=КОЛЛЕДЖ СВЯЗИ" "department=Отделение многоканальных систем" \
  | iconv -f UTF-8 -t WINDOWS-1251 >"$wine_home/rollout/ikm30.ini"
cp "$setup" "$wine_home/rollout/"
drive_c="$WINEPREFIX/drive_c"
installed="$drive_c/Program Files/ikm30"
menu_entry="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/ИКМ-30/Кодер ЦСП ИКМ-30.lnk"
settings="$drive_c/ProgramData/ikm30/ikm30.ini"
# check WHAT COMMAND...: counts a check that passes, names one that fails.
check() {
  local what="$1"
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL under Wine: $what" >&2
  fi
}
# poll CONDITION...: true once the command is, tried for at most a minute (IKM_POLL tenths of a
# second).
poll() {
  for _ in $(seq "${IKM_POLL:-600}"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
(cd "$wine_home/rollout" && timeout 300 wine "$(basename "$setup")" /S >"$logs/install.log" 2>&1) \
  || echo "the installer exited with $?" >>"$logs/install.log"
wineserver -w
check "the installer puts the program into Program Files" test -f "$installed/bin/ikm30.exe"
check "the installer makes the Start menu's entry" test -f "$menu_entry"
check "the installer puts the settings into ProgramData" cmp -s "$settings" "$wine_home/rollout/ikm30.ini"
for f in $(cd "$portable" && find . -type f | sort); do
  cmp -s "$portable/$f" "$installed/$f" || { echo "FAIL under Wine: the installer's $f is not the zip's" >&2; failed=$((failed + 1)); }
done

# started_and_closed TITLE: the installed program shows its menu within a minute, in a working
# folder with no bank of its own, and its "Выход" closes it: the process ends, with status 0.
started_and_closed() {
  mkdir -p "$wine_home/class"
  (cd "$wine_home/class" && exec wine "C:\\Program Files\\ikm30\\bin\\ikm30.exe" >"$logs/ikm30.log" 2>&1) &
  local program=$! window="" status=0
  for _ in $(seq 600); do
    window="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)" || true
    [ -n "$window" ] && break
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    kill "$program" 2>/dev/null
    echo "no window \"$1\" appeared" >>"$logs/ikm30.log"
    return 1
  fi
  # The menu's "Выход" button, where the window has it (8, 288; 217 x 33); clicked again while
  # the program runs on, as a window just shown may not take the mouse yet.
  for _ in $(seq 12); do
    xdotool mousemove --window "$window" 116 304 click 1 2>/dev/null || true
    IKM_POLL=50 poll bash -c "! kill -0 $program 2>/dev/null" && break
  done
  if kill -0 "$program" 2>/dev/null; then
    kill "$program" 2>/dev/null
    echo "the program did not end after \"Выход\"" >>"$logs/ikm30.log"
    return 1
  fi
  wait "$program" || status=$?
  [ "$status" = 0 ] || echo "the program ended with status $status" >>"$logs/ikm30.log"
  [ "$status" = 0 ]
}
check "the installed ikm30.exe starts, shows its menu and closes (see $logs/ikm30.log)" \
  started_and_closed 'Лабораторная работа "Кодер ЦСП ИКМ-30"'

visible() { # NAME: the first visible window of that name, printed
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .
}
report_file() {
  find "$drive_c/users" -iname test.ikm 2>/dev/null | grep .
}
# report_holds PATTERN: the report as the Linux ikmdb reads it has a line of the student's that
# matches: a started test's has no mark, a finished one's has it.
report_holds() {
  local file
  file="$(report_file)" && "$linux/ikmdb" report --csv "$file" >"$logs/report.csv" 2>>"$logs/ikm30-test.log" \
    && grep -q -E "^[0-9.]+ [0-9:]+;TK-21;Ivanov;$1\$" "$logs/report.csv"
}
# takes_a_test: a student takes the test in the installed program, by the mouse and keyboard,
# as on Linux (the windows are laid out alike): "Тестирование", the group and name, the first
# answer to every question, "Ok"; the report it writes, Windows-1251, is the Linux ikmdb's to read.
takes_a_test() {
  mkdir -p "$wine_home/class"
  (cd "$wine_home/class" && exec wine "C:\\Program Files\\ikm30\\bin\\ikm30.exe" >"$logs/ikm30-test.log" 2>&1) &
  local program=$! menu test box found=""
  menu="$(poll visible 'Лабораторная работа "Кодер ЦСП ИКМ-30"')" || return 1
  xdotool mousemove --window "$menu" 116 144 click 1
  test="$(poll visible '^Тестирование$')" || return 1
  # A window just shown may not take the keys yet: the entry is made again until the report
  # shows the test started.
  for _ in $(seq 10); do
    xdotool mousemove --window "$test" 380 52 click 1 key ctrl+a type "TK-21"
    xdotool mousemove --window "$test" 380 76 click 1 key ctrl+a type "Ivanov"
    xdotool mousemove --window "$test" 480 128 click 1
    IKM_POLL=50 poll report_holds ';;[^;]+' && break
  done
  # The questions come up once the bank is read: answering goes round them until "Ok" finds them
  # all answered and the report is written; a round begun before they were there leaves some
  # unanswered, and the box that says so is closed for the next round.
  for _ in $(seq 20); do
    for _ in $(seq 12); do
      xdotool mousemove --window "$test" 80 224 click 1 mousemove --window "$test" 139 325 click 1
    done
    xdotool mousemove --window "$test" 420 328 click 1
    if IKM_POLL=50 poll report_holds '[0-9]+;[0-9]+;[^;]+'; then
      found=1
      break
    fi
    box="$(xdotool search --onlyvisible --name . 2>/dev/null | grep -v -x -e "$menu" -e "$test" | head -n 1)" || true
    [ -n "$box" ] && xdotool key Return
  done
  kill "$program" 2>/dev/null
  wineserver -k >/dev/null 2>&1 || true
  [ -n "$found" ] || echo "no report with the student's mark (read: $logs/report.csv)" >>"$logs/ikm30-test.log"
  [ -n "$found" ]
}
check "a test taken in the installed ikm30.exe, its report read by the Linux ikmdb (see $logs/ikm30-test.log)" \
  takes_a_test
# The first question as the report has it is one of the shipped source's, letter for letter: the
# program read the Windows-1251 bank right.
question_read_right() {
  local file line
  file="$(report_file)" || return 1
  line="$(iconv -f WINDOWS-1251 -t UTF-8 "$file" | tr -d '\r' | grep -A1 -m1 '^Вопрос №1$' | tail -n 1)"
  [ -n "$line" ] && grep -qxF -- "? $line" "$root/questions/ikm30.txt"
}
check "the report's questions are the bank's" question_read_right

(timeout 300 wine "C:\\Program Files\\ikm30\\Uninstall.exe" /S >"$logs/uninstall.log" 2>&1) \
  || echo "the uninstaller exited with $?" >>"$logs/uninstall.log"
# The uninstaller runs on from a copy of itself in the temporary folder; it is done when Wine is.
wineserver -w
check "the uninstaller removes the program's folder" test ! -e "$installed"
check "the uninstaller removes the Start menu's entry" test ! -e "$(dirname "$menu_entry")"
check "the uninstaller removes the settings it installed" test ! -e "$(dirname "$settings")"
check "the uninstaller removes its registry entry" \
  bash -c '! wine reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ikm30" >/dev/null 2>&1'

wineserver -k >/dev/null 2>&1 || true
echo "Windows stage: $passed passed, $failed failed, $pending pending ($(($(date +%s) - start)) s)"
[ "$failed" = 0 ]
