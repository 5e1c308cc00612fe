#!/usr/bin/env bash
# Fails unless every line of the file ends with CR LF, the last one too, and
# no CR stands anywhere else.
# Usage: windows_line_ends_test.sh FILE
set -euo pipefail
file="$1"
[ -s "$file" ] || { echo "FAIL: $file is empty or missing" >&2; exit 1; }
[ "$(tail -c 2 "$file" | od -An -c | tr -d ' ')" = '\r\n' ] ||
  { echo "FAIL: the last line of $file does not end with CR LF" >&2; exit 1; }
bad="$(LC_ALL=C awk '!/\r$/ || /\r./ { print NR; exit }' "$file")"
[ -z "$bad" ] || { echo "FAIL: line $bad of $file does not end with CR LF alone" >&2; exit 1; }
echo "every line of $file ends with CR LF"
