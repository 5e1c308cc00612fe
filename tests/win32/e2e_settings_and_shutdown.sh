#!/usr/bin/env bash
# Start-up from the registry and shut-down from outside: stored values are
# shown, damaged ones come up with their fallbacks, and a WM_CLOSE to the
# hidden main window or the end of the desktop session writes the settings
# as Exit does.
# Usage: e2e_settings_and_shutdown.sh PREFIX WISPLET_EXE PROBE_EXE README
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine_session.sh"
start_session "$1" tray
install_program "$2" "$3" "$4"
every='Every:              minute(s)'
double='Only on Double Click of System Tray icon '

store() {
  wine reg add "$settings_key" /v "$1" /t REG_SZ /d "$2" /f >/dev/null
}

open_options() {
  open_tray_menu
  pick_menu_line 2
  wait_for "the options window" window_is Wisplet visible=1
}

echo "damaged values start with the fallbacks; WM_CLOSE to the hidden window writes the settings"
store txtDocs abc
store optDMinutes maybe
store optDDouble maybe
start_wisplet
open_options
[ "$(probe text Wisplet Edit)" = 1 ] || fail "the minutes box does not show 1"
[ "$(probe checked Wisplet "$double")" = 1 ] || fail "the default mode is not chosen"
[ "$(probe checked Wisplet "$every")" = 0 ] || fail "the timed mode is chosen"
click_control Wisplet '&Cancel'
wait_for "the window to hide" window_is Wisplet visible=0
probe close Wisplet
wait_for_exit
expect_setting txtDocs 1
expect_setting optDMinutes False
expect_setting optDDouble True

echo "stored values are shown; the end of the session writes them back"
store txtDocs 12
store optDMinutes True
store optDDouble False
start_wisplet
open_options
[ "$(probe text Wisplet Edit)" = 12 ] || fail "the minutes box does not show 12"
[ "$(probe checked Wisplet "$every")" = 1 ] || fail "the timed mode is not chosen"
click_control Wisplet Edit
xdotool key Up
wait_for "Up to step" eval '[ "$(probe text Wisplet Edit)" = 13 ]'
[ "$(probe end-session Wisplet)" = "query=1" ] || fail "the session end was refused"
wait_for_exit
expect_setting txtDocs 13
expect_setting optDMinutes True
expect_setting optDDouble False
echo "PASS"
