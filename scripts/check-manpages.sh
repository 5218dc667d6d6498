#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ikm30 contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the manual pages say what the tools built in the build folder given (default
# build/) say of themselves:
#  - every form in a page's SYNOPSIS is the "Usage:" line of that command's --help, and the
#    page names exactly the commands the tool's general --help lists;
#  - every option a command's --help names is in the page's synopsis or its entry under
#    COMMANDS, and every option the page names there is in the --help;
#  - the pages and the --help texts that describe CSV quote the README's one sentence on it
#    (the line "> CSV: ..." of its "CSV files").
# The pages are read as a terminal in a POSIX locale shows them (man -l), one line a paragraph.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"

export LC_ALL=C.UTF-8
exec python3 - "$root" "$build" <<'EOF'
import os, re, subprocess, sys

root, build = sys.argv[1], sys.argv[2]
failures = []

def fail(text):
    failures.append(text)

def run(args):
    p = subprocess.run(args, capture_output=True, text=True, timeout=60)
    return p.stdout + p.stderr

def rendered(page):
    env = dict(os.environ, LC_ALL="C", MANWIDTH="1000")
    p = subprocess.run(["man", "-l", page], capture_output=True, text=True, env=env, timeout=60)
    if p.returncode != 0 or p.stderr:
        fail(f"{page}: man says: {p.stderr.strip()}")
    return p.stdout.splitlines()

def sections(lines):
    out, name = {}, None
    for line in lines:
        if line and not line[0].isspace():
            name = line.strip()
            out[name] = []
        elif name:
            out[name].append(line)
    return out

def flat(text):
    # Quotes and Markdown code marks differ between a page, a --help and the README.
    return " ".join(text.replace('"', "").replace("`", "").split())

def options(text):
    return set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", text)) - {"--help"}

readme = open(os.path.join(root, "README.md"), encoding="utf-8").read()
csv_line = re.search(r"^> CSV: (.+)$", readme, re.M)
if not csv_line:
    fail('README.md: no line "> CSV: ..." in "CSV files"')
csv = flat(csv_line.group(1)).rstrip(".") if csv_line else ""

for tool in ("ikmdb", "ikmcoder"):
    exe = os.path.join(build, tool)
    page = os.path.join(root, "packaging", tool + ".1")
    parts = sections(rendered(page))
    synopsis = [l.strip() for l in parts.get("SYNOPSIS", []) if l.strip()]

    general = run([exe, "--help"]).splitlines()
    listed = set()
    if "Usage:" in general:
        for line in general[general.index("Usage:") + 1:]:
            if not line.strip():
                break
            words = line.split()
            if words[0] == tool:
                listed.add(words[1])
    named = {line.split()[1] for line in synopsis if len(line.split()) > 1}
    if listed != named:
        fail(f"{tool}.1: SYNOPSIS names {sorted(named)}, {tool} --help lists {sorted(listed)}")

    entries, current = {}, None
    for line in parts.get("COMMANDS", []):
        indent = len(line) - len(line.lstrip())
        if line.strip() and indent <= 7:
            current = line.split()[0]
            entries[current] = line
        elif current and line.strip():
            entries[current] += " " + line.strip()

    for form in synopsis:
        command = form.split()[1]
        if command == "COMMAND":
            continue
        help_text = run([exe, command, "--help"])
        usage = help_text.splitlines()[0] if help_text else ""
        if usage != "Usage: " + form:
            fail(f'{tool}.1: SYNOPSIS "{form}", but "{tool} {command} --help" says "{usage}"')
        in_page = options(form + " " + entries.get(command, ""))
        in_help = options(help_text)
        if command not in entries:
            fail(f"{tool}.1: no entry for {command} under COMMANDS")
        for option in sorted(in_help - in_page):
            fail(f"{tool}.1: {command} --help names {option}, the page does not")
        for option in sorted(in_page - in_help):
            fail(f"{tool}.1: the page names {option} for {command}, its --help does not")

    if csv and csv not in flat("\n".join("\n".join(v) for v in parts.values())):
        fail(f"{tool}.1: does not quote the README's CSV sentence: {csv}")

for args in (["ikmdb", "report", "--help"], ["ikmcoder", "--help"]):
    text = run([os.path.join(build, args[0])] + args[1:])
    if csv and csv not in flat(text):
        fail(f"{' '.join(args)}: does not quote the README's CSV sentence: {csv}")

for f in failures:
    print("check-manpages: " + f)
sys.exit(1 if failures else 0)
EOF
