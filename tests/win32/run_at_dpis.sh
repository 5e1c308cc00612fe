#!/usr/bin/env bash
# Runs a Windows test program once at each screen scaling, as Windows users
# set it: 96, 144, 192 and 288 DPI (100, 150, 200 and 300 %), through the
# prefix's LogPixels, which each new Wine process reads. The program learns
# the DPI it should find from WISPLET_TEST_DPI. The prefix is put back to
# 96 DPI afterwards, whatever happens.
# Usage: run_at_dpis.sh PREFIX PROGRAM [ARGUMENTS...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine_session.sh"
prefix="$1"
shift
start_session "$prefix" tray
desktop='HKCU\Control Panel\Desktop'
set_dpi() {
  wine reg add "$desktop" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
}
at_session_end "set_dpi 96"
for dpi in 96 144 192 288; do
  echo "--- at $dpi DPI"
  set_dpi "$dpi"
  WISPLET_TEST_DPI="$dpi" wine_in_session "$@"
done
