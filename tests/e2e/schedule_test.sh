#!/usr/bin/env bash
# The timed mode in real time, on a clock running 20 times fast (libfaketime
# speeds up the program's clocks, the monotonic one, which its timers use, and scales
# its waits): one minute passes in 3 s. With a period of 1 and of 3 minutes
# stored, GTK's list is emptied once the period has passed and not before,
# then again every period; OK in the options window starts the count again.
# Usage: schedule_test.sh <wisplet program>
set -euo pipefail
program=$1
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=e2e_session.sh
source "$here/e2e_session.sh"
e2e_begin
unset FAKETIME FAKETIME_DONT_FAKE_MONOTONIC FAKETIME_NO_CACHE
minute=3000  # milliseconds of real time in one of the program's minutes
# The library itself rather than the faketime command, which would run the
# program as its child: the PID started is then the program's own.
libfaketime=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[ -f "$libfaketime" ] || fail "libfaketime is missing"

now() { date +%s%3N; }
# Sleeps until $1 milliseconds (on now's scale), failing if that has passed.
sleep_until() {
    local left=$(($1 - $(now)))
    ((left >= 0)) || fail "the test fell $((-left)) ms behind its schedule"
    sleep "$(printf '%d.%03d' $((left / 1000)) $((left % 1000)))"
}
still_full() {
    [ "$(desktop_count_recent)" -gt 0 ] || fail "the list was emptied before $1"
}
emptied_by() {
    local deadline=$1 what=$2
    while [ "$(desktop_count_recent)" != 0 ]; do
        (($(now) < deadline)) || fail "the list was not emptied $what"
        sleep 0.1
    done
    emptied=$(now)
}

desktop_start_trayer

# --- every minute ------------------------------------------------------------
e2e_write_settings 1 True False
desktop_seed_recent 2
started=$(now)
e2e_start_program env LD_PRELOAD="$libfaketime" FAKETIME="+0 x20"
desktop_wait_for desktop_tray_icon_position 10 || fail "the icon did not dock"
armed=$(now)  # the schedule is armed before the icon is added
sleep_until $((started + minute * 2 / 3))
still_full "a minute had passed"
emptied_by $((armed + minute * 5 / 3)) "a minute after the start"
ok "a period of 1: the list is emptied a minute after the start, not before"
sleep 0.3  # the program's watch for items saved back, which a fast clock makes short
desktop_seed_recent 2
emptied_by $((emptied + minute * 5 / 3)) "one more minute later"
ok "a period of 1: and again a minute later"
e2e_stop "$wisplet_pid"

# --- every three minutes, and OK starts the count again --------------------------
e2e_write_settings 3 True False
desktop_seed_recent 2
started=$(now)
e2e_start_program env LD_PRELOAD="$libfaketime" FAKETIME="+0 x20"
desktop_wait_for desktop_tray_icon_position 10 || fail "the icon did not dock"
armed=$(now)
sleep_until $((started + minute * 7 / 3))
still_full "three minutes had passed"
emptied_by $((armed + minute * 11 / 3)) "three minutes after the start"
ok "a period of 3: the list is emptied three minutes after the start, not before"

sleep 0.3
desktop_seed_recent 2
e2e_open_options
sleep_until $((emptied + minute * 3 / 2))
xdotool key Return
confirmed=$(now)
desktop_wait_for '! e2e_window Wisplet' 3 || fail "OK did not send the window to the tray"
# Without OK the next clear would come three minutes after the last one.
sleep_until $((emptied + minute * 7 / 2))
still_full "three minutes after OK (the count did not start again)"
emptied_by $((confirmed + minute * 11 / 3)) "three minutes after OK"
ok "a period of 3: OK starts the count again, and the list is emptied three minutes after it"
