#!/bin/sh
# Formats the manual page given as $1 with every groff warning enabled and
# as a terminal of 80 columns shows it: passes when groff prints nothing
# and no line is wider than 80 columns, skips (77) where groff is missing.
command -v groff >/dev/null 2>&1 || { echo "groff is missing"; exit 77; }
warnings=$(groff -man -ww -z "$1" 2>&1) || { printf '%s\n' "$warnings"; exit 1; }
[ -z "$warnings" ] || { printf '%s\n' "$warnings"; exit 1; }
page=$(groff -man -Tutf8 -P-cbu -rLL=78n "$1") || exit 1
widest=$(printf '%s\n' "$page" | LC_ALL=C.UTF-8 wc -L)
if [ "$widest" -gt 80 ]; then
  echo "the page is $widest columns wide; its lines over 80:"
  printf '%s\n' "$page" | LC_ALL=C.UTF-8 awk 'length > 80'
  exit 1
fi
