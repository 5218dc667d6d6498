#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ikm30 contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every file of the project that can carry one a licence header in its own comment
# syntax: the copyright line and the licence identifier that `reuse lint` reads. A file that
# has a licence identifier already is left as it is, so the script can run again at any time.
# Files that cannot carry a header (pictures, data, texts the program shows line by line) are
# covered by .reuse/dep5 and skipped; a file of a kind the script does not know is named, and
# the exit status is 1, so that it goes into dep5 or gets a comment syntax here.
#
#   scripts/spdx-headers.sh [FILE...]   (default: every file git tracks or would track)
#
# The holder and the year are settings: IKM_COPYRIGHT_HOLDER, IKM_COPYRIGHT_YEAR.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
holder="${IKM_COPYRIGHT_HOLDER:-The ikm30 contributors}"
year="${IKM_COPYRIGHT_YEAR:-2026}"
licence="GPL-3.0-or-later"
# REUSE-IgnoreStart
copyright_tag="SPDX-FileCopyrightText"
licence_tag="SPDX-License-Identifier"
# REUSE-IgnoreEnd

# The patterns of dep5's "Files:" lines; dep5's "*" matches "/" too, as bash's [[ == ]] does.
covered=()
while read -r -a words; do
  [ "${words[0]:-}" = "Files:" ] && covered+=("${words[@]:1}")
done <"$root/.reuse/dep5"

in_dep5() {
  local pattern
  for pattern in "${covered[@]}"; do
    # shellcheck disable=SC2053 # the pattern is a glob on purpose
    [[ $1 == $pattern ]] && return 0
  done
  return 1
}

# The comment style of a file: line (a prefix for each line), html (<!-- -->), or nothing.
style_of() {
  case "$1" in
    *.cpp | *.h) echo "line //" ;;
    *.sh | */CMakeLists.txt | CMakeLists.txt | *.cmake | .gitignore | .clang-format | *.supp | \
      .ci/* | *.desktop | *.ini | *.toml | *.yml | *.yaml | *.py | questions/*.txt)
      echo "line #" ;;
    *.nsi) echo "line ;" ;;
    *.[1-9]) echo "line .\\\"" ;;
    *.md | *.svg | *.xml | *.xml.in | *.html) echo "html" ;;
    *) echo "" ;;
  esac
}

# Writes the header into FILE: after a first line that must stay first (a shell's "#!", an XML
# declaration, a manual page's coding line), otherwise at the top; a blank line follows it
# where the file's syntax allows one.
add_header() {
  local file="$1" style="$2" prefix="" first="" keep_first=0 header tmp
  if [ "${style%% *}" = line ]; then
    prefix="${style#line }"
    header="$prefix $copyright_tag: $year $holder"$'\n'"$prefix $licence_tag: $licence"$'\n'
  else
    header="<!-- $copyright_tag: $year $holder -->"$'\n'"<!-- $licence_tag: $licence -->"$'\n'
  fi
  IFS= read -r first <"$file" || true
  case "$first" in
    '#!'* | '<?xml'* | '.\" -*-'*) keep_first=1 ;;
  esac
  tmp="$(mktemp "$file.XXXXXX")"
  {
    if [ "$keep_first" = 1 ]; then
      head -n 1 "$file"
      printf '%s' "$header"
      tail -n +2 "$file"
    else
      printf '%s' "$header"
      # C++, scripts and Markdown read better with the header apart; a manual page or a
      # desktop entry takes no blank line.
      case "$file" in *.cpp | *.h | *.sh | *.md | */CMakeLists.txt | CMakeLists.txt | *.cmake) echo ;; esac
      cat "$file"
    fi
  } >"$tmp"
  chmod --reference="$file" "$tmp"
  mv "$tmp" "$file"
}

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files --cached --others --exclude-standard | sort -u)
fi

added=0
unknown=()
for file in "${files[@]}"; do
  [ -f "$file" ] && [ ! -L "$file" ] || continue
  case "$file" in LICENSES/* | .reuse/*) continue ;; esac
  in_dep5 "$file" && continue
  grep -q "$licence_tag:" "$file" 2>/dev/null && continue
  style="$(style_of "$file")"
  if [ -z "$style" ] || ! grep -Iq . "$file"; then
    unknown+=("$file")
    continue
  fi
  add_header "$file" "$style"
  added=$((added + 1))
done

echo "spdx-headers: $added file(s) given a header"
if [ ${#unknown[@]} -gt 0 ]; then
  echo "spdx-headers: no comment syntax known for these; give them one here or cover them in .reuse/dep5:"
  printf '  %s\n' "${unknown[@]}"
  exit 1
fi
