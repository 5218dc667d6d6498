#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ikm30 contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks every ELF executable and shared object under the given folders: a RUNPATH or RPATH entry
# that is empty or relative makes the dynamic loader search the working directory, and $ORIGIN
# the program's own folder; in a lab either may be a folder students write. Prints each offending
# file with its entries and exits 1.
set -euo pipefail
status=0
checked=0
while IFS= read -r -d '' file; do
  head -c 4 "$file" 2>/dev/null | grep -q $'^\x7fELF' || continue
  checked=$((checked + 1))
  while IFS= read -r paths; do
    IFS=':' read -r -a entries <<< "$paths:"
    for entry in "${entries[@]}"; do
      if [ -z "$entry" ] || [ "${entry:0:1}" != / ] || [[ "$entry" == *'$ORIGIN'* ]] || [[ "$entry" == *'${ORIGIN}'* ]]; then
        echo "$file: library search path [$paths] has an entry \"$entry\" that a user may write to"
        status=1
        break
      fi
    done
  done < <(readelf -d "$file" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')
done < <(find "$@" -type f -perm -u+x -print0)
if [ "$checked" -eq 0 ]; then
  echo "check-rpath: no executable found under $*"
  exit 1
fi
exit $status
