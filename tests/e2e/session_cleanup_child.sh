#!/usr/bin/env bash
# An end-to-end test in brief, for stops_what_it_started_test.sh: display,
# session bus, tray host and the program started, their PIDs recorded, then a
# failing check or a wait.
# Usage: session_cleanup_child.sh WISPLET
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$1"
# shellcheck source=e2e_session.sh
source "$here/e2e_session.sh"
e2e_begin
desktop_start_trayer || fail "trayer did not start"
# shellcheck disable=SC2119
e2e_start_program
desktop_wait_for desktop_tray_icon_position 20 || fail "the icon did not dock"
echo "${desktop_pids[*]}" >"$WISPLET_RECORDED_PIDS.new"
mv "$WISPLET_RECORDED_PIDS.new" "$WISPLET_RECORDED_PIDS"
[ "$WISPLET_SESSION_END" != check ] || fail "a deliberately failing check"
while :; do sleep 0.2; done
