#!/usr/bin/env bash
# One Wisplet per session, as a user meets it: a second start opens the
# options of the one that runs and ends; --empty-now empties the lists through
# the running program or, with none, alone.
# Usage: single_instance_test.sh <wisplet program> <application id>
set -euo pipefail
program=$1
app_id=$2
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=e2e_session.sh
source "$here/e2e_session.sh"
e2e_begin

icons_docked() {
    xwininfo -root -tree | awk '/"panel"/ { p = 1; next } p && /"Wisplet": \("wisplet"/ { n++ }
                                END { print n + 0 }'
}

# --- a second start -----------------------------------------------------------
desktop_start_trayer
e2e_start_program
desktop_wait_for desktop_tray_icon_position 10 || fail "the icon did not dock in trayer"
first_pid=$wisplet_pid

second_start() {
    local status=0
    timeout 20 "$program" "$@" >"$work/second.out" 2>"$work/second.err" || status=$?
    echo "$status"
}

[ "$(second_start)" = 0 ] || fail "a second start ended with a failure: $(cat "$work/second.err")"
desktop_wait_for 'e2e_window Wisplet' 5 || fail "a second start did not open the options window"
kill -0 "$first_pid" || fail "the running program ended"
[ "$(icons_docked)" = 1 ] || fail "$(icons_docked) icons in the tray after a second start"
[ ! -s "$work/second.err" ] || fail "a second start said: $(cat "$work/second.err")"
ok "a second start opens the options window of the running program and ends with status 0"

[ "$(second_start)" = 0 ] || fail "a third start, with the window open, failed"
[ "$(xdotool search --onlyvisible --name '^Wisplet$' | wc -l)" = 1 ] ||
    fail "a start with the window open made another window"
[ "$(icons_docked)" = 1 ] || fail "$(icons_docked) icons in the tray after a third start"
ok "with the window open a start brings it forward and adds nothing"

# Anything else on the program's bus name is answered with an error and
# changes nothing: an unknown action, wrong arguments, an unknown method.
"$e2e_python" - "$app_id" <<'PY' || fail "a malformed request was not refused"
import sys
from gi.repository import Gio, GLib
bus = Gio.bus_get_sync(Gio.BusType.SESSION)
name = sys.argv[1]
path = "/" + name.replace(".", "/")
calls = [
    ("org.freedesktop.Application", "ActivateAction", GLib.Variant("(sava{sv})", ("quit", [], {}))),
    ("org.freedesktop.Application", "Activate", GLib.Variant("(i)", (42,))),
    ("org.freedesktop.Application", "ActivateAction", GLib.Variant("(s)", ("empty-now",))),
    ("org.freedesktop.Application", "Quit", None),
    ("org.example.Other", "Activate", GLib.Variant("(a{sv})", ({},))),
]
for interface, method, arguments in calls:
    try:
        bus.call_sync(name, path, interface, method, arguments, None, 0, 5000, None)
    except GLib.Error as error:
        assert "NoReply" not in error.message, error.message
        continue
    sys.exit("%s.%s was carried out" % (interface, method))
PY
kill -0 "$first_pid" || fail "a malformed request ended the running program"
[ "$(second_start)" = 0 ] || fail "a start after malformed requests failed"
ok "malformed requests on the bus are refused and the program goes on"

# --- --empty-now through the running program ---------------------------------
desktop_seed_recent 3
[ "$(second_start --empty-now)" = 0 ] || fail "--empty-now failed: $(cat "$work/second.err")"
[ "$(desktop_count_recent)" = 0 ] || fail "GTK finds $(desktop_count_recent) documents after --empty-now"
kill -0 "$first_pid" || fail "the running program ended on --empty-now"
ok "--empty-now has the running program empty GTK's list (GTK's reader counts 0)"

# A list the program may not replace: a symbolic link is left alone and named.
list="$XDG_DATA_HOME/recently-used.xbel"
elsewhere="$work/elsewhere.xbel"
cp "$list" "$elsewhere" && rm "$list" && ln -s "$elsewhere" "$list"
status=$(second_start --empty-now)
[ "$status" != 0 ] || fail "--empty-now said success for a list it could not empty"
grep -q 'recently-used.xbel' "$work/second.err" ||
    fail "the message does not name the list: $(cat "$work/second.err")"
ok "a list that cannot be emptied gives status $status and: $(head -n 1 "$work/second.err")"
rm "$list"

# --- --empty-now alone ---------------------------------------------------------
kill "$first_pid"
e2e_program_ends 10
rm -f "$conf"
desktop_seed_recent 3
status=0
DISPLAY= timeout 20 "$program" --empty-now >"$work/alone.out" 2>"$work/alone.err" || status=$?
[ "$status" = 0 ] || fail "--empty-now alone ended with $status: $(cat "$work/alone.err")"
[ "$(desktop_count_recent)" = 0 ] || fail "GTK finds $(desktop_count_recent) documents after --empty-now alone"
[ ! -e "$conf" ] || fail "--empty-now alone wrote the settings"
[ "$(icons_docked)" = 0 ] || fail "--empty-now alone left an icon in the tray"
ok "--empty-now with no program running empties the list alone, with no display, icon or settings"
