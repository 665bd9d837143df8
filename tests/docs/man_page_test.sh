#!/bin/sh
# Formats the manual page given as $1 with every groff warning enabled:
# passes when groff prints nothing, skips (77) where groff is missing.
command -v groff >/dev/null 2>&1 || { echo "groff is missing"; exit 77; }
warnings=$(groff -man -ww -z "$1" 2>&1) || { printf '%s\n' "$warnings"; exit 1; }
[ -z "$warnings" ] || { printf '%s\n' "$warnings"; exit 1; }
