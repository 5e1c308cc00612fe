#!/usr/bin/env bash
# A Wine test in brief, for stops_what_it_started_test.sh: the session and
# the program started, the PIDs recorded (the display, the tray host and every
# process of the prefix, its server too), then a failing check or a wait.
# Usage: session_cleanup_child.sh PREFIX WISPLET_EXE PROBE_EXE README
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=wine_session.sh
source "$here/wine_session.sh"
start_session "$1" tray
# A test's own clean-up step that fails must not cut the session's short.
at_session_end false
install_program "$2" "$3" "$4"
start_wisplet
{
  echo "$xvfb_pid $trayer_pid $wisplet_pid"
  for environment in /proc/[0-9]*/environ; do
    if tr '\0' '\n' 2>/dev/null <"$environment" | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
      basename "$(dirname "$environment")"
    fi
  done
} >"$WISPLET_RECORDED_PIDS.new"
mv "$WISPLET_RECORDED_PIDS.new" "$WISPLET_RECORDED_PIDS"
[ "$WISPLET_SESSION_END" != check ] || fail "a deliberately failing check"
while :; do sleep 0.2; done
