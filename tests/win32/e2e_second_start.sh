#!/usr/bin/env bash
# One program per session on Windows: a second start opens the options window
# of the running program and ends, leaving one icon; --empty-now empties the
# shell's list through the running program, or alone when none runs, without
# an icon or settings.
# Usage: e2e_second_start.sh PREFIX WISPLET_EXE PROBE_EXE README
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine_session.sh"
start_session "$1" tray
install_program "$2" "$3" "$4"
start_wisplet

docked_icons() {
  local panel
  panel="$(tray_panel)" || { echo 0; return; }
  xwininfo -children -tree -id "$panel" | grep -E '"explorer.exe"' | grep -cvE ' 1x1\+' || true
}

# run_again ARGS...: another start, in the foreground; prints its exit status.
run_again() {
  local status=0
  (cd "$WINEPREFIX/drive_c/Wisplet" && timeout 60 wine 'C:\Wisplet\wisplet.exe' "$@") \
    >/dev/null 2>&1 || status=$?
  echo "$status"
}

echo "a second start opens the options window of the running program and ends"
[ "$(run_again)" = 0 ] || fail "the second start did not end with status 0"
wait_for "the options window" window_is Wisplet visible=1
wisplet_running || fail "the running program ended"
[ "$(docked_icons)" = 1 ] || fail "$(docked_icons) icons in the tray"

echo "--empty-now has the running program empty the list"
seed_recent_docs
[ "$(run_again --empty-now)" = 0 ] || fail "--empty-now did not end with status 0"
recent_docs_listed && fail "the list is still there"
wisplet_running || fail "the running program ended"
window_is Wisplet visible=1 || fail "--empty-now changed the options window"

echo "with no program running, --empty-now empties the list alone"
click_control Wisplet '&Cancel'
wait_for "the window to hide" window_is Wisplet visible=0
open_tray_menu
pick_menu_line 3
wait_for_exit
wine reg delete "$settings_key" /f >/dev/null 2>&1 || true
seed_recent_docs
[ "$(run_again --empty-now)" = 0 ] || fail "--empty-now alone did not end with status 0"
recent_docs_listed && fail "the list is still there after --empty-now alone"
[ -z "$(setting txtDocs)" ] || fail "--empty-now alone wrote the settings"
[ "$(docked_icons)" = 0 ] || fail "--empty-now alone showed an icon"
echo "PASS"
