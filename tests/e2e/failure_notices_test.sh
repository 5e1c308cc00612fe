#!/usr/bin/env bash
# What goes wrong is said where a person sees it: a list that cannot be
# emptied and settings that cannot be saved each give one desktop
# notification in the person's words (once per failure until its cause is
# gone), besides one line on standard error, with the path and the reason,
# for each time it happens. This holds for every way of emptying: the tray,
# `--empty-now` and the desktop entry's action, with or without a running
# program. The action's success is told briefly; a terminal's is not.
# Usage: failure_notices_test.sh <wisplet program>
set -euo pipefail
program=$1
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=e2e_session.sh
source "$here/e2e_session.sh"
e2e_begin

e2e_start_notification_server
notices_about() { grep -c "$1" "$notices" || true; }
lines_about() { grep -c "$1" "$work/wisplet.log" || true; }
# The last notification sent, as "body|expire|transient".
last_notice() {
    "$e2e_python" -c 'import json, sys
sent = [n for n in map(json.loads, open(sys.argv[1])) if "body" in n]
n = sent[-1]
print("%s|%d|%s" % (n["body"], n["expire"], n["transient"]))' "$notices"
}

link_refused="Wisplet could not empty your recent documents: your list is a link to another file, which Wisplet leaves alone"
emptied="Wisplet emptied the recent documents."

# The desktop entry as installed, with its own arguments, its Exec lines
# running this program through a wrapper that notes when it ends; its action
# is launched the way a desktop launches it (GIO's own launcher).
printf '#!/bin/sh\n"%s" "$@" 2>>"$0.err"\necho $? >"%s.new" && mv "%s.new" "%s"\n' "$program" \
    "$work/action.status" "$work/action.status" "$work/action.status" >"$work/as_installed"
chmod +x "$work/as_installed"
sed -e "s|@WISPLET_APP_ID@|example.test.Wisplet|" -e "s|^Exec=wisplet|Exec=$work/as_installed|" \
    "$here/../../packaging/wisplet.desktop.in" >"$work/wisplet.desktop"
desktop_action() {
    rm -f "$work/action.status"
    "$e2e_python" - "$work/wisplet.desktop" <<'PY'
import sys
from gi.repository import Gio
Gio.DesktopAppInfo.new_from_filename(sys.argv[1]).launch_action("empty-now", None)
PY
}
# Waits until the action's program has ended, and checks its status.
action_ends() {
    desktop_wait_for "[ -f '$work/action.status' ]" 60 || fail "the action did not end"
    [ "$(cat "$work/action.status")" = "$1" ] || fail "the action ended with $(cat "$work/action.status")"
}
# Runs --empty-now from a "terminal"; sets $status, output in $work/now.err.
empty_now() {
    status=0
    timeout 60 "$program" --empty-now "$@" >"$work/now.out" 2>"$work/now.err" || status=$?
}

list="$XDG_DATA_HOME/recently-used.xbel"
link_list() { ln -sfn "$work/elsewhere.xbel" "$list"; }

# --- a running program ----------------------------------------------------------
# The settings can be read (there are none) but not saved: their folder
# would have to be made inside a file.
: >"$work/blocked"
desktop_start_trayer
e2e_start_program env XDG_CONFIG_HOME="$work/blocked/config"
desktop_wait_for desktop_tray_icon_position 10 || fail "the icon did not dock in trayer"

desktop_seed_recent 2
empty_now
[ "$status" = 0 ] || fail "--empty-now failed: $(cat "$work/now.err")"
sleep 1
[ "$(notices_sent)" = 0 ] || fail "--empty-now from a terminal told a success: $(cat "$notices")"
ok "--empty-now from a terminal: status 0 and no notification"

# Checks that $1 notifications were sent in all, the last one "$2"
# ("body|expire|transient"); $3 says what was done.
told() {
    desktop_wait_for "[ \"\$(notices_sent)\" -ge $1 ]" 10 || fail "$3: nothing was notified"
    sleep 1
    [ "$(notices_sent)" = "$1" ] || fail "$3: more than one notification: $(cat "$notices")"
    [ "$(last_notice)" = "$2" ] || fail "$3: the notification says: $(last_notice)"
}
# --empty-now from a terminal, on a list it cannot empty: status 1 and the
# line with the path and why.
empty_now_refused() {
    empty_now
    [ "$status" = 1 ] || fail "--empty-now gave status $status for a list it could not empty"
    grep -q "$list: it is a symbolic link; left alone" "$work/now.err" ||
        fail "the line does not name the list and why: $(cat "$work/now.err")"
}

desktop_action
action_ends 0
told 1 "$emptied|4000|True" "the action's success"
ok "the desktop action's success: one brief notification ($(last_notice))"

link_list
empty_now_refused
told 2 "$link_refused|-1|False" "--empty-now through the running program"
ok "--empty-now through the running program: status 1, the line, one notification"

click_and_settle() { desktop_click_tray_icon 1; e2e_second_look_passes; }
click_and_settle
[ "$(lines_about 'symbolic link')" = 2 ] || fail "a click gave $(lines_about 'symbolic link') lines in all"
sleep 1
[ "$(notices_sent)" = 2 ] || fail "the same failure was notified again: $(cat "$notices")"
ok "a list that cannot be emptied: one line each time, one notification until it clears"

rm "$list"
click_and_settle
link_list
desktop_action
action_ends 1
told 3 "$link_refused|-1|False" "the action's failure through the running program"
ok "the desktop action's failure through the running program: one notification, told again once emptied"

desktop_click_tray_icon 3
desktop_wait_for e2e_popup_menu 5 || fail "the tray menu did not open"
xdotool key x
e2e_program_ends 10
[ "$(notices_about 'Wisplet could not save its settings: the folder .* could not be made (Not a directory)')" = 1 ] ||
    fail "no notification that the settings were not saved, and why: $(cat "$notices")"
[ "$(lines_about 'settings could not be saved: .*(Not a directory)')" = 1 ] ||
    fail "not one line on standard error with the reason: $(cat "$work/wisplet.log")"
ok "settings that cannot be saved at the end: one line and one notification with the reason"

# --- no program running ------------------------------------------------------
sent=$(notices_sent)
empty_now_refused
told $((sent + 1)) "$link_refused|-1|False" "--empty-now alone"
ok "--empty-now alone: status 1, the line, and the notification the running program gives"

desktop_action
action_ends 1
told $((sent + 2)) "$link_refused|-1|False" "the action alone, failing"
ok "the desktop action alone: its failure, one notification"

rm "$list"
desktop_action
action_ends 0
told $((sent + 3)) "$emptied|4000|True" "the action's success alone"
empty_now
[ "$status" = 0 ] || fail "--empty-now alone failed: $(cat "$work/now.err")"
sleep 1
[ "$(notices_sent)" = $((sent + 3)) ] || fail "--empty-now alone told a success: $(cat "$notices")"
ok "alone, the action's success is told briefly and the terminal's is not"
