#!/usr/bin/env bash
# Without a notification area the icon cannot be seen, and one desktop
# notification says where it went; but a panel that starts late (a slow
# login) is waited for, and a notice that a late panel proves wrong is
# withdrawn as soon as the icon docks.
# Usage: no_tray_notice_test.sh <wisplet program>
set -euo pipefail
program=$1
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=e2e_session.sh
source "$here/e2e_session.sh"
e2e_begin

e2e_start_notification_server
# The program waits this long for a tray host before it tells of none.
notice_delay=30

# --- no tray at all, then one comes --------------------------------------------
e2e_start_program
desktop_wait_for '[ "$(notices_sent)" = 1 ]' $((notice_delay + 15)) ||
    fail "no notification without a tray: $(cat "$notices")"
"$e2e_python" - "$notices" <<'PY' || fail "the notification says: $(cat "$notices")"
import json, sys
notice = json.loads(open(sys.argv[1]).readline())
assert notice["summary"] == "Wisplet", notice
assert "notification area" in notice["body"] and "again" in notice["body"], notice
PY
grep -q 'no notification area' "$work/wisplet.log" || fail "no line on standard error without a tray"
grep -q '"closed"' "$notices" && fail "the notice was withdrawn with no tray there"
ok "without a notification area one notification says so: $(head -n 1 "$notices")"

desktop_start_trayer
desktop_wait_for desktop_tray_icon_position 10 || fail "the icon did not dock in the late tray"
desktop_wait_for "grep -q '\"closed\": 1}' '$notices'" 10 ||
    fail "the notice was not withdrawn when the icon docked: $(cat "$notices")"
[ "$(notices_sent)" = 1 ] || fail "more notifications came: $(cat "$notices")"
ok "the icon docks in a tray that came late and the notice is withdrawn"

kill "$wisplet_pid"
e2e_program_ends 10

# --- a slow login: the panel comes a few seconds after the program -----------
e2e_stop "$trayer_pid"
: >"$notices"
: >"$work/wisplet.log"
e2e_start_program
sleep 5
desktop_start_trayer
desktop_wait_for desktop_tray_icon_position 10 || fail "the icon did not dock in the slow panel"
# Past the wait for a tray host, with some to spare.
sleep "$notice_delay"
[ "$(notices_sent)" = 0 ] || fail "a notification came though the panel docked the icon: $(cat "$notices")"
! grep -q 'no notification area' "$work/wisplet.log" || fail "standard error says there is no tray"
ok "a panel that starts 5 s after the program docks the icon and no notice comes"
