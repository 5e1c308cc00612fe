#!/usr/bin/env bash
# A test's session stops everything it started, by PID, however the test
# ends: a failing check (which must end the test at once, its output closed),
# a TERM or INT, and the SIGKILL of the whole process tree that CTest sends at
# a test's timeout. The child script starts a session, writes the PIDs of
# what it started to $WISPLET_RECORDED_PIDS, then fails a check or waits to
# be stopped, as $WISPLET_SESSION_END says.
# Usage: stops_what_it_started_test.sh CHILD_SCRIPT [ARGUMENTS...]
set -euo pipefail
work=$(mktemp -d)
child_pid=""
stop_child() {
  local pid
  [ -z "$child_pid" ] || kill_tree "$child_pid" KILL
  # What a faulty session left behind goes too.
  while read -r pid; do
    kill "$pid" 2>/dev/null || true
  done < <(recorded_pids)
  rm -rf "$work"
}
trap stop_child EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The PIDs the child recorded, one a line.
recorded_pids() {
  tr -s ' ' '\n' <"$work/pids" 2>/dev/null | grep . || true
}

# kill_tree PID SIGNAL: the process and all its descendants, as CTest does.
kill_tree() {
  local child
  for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
    kill_tree "$child" "$2"
  done
  kill -"$2" "$1" 2>/dev/null || true
}

# wait_until SECONDS COMMAND...: a guard against hanging, not a measure.
wait_until() {
  local tries=$(($1 * 5))
  shift
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.2
  done
}

recorded_alive() {
  local pid alive=""
  while read -r pid; do
    if [ -d "/proc/$pid" ] && [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" != Z ]; then
      alive="$alive $pid($(tr '\0' ' ' <"/proc/$pid/cmdline" | cut -c1-60))"
    fi
  done < <(recorded_pids)
  echo "$alive"
}

nothing_left() { [ -z "$(recorded_alive)" ]; }
pids_recorded() { [ -s "$work/pids" ]; }
child_running() { kill -0 "$child_pid" 2>/dev/null; }
output_closed() { [ -e "$work/closed" ]; }

for ending in check TERM KILL; do
  echo "--- a test ended by: $ending"
  rm -f "$work/pids" "$work/closed"
  # The child's output goes through a pipe, as CTest reads it: the pipe
  # closes only when nothing the child started still holds it.
  (
    WISPLET_RECORDED_PIDS="$work/pids" WISPLET_SESSION_END="$ending" bash "$@" 2>&1 |
      sed 's/^/  | /' || true
    touch "$work/closed"
  ) &
  pipeline=$!
  wait_until 120 pids_recorded || fail "the session did not start"
  # A failing check may have ended the child already.
  child_pid=$(ps -o pid= -o args= --ppid "$pipeline" | awk '$2 == "bash" { print $1; exit }') || true
  case "$ending" in
    check) ;;
    *) [ -n "$child_pid" ] || fail "the test ended before it was stopped" ;;&
    KILL) kill_tree "$child_pid" KILL ;;
    TERM) kill -TERM "$child_pid" ;;
  esac
  wait_until 60 output_closed || fail "the test still runs or its output is held open: $(recorded_alive)"
  wait "$pipeline" || true
  child_pid=""
  # Daemons the session did not start itself (Wine's server) end once their
  # clients are gone.
  wait_until 30 nothing_left || fail "left running after $ending:$(recorded_alive)"
  echo "ok: nothing it started is left"
done
echo PASS
