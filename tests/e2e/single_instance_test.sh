#!/usr/bin/env bash
# One Wisplet per session, as a user meets it: a second start opens the
# options of the one that runs and ends; --empty-now empties the lists through
# the running program or, with none, alone; --exit ends the running program as
# its Exit does. Without a session bus the program's lock (in the runtime
# folder, or without one in Qt's private stand-in) still keeps it one: a second
# start says it cannot reach it.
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

# --- --exit ---------------------------------------------------------------------
rm -f "$conf"
[ "$(second_start --exit)" = 0 ] || fail "--exit failed: $(cat "$work/second.err")"
# --exit returns once the program is gone, its settings written.
! kill -0 "$first_pid" 2>/dev/null || fail "the running program is still there after --exit"
e2e_program_ends 10
grep -q '^txtDocs=' "$conf" || fail "--exit did not have the settings written"
[ "$(icons_docked)" = 0 ] || fail "the icon stayed after --exit"
ok "--exit ends the running program as Exit does, settings written, status 0"
rm -f "$conf"
[ "$(second_start --exit)" = 0 ] || fail "--exit with none running failed: $(cat "$work/second.err")"
[ ! -e "$conf" ] || fail "--exit with none running wrote the settings"
ok "--exit with no program running does nothing and exits 0"

# --- --empty-now alone ---------------------------------------------------------
desktop_seed_recent 3
status=0
DISPLAY= timeout 20 "$program" --empty-now >"$work/alone.out" 2>"$work/alone.err" || status=$?
[ "$status" = 0 ] || fail "--empty-now alone ended with $status: $(cat "$work/alone.err")"
[ "$(desktop_count_recent)" = 0 ] || fail "GTK finds $(desktop_count_recent) documents after --empty-now alone"
[ ! -e "$conf" ] || fail "--empty-now alone wrote the settings"
[ "$(icons_docked)" = 0 ] || fail "--empty-now alone left an icon in the tray"
ok "--empty-now with no program running empties the list alone, with no display, icon or settings"

# --- without a session bus ----------------------------------------------------
# Qt's stand-in for a missing runtime folder is made in the temporary folder.
mkdir -m 700 "$work/tmp"
stand_in="$work/tmp/runtime-$(id -un)"

# How a command runs in a session without a bus (and, in the second round,
# without a runtime folder): set for each round.
without_bus=()
start_without_bus() {
    e2e_start_program "${without_bus[@]}"
    desktop_wait_for desktop_tray_icon_position 10 || fail "the icon did not dock without a bus"
}

# A start that finds the program but cannot reach it: status 1, the line
# naming the running process, no second icon. $1: how it is started.
expect_refused() {
    local status=0 how=$1
    shift
    "$@" timeout 20 "$program" >"$work/second.out" 2>"$work/second.err" || status=$?
    [ "$status" = 1 ] || fail "a second start $how ended with $status: $(cat "$work/second.err")"
    grep -q "wisplet: Wisplet is already running (process $wisplet_pid) but cannot be reached" \
        "$work/second.err" || fail "a second start $how said: $(cat "$work/second.err")"
    sleep 1
    [ "$(icons_docked)" = 1 ] || fail "$(icons_docked) icons in the tray after a second start $how"
    kill -0 "$wisplet_pid" || fail "a second start $how ended the running program"
}

for no_runtime_folder in "" yes; do
    where=${no_runtime_folder:+"Qt's private stand-in"}
    where=${where:-"the runtime folder"}
    lock="${no_runtime_folder:+$stand_in}"
    lock="${lock:-$XDG_RUNTIME_DIR}/$app_id.lock"
    with_bus=(env)
    [ -z "$no_runtime_folder" ] || with_bus=(env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp")
    without_bus=(env -u DBUS_SESSION_BUS_ADDRESS "${with_bus[@]:1}")

    start_without_bus
    [ "$(head -n 1 "$lock" 2>/dev/null)" = "$wisplet_pid" ] ||
        fail "no lock in $where naming the program: $(ls -la "$(dirname "$lock")")"
    expect_refused "without a bus" "${without_bus[@]}"
    # A bus the running program is not on cannot reach it either.
    expect_refused "on a bus the program is not on" "${with_bus[@]}"
    ok "without a bus, with the lock in $where: a second start says it cannot reach the program, status 1, one icon"

    # Emptying touches no settings: it is done alone beside the unreachable program.
    desktop_seed_recent 2
    status=0
    "${without_bus[@]}" timeout 20 "$program" --empty-now >"$work/second.out" 2>"$work/second.err" || status=$?
    [ "$status" = 0 ] || fail "--empty-now beside an unreachable program ended with $status: $(cat "$work/second.err")"
    [ "$(desktop_count_recent)" = 0 ] || fail "GTK finds $(desktop_count_recent) documents after --empty-now"
    ok "without a bus --empty-now empties the lists alone beside the running program"

    if [ -n "$no_runtime_folder" ]; then
        kill "$wisplet_pid"
        e2e_program_ends 10
        ended_by="a stop signal"
    else
        desktop_click_tray_icon 3
        desktop_wait_for e2e_popup_menu 5 || fail "the tray menu did not open"
        xdotool key x
        e2e_program_ends 10
        ended_by="Exit"
    fi
    [ ! -e "$lock" ] || fail "the lock is still there after $ended_by"
    start_without_bus
    kill "$wisplet_pid"
    e2e_program_ends 10
    ok "after $ended_by the lock is gone and the next start runs"
done

without_bus=(env -u DBUS_SESSION_BUS_ADDRESS)
# A lock left by a crashed program names a process that has gone, or whose
# number now belongs to another program: neither stops a start.
sleep 300 &
other_pid=$!
desktop_pids+=("$other_pid")
sh -c 'exit 0' &
dead_pid=$!
wait "$dead_pid"
for stale_pid in "$dead_pid" "$other_pid"; do
    printf '%s\nwisplet\n%s\n' "$stale_pid" "$(hostname)" >"$XDG_RUNTIME_DIR/$app_id.lock"
    start_without_bus
    [ "$(head -n 1 "$XDG_RUNTIME_DIR/$app_id.lock")" = "$wisplet_pid" ] ||
        fail "the stale lock naming $stale_pid was not taken over"
    kill "$wisplet_pid"
    e2e_program_ends 10
done
e2e_stop "$other_pid"
ok "a stale lock (a process gone, or another program) does not stop a start"
