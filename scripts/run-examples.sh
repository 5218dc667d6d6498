#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ikm30 contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every example the README and the manual pages mark as runnable, as a reader would type
# it, with the tools of the build folder given (default build/), so that no example can go stale.
#
# A runnable example is marked by the line before it:
#   README.md        <!-- runnable -->  before a fenced (```) or an indented code block;
#   packaging/*.1    .\" runnable       before a .nf ... .fi block.
# Each block runs on its own with bash -e -o pipefail in a scratch folder laid out as a clone is
# after scripts/run.sh: build/ (the build folder), questions/ (a copy), run/ (the shipped bank
# compiled); the tools are on PATH as they are after installing the package, and $EDITOR
# changes nothing. Its output is shown only when it fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/blocks"

python3 - "$root" "$scratch/blocks" <<'EOF'
import os, re, sys

root, out = sys.argv[1], sys.argv[2]
blocks = []

def markdown(path):
    lines = open(path, encoding="utf-8").read().split("\n")
    i = 0
    while i < len(lines):
        if lines[i].strip() != "<!-- runnable -->":
            i += 1
            continue
        j = i + 1
        while j < len(lines) and not lines[j].strip():
            j += 1
        start = j + 1
        body = []
        if j < len(lines) and lines[j].startswith("```"):
            j += 1
            while j < len(lines) and not lines[j].startswith("```"):
                body.append(lines[j])
                j += 1
        else:
            while j < len(lines) and (lines[j].startswith("    ") or not lines[j].strip()):
                body.append(lines[j][4:])
                j += 1
        if not any(l.strip() for l in body):
            sys.exit(f"{path}:{i + 1}: a runnable mark with no code block after it")
        blocks.append((f"{os.path.relpath(path, root)}:{start}", "\n".join(body).strip("\n")))
        i = j

def manpage(path):
    lines = open(path, encoding="utf-8").read().split("\n")
    for i, line in enumerate(lines):
        if line.strip() != '.\\" runnable':
            continue
        if i + 1 >= len(lines) or lines[i + 1].strip() != ".nf":
            sys.exit(f"{path}:{i + 1}: a runnable mark not followed by .nf")
        body = []
        for j in range(i + 2, len(lines)):
            if lines[j].strip() == ".fi":
                break
            text = lines[j].replace("\\-", "-").replace("\\e", "\\").replace("\\(aq", "'")
            if re.search(r"\\(?![\\])", text.replace("\\\\", "")) or text.startswith("."):
                sys.exit(f"{path}:{j + 1}: an escape or request the example runner cannot read")
            body.append(text)
        blocks.append((f"{os.path.relpath(path, root)}:{i + 3}", "\n".join(body)))

markdown(os.path.join(root, "README.md"))
for name in sorted(os.listdir(os.path.join(root, "packaging"))):
    if re.fullmatch(r".*\.[1-9]", name):
        manpage(os.path.join(root, "packaging", name))
for n, (where, body) in enumerate(blocks):
    with open(os.path.join(out, f"{n:03d}.sh"), "w", encoding="utf-8") as f:
        f.write(f"# {where}\n{body}\n")
EOF

count=0
failed=0
for block in "$scratch"/blocks/*.sh; do
  [ -e "$block" ] || break
  where="$(head -n 1 "$block" | cut -c3-)"
  work="$scratch/work"
  rm -rf "$work"
  mkdir -p "$work/home"
  ln -s "$build" "$work/build"
  cp -r "$root/questions" "$work/questions"
  "$build/ikmdb" build "$work/questions/ikm30.txt" "$work/run" >/dev/null
  count=$((count + 1))
  if ! (cd "$work" && env HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" \
    PATH="$build:$PATH" EDITOR=true LC_ALL=C.UTF-8 bash -e -o pipefail "$block" >"$scratch/log" 2>&1); then
    echo "run-examples: the example at $where fails:"
    sed 's/^/  /' "$block" | tail -n +2
    echo "  its output:"
    sed 's/^/  | /' "$scratch/log"
    failed=$((failed + 1))
  fi
done
echo "run-examples: $count example(s) run, $failed failed"
[ "$failed" = 0 ]
