#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ikm30 contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the explorer's test phrase, content/sound/phrase.wav, from its text, content/sound/phrase.txt:
# espeak-ng speaks the text with its Russian voice (22050 Hz, 16 bits), and SoX, whose rate
# conversion is libsoxr's, brings it to 8000 Hz, 16 bits, mono, in a plain 44-byte WAV header.
# The phrase is made once and committed: another espeak-ng speaks the same text a little otherwise,
# and the explorer's figures of the phrase are those of the committed file. Run it again only after
# changing the text, and commit the new file with it.
#
#   scripts/make-phrase.sh            (needs espeak-ng and sox: scripts/setup.sh installs both)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
text="$root/content/sound/phrase.txt"
out="$root/content/sound/phrase.wav"
for tool in espeak-ng sox; do
  command -v "$tool" >/dev/null || { echo "make-phrase: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Voice "ru", the default speed (175 words a minute) and pitch.
espeak-ng -v ru -w "$work/spoken.wav" -f "$text"
# The high-quality rate conversion; no dither, so that the same input gives the same bytes.
sox "$work/spoken.wav" -D -t wav -e signed-integer -b 16 -c 1 "$work/phrase.wav" rate -h 8000
# A plain header: "RIFF", "WAVE", "fmt " of 16 bytes, then "data" at byte 36.
if [ "$(head -c 40 "$work/phrase.wav" | tail -c 4)" != data ]; then
  echo "make-phrase: sox wrote chunks besides fmt and data" >&2
  exit 1
fi
mv "$work/phrase.wav" "$out"
echo "make-phrase: $(soxi -D "$out") s at $(soxi -r "$out") Hz written to content/sound/phrase.wav" \
  "by $(espeak-ng --version | sed "s/  *Data at.*//") and $(sox --version | sed "s/^sox: *//")"
