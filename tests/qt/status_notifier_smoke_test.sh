#!/usr/bin/env bash
# The real program with a StatusNotifier host on a private session bus and no
# XEmbed tray: a watcher without a host is asked once, not over and over, and
# gets no icon until a host registers with it; the icon registers with a
# watcher that comes after the program
# and again with a restarted one; activating it empties GTK's recent list; the
# host draws the program's menu, with its access keys and Options greyed
# while the window is open; and Exit from that menu writes the settings and
# ends the program.
# Usage: status_notifier_smoke_test.sh <wisplet program>
set -euo pipefail
program=$1
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=private_desktop.sh
source "$here/private_desktop.sh"

desktop_make_home
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
items="$work/items.log"
touch "$items"

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/wisplet.log" ] && sed 's/^/  wisplet: /' "$work/wisplet.log" >&2
    exit 1
}

start_watcher() {  # [--no-host QUESTIONS]
    /usr/bin/python3 "$here/status_notifier_watcher.py" "$items" "$@" &
    watcher_pid=$!
    desktop_pids+=("$watcher_pid")
}

item() { /usr/bin/python3 "$here/status_notifier_item.py" "$service" "$@"; }

desktop_start_display
desktop_start_bus
desktop_seed_recent 2

"$program" >"$work/wisplet.log" 2>&1 &
wisplet_pid=$!
desktop_pids+=("$wisplet_pid")
sleep 1
questions="$work/questions.log"
touch "$questions"
start_watcher --no-host "$questions"
desktop_wait_for '[ -s "$questions" ]' 10 || fail "the program did not ask a new watcher for a host"
sleep 2
[ "$(wc -l <"$questions")" -le 2 ] ||
    fail "the program asked a watcher without a host $(wc -l <"$questions") times in 2 s"
[ ! -s "$items" ] || fail "the icon registered with a watcher that has no host"
echo "ok: a watcher without a host is asked once and gets no icon"
kill -USR1 "$watcher_pid"
desktop_wait_for '[ -s "$items" ]' 10 || fail "the icon did not register once a host came"
echo "ok: the icon registers once a host registers with that watcher"
lines=$(wc -l <"$items")
kill "$watcher_pid" && wait "$watcher_pid" 2>/dev/null || true
desktop_forget "$watcher_pid"

start_watcher
desktop_wait_for '[ "$(wc -l <"$items")" -gt "$lines" ]' 10 ||
    fail "the icon did not register with a watcher that came later"
service=$(tail -n 1 "$items")
echo "ok: the icon registers with a watcher that starts after the program"

item activate
desktop_wait_for '[ "$(desktop_count_recent)" = 0 ]' 10 || fail "activating the icon did not empty the list"
echo "ok: activating the icon empties GTK's recent list"

# A host shows the access keys of the form's captions ("&Wisplet", "&Options",
# "E&xit") from dbusmenu's underscores.
labels=$(item labels | tr '\n' ' ')
[ "$labels" = "_Wisplet _Options E_xit " ] || fail "the exported menu carries no access keys: $labels"
echo "ok: the exported menu carries the access keys of the captions"

menu=$(item menu)
[ "$(head -n 1 <<<"$menu")" = "Wisplet enabled" ] || fail "unexpected menu: $menu"
grep -qx "Options enabled" <<<"$menu" || fail "Options is not offered: $menu"
item click Options
desktop_wait_for 'desktop_window_shown Wisplet' 5 || fail "Options did not open the window"
desktop_wait_for '[ "$(item menu | grep Options)" = "Options disabled" ]' 5 ||
    fail "Options is not greyed in the host's menu while the window is open"
echo "ok: the host's menu opens the options window and greys Options meanwhile"

lines=$(wc -l <"$items")
kill "$watcher_pid" && wait "$watcher_pid" 2>/dev/null || true
desktop_forget "$watcher_pid"
start_watcher
desktop_wait_for '[ "$(wc -l <"$items")" -gt "$lines" ]' 10 ||
    fail "the icon did not register again with a restarted watcher"
service=$(tail -n 1 "$items")
echo "ok: the icon registers again when the watcher restarts"

item click Exit
desktop_wait_for "! kill -0 $wisplet_pid" 10 || fail "Exit did not end the program"
wait "$wisplet_pid" || fail "the program ended with status $?"
desktop_forget "$wisplet_pid"
grep -qx 'optDDouble=True' "$XDG_CONFIG_HOME/Brantwick.conf" || fail "the settings were not written"
echo "ok: Exit from the host's menu writes the settings and ends the program"
