#!/usr/bin/env bash
# The tray host comes late or goes away: for an XEmbed tray (trayer), Xfce's
# panel and a bare StatusNotifierWatcher, the program starts first and the
# host a few seconds later, then the host is killed and started again twice;
# each time the icon comes back (and, in the panel, still empties the list).
# Usage: tray_host_restart_test.sh <wisplet program>
set -euo pipefail
program=$1
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=e2e_session.sh
source "$here/e2e_session.sh"
e2e_begin

# Runs one host's round: $1 names it, $2 starts it (setting host_pid), $3
# says whether the icon is in it now.
host_round() {
    local name=$1 start=$2 present=$3 round
    e2e_start_program
    sleep 3
    eval "$start"
    desktop_wait_for "$present" 10 || fail "the icon did not appear in $name started after the program"
    ok "the icon appears in $name started after the program"
    for round in 1 2; do
        e2e_stop "$host_pid"
        sleep 1
        eval "$start"
        desktop_wait_for "$present" 10 || fail "the icon did not come back to $name (restart $round)"
        ok "the icon comes back to $name after restart $round"
    done
}

host_round trayer 'desktop_start_trayer; host_pid=$trayer_pid' desktop_tray_icon_position
desktop_seed_recent 1
desktop_click_tray_icon 1
desktop_wait_for '[ "$(desktop_count_recent)" = 0 ]' 5 || fail "the icon in the restarted trayer does not act"
ok "the icon in the restarted trayer empties the list"
e2e_stop "$wisplet_pid"
e2e_stop "$trayer_pid"

host_round "Xfce's panel" 'e2e_start_xfce_panel; host_pid=$panel_pid' \
    '[ -n "$(e2e_sni items)" ] && e2e_panel_draws_icon'
e2e_second_look_passes
desktop_seed_recent 1
# shellcheck disable=SC2046
xdotool mousemove $(e2e_panel_icon_position) click 1
desktop_wait_for '[ "$(desktop_count_recent)" = 0 ]' 5 ||
    fail "the icon in the restarted panel does not act"
ok "the icon in the restarted panel empties the list"
e2e_stop "$wisplet_pid"
e2e_stop "$panel_pid"

items="$work/items.log"
: >"$items"
start_watcher() {
    "$e2e_python" "$here/../qt/status_notifier_watcher.py" "$items" &
    host_pid=$!
    desktop_pids+=("$host_pid")
    watcher_lines=$(wc -l <"$items")
}
host_round "a bare StatusNotifierWatcher" start_watcher '[ "$(wc -l <"$items")" -gt "$watcher_lines" ]'
