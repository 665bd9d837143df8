#!/usr/bin/env bash
# Makes the seed corpora from the end-to-end fixtures: the keyboard input of
# every session for the menu session, the lexicon files for the lexicon
# file, and each lexicon file with the session's words for the analyzer and
# for -j.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runner="${1:-$top/build/tests/e2e_runner}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$runner" --extract "$scratch" "$top"/tests/e2e/*.sessions
seeds="$top/fuzz/seeds"
rm -f "$seeds"/analyzer/* "$seeds"/lexicon_file/* "$seeds"/menu_session/* "$seeds"/json_lines/*
for input in "$scratch"/*.stdin; do
  [ -s "$input" ] && cp "$input" "$seeds/menu_session/$(basename "$input" .stdin)"
done
words="QaH puchpa' vISop SopwI'pu' jISoplaH paqwIj wej cha'maHvatlhleS wa'DIch jIHtaH mey Qapla'"
for lexicon in "$scratch"/*.zev.lex; do
  name=$(basename "$lexicon" .zev.lex)
  cp "$lexicon" "$seeds/lexicon_file/$name"
  size=$(wc -c < "$lexicon")
  [ "$size" -lt 65536 ] || continue
  # Two bytes of length, little-endian, then the lexicon part, then the text.
  { printf "\\x$(printf %02x $((size % 256)))\\x$(printf %02x $((size / 256)))"; cat "$lexicon"; printf '%s' "$words"; } \
    > "$seeds/analyzer/$name"
done
printf '\x00\x00%s' "$words" > "$seeds/analyzer/builtin"
# -j reads the same layout; its own seeds add bytes that are no UTF-8.
cp "$seeds"/analyzer/* "$seeds/json_lines/"
printf '\x00\x00%s\xc3\xa9 x\xffy\r\nSop\xe2\x82 paq.\x01jIH' "$words" > "$seeds/json_lines/bytes"
# Every format renders the same layout; its own seed is a hostile text.
mkdir -p "$seeds/render_formats"
cp "$seeds"/json_lines/* "$seeds/render_formats/"
