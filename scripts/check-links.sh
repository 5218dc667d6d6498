#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ikm30 contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every relative link of the project's Markdown (README.md, ARCHITECTURE.md, docs/)
# leads somewhere: the file or folder exists, and a "#anchor" names a heading of the file it
# points into, as the repository's web view makes anchors of headings. Links in code are not
# links and are left alone; addresses with a scheme (https:, mailto:) are not checked.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

python3 - "$root" <<'EOF'
import os, re, sys

root = sys.argv[1]
files = ["README.md", "ARCHITECTURE.md"]
for folder, _, names in os.walk(os.path.join(root, "docs")):
    files += [os.path.relpath(os.path.join(folder, n), root) for n in sorted(names) if n.endswith(".md")]

def prose(path):
    """The file's lines outside fenced and indented code: number, text, text without code spans."""
    lines, fenced, previous_blank = [], False, True
    for number, line in enumerate(open(path, encoding="utf-8").read().split("\n"), 1):
        if line.startswith("```"):
            fenced = not fenced
        elif not fenced and not (previous_blank and line.startswith("    ")):
            lines.append((number, line, re.sub(r"`[^`]*`", "", line)))
        previous_blank = not line.strip() or (previous_blank and line.startswith("    "))
    return lines

def anchors(path):
    # Lower case, punctuation dropped (letters of any script, digits, "-" and "_" stay), each
    # blank a "-"; a heading met again takes "-1", "-2", ...
    seen, out = {}, set()
    for _, line, _ in prose(path):
        heading = re.match(r"#{1,6} (.+)", line)
        if not heading:
            continue
        slug = re.sub(r"[^\w\- ]", "", heading.group(1).strip().lower()).replace(" ", "-")
        count = seen.get(slug, 0)
        seen[slug] = count + 1
        out.add(slug if count == 0 else f"{slug}-{count}")
    return out

failed = 0
for name in files:
    path = os.path.join(root, name)
    if not os.path.exists(path):
        continue
    for number, _, line in prose(path):
        for target in re.findall(r"\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)", line):
            if re.match(r"[a-z][a-z0-9+.-]*:", target):
                continue
            where, _, anchor = target.partition("#")
            dest = os.path.normpath(os.path.join(os.path.dirname(path), where)) if where else path
            problem = None
            if not os.path.exists(dest):
                problem = "no such file or folder"
            elif anchor and (not dest.endswith(".md") or anchor not in anchors(dest)):
                problem = f"no heading with the anchor #{anchor}"
            if problem:
                print(f"{name}:{number}: link {target}: {problem}")
                failed += 1
print(f"check-links: {len(files)} file(s), {failed} broken link(s)")
sys.exit(1 if failed else 0)
EOF
