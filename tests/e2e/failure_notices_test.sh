#!/usr/bin/env bash
# What goes wrong is said where a person sees it: a list that cannot be
# emptied and settings that cannot be saved each give one desktop
# notification (once per failure until its cause is gone), besides one line
# on standard error for each time it happens.
# Usage: failure_notices_test.sh <wisplet program>
set -euo pipefail
program=$1
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=e2e_session.sh
source "$here/e2e_session.sh"
e2e_begin

notices="$work/notices.log"
: >"$notices"
"$e2e_python" "$here/notification_server.py" "$notices" >"$work/notifications.ready" &
desktop_pids+=($!)
desktop_wait_for "grep -q ready '$work/notifications.ready'" 10 || fail "the notification server did not start"
notices_about() { grep -c "$1" "$notices" || true; }
lines_about() { grep -c "$1" "$work/wisplet.log" || true; }

# The settings can be read (there are none) but not saved: their folder
# would have to be made inside a file.
: >"$work/blocked"
desktop_start_trayer
e2e_start_program env XDG_CONFIG_HOME="$work/blocked/config"
desktop_wait_for desktop_tray_icon_position 10 || fail "the icon did not dock in trayer"

list="$XDG_DATA_HOME/recently-used.xbel"
ln -s "$work/elsewhere.xbel" "$list"
click_and_settle() { desktop_click_tray_icon 1; e2e_second_look_passes; }

click_and_settle
[ "$(lines_about 'symbolic link')" = 1 ] || fail "one click gave $(lines_about 'symbolic link') lines"
desktop_wait_for '[ "$(notices_about recently-used.xbel)" = 1 ]' 5 ||
    fail "no notification names the list: $(cat "$notices")"
click_and_settle
[ "$(lines_about 'symbolic link')" = 2 ] || fail "two clicks gave $(lines_about 'symbolic link') lines"
sleep 1
[ "$(notices_about recently-used.xbel)" = 1 ] || fail "the same failure was notified again"
ok "a list that cannot be emptied: one line a click, one notification"

rm "$list"
click_and_settle
ln -s "$work/elsewhere.xbel" "$list"
click_and_settle
desktop_wait_for '[ "$(notices_about recently-used.xbel)" = 2 ]' 5 ||
    fail "a failure after the list was emptied again was not notified"
ok "once the list was emptied, a new failure is notified again"

desktop_click_tray_icon 3
desktop_wait_for e2e_popup_menu 5 || fail "the tray menu did not open"
xdotool key x
e2e_program_ends 10
[ "$(notices_about 'settings could not be saved')" = 1 ] ||
    fail "no notification that the settings were not saved: $(cat "$notices")"
[ "$(lines_about 'settings could not be saved')" = 1 ] || fail "not one line on standard error"
ok "settings that cannot be saved at the end: one line and one notification, and the end is clean"
