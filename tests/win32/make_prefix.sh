#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests share, once: a later run reuses it.
# Usage: make_prefix.sh PREFIX
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine_session.sh"
prefix="$1"
if [ -f "$prefix/.wisplet-ready" ]; then
  echo "reusing $prefix"
  exit 0
fi
rm -rf "$prefix" "$prefix.home"
start_session "$prefix"
wineboot -i >"$session_dir/wineboot.log" 2>&1 || { cat "$session_dir/wineboot.log" >&2; exit 1; }
# Wine draws the title bars itself, so a test can click the minimize box
# without a window manager.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null
wineserver -w
touch "$prefix/.wisplet-ready"
echo "made $prefix"
