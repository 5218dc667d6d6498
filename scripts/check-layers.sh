#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ikm30 contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every folder under src/ includes only itself and the folders below it, so the house
# keeps its floors: no upward include, and so no cycle between folders. Prints each offending
# include and exits 1.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root/src"

# The folders each one may include besides itself, lowest floors first.
declare -A below=(
  [base]="coder"
  [coder]=""
  [toolkit]="base"
  [narration]="coder"
  [quiz/engine]="base coder"
  [sound]="base coder"
  [scheme]="base toolkit coder narration"
  [lab]="base toolkit coder narration scheme"
  [quiz]="base toolkit coder quiz/engine"
  [pages]="base toolkit coder narration"
  [explorer]="base toolkit coder narration sound"
  [labreport]="base toolkit coder narration quiz/engine scheme lab quiz pages"
  [app]="base toolkit coder narration quiz/engine sound scheme lab quiz pages explorer labreport"
)

status=0
while IFS= read -r file; do
  folder="$(dirname "$file")"
  if [ -z "${below[$folder]+x}" ]; then
    echo "src/$file: folder $folder has no place among the floors (scripts/check-layers.sh)"
    status=1
    continue
  fi
  while IFS= read -r included; do
    target="$(dirname "$included")"
    [ "$target" = "." ] && target="$folder"
    [ "$target" = "$folder" ] && continue
    case " ${below[$folder]} " in
      *" $target "*) ;;
      *) echo "src/$file includes $included: $folder may not include $target"; status=1 ;;
    esac
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find . -mindepth 2 \( -name '*.h' -o -name '*.cpp' \) | sed 's#^\./##' | sort)
exit $status
