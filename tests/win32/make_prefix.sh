#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests share, once: a later run reuses it.
# Usage: make_prefix.sh PREFIX
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine_session.sh"
prefix="$1"
# Wine's own fonts (Debian's fonts-wine): Tahoma, MS Sans Serif, Marlett for
# the title bars' buttons. Without them every face comes out as DejaVu Sans.
wine_fonts=/usr/share/wine/fonts
[ -f "$wine_fonts/tahoma.ttf" ] && [ -f "$wine_fonts/marlett.ttf" ] ||
  { echo "Wine's own fonts are missing: install fonts-wine" >&2; exit 1; }
# A prefix made before the fonts were part of it is made again.
if [ -f "$prefix/.wisplet-ready" ] && [ -f "$prefix/drive_c/windows/Fonts/marlett.ttf" ]; then
  echo "reusing $prefix"
  exit 0
fi
rm -rf "$prefix" "$prefix.home"
start_session "$prefix"
wineboot -i >"$session_dir/wineboot.log" 2>&1 || { cat "$session_dir/wineboot.log" >&2; exit 1; }
# Wine draws the title bars itself, so a test can click the minimize box
# without a window manager.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null
# This Wine reads no fonts from its own data folder, only from the Windows
# fonts folder, where Windows keeps them too.
cp "$wine_fonts"/* "$prefix/drive_c/windows/Fonts/"
# The program asks for Microsoft Sans Serif, which Wine does not have; its
# MS Sans Serif has no outlines (bitmaps at a few sizes). Tahoma, Wine's own
# dialog face, scales as Microsoft Sans Serif does and runs a little wider,
# so a layout that fits here fits on Windows.
wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
  /v 'Microsoft Sans Serif' /t REG_SZ /d Tahoma /f >/dev/null
wineserver -w
touch "$prefix/.wisplet-ready"
echo "made $prefix"
