#!/usr/bin/env bash
# An end cut short: the real program is asked to stop (SIGTERM) and killed
# (SIGKILL) a random moment later, 50 times. Each time the settings file must
# be either the old one or the new one, whole: never a mix, never empty. The
# old file differs from what the program writes (values it cannot use, so it
# comes up with and saves its defaults) and is long, so that a write caught
# halfway would show.
# Usage: interrupted_end_test.sh <wisplet program>
set -euo pipefail
program=$1
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=e2e_session.sh
source "$here/e2e_session.sh"
e2e_begin
desktop_start_trayer

old="$work/old.conf"
{
    printf '[Other]\n'
    for n in $(seq 1 200); do printf 'entry%03d=kept across the end of the program\n' "$n"; done
    printf '[Wisplet]\ntxtDocs=037\noptDMinutes=maybe\noptDDouble=yes\n'
} >"$old"

# Starts the program on the old file and waits until it has settled: its icon
# in the tray is start-up's last act.
start_on_old_file() {
    cp "$old" "$conf"
    e2e_start_program
    desktop_wait_for desktop_tray_icon_position 10 || fail "the icon did not dock"
}

# The new file, from one end that runs its course; it also shows how long an
# end takes, which sets the span the kills fall in.
start_on_old_file
began=$(date +%s%N)
kill -TERM "$wisplet_pid"
status=0
wait "$wisplet_pid" || status=$?
took_us=$((($(date +%s%N) - began) / 1000))
desktop_forget "$wisplet_pid"
[ "$status" = 0 ] || fail "the program ended with status $status on SIGTERM"
new="$work/new.conf"
cp "$conf" "$new"
cmp -s "$old" "$new" && fail "the program wrote the old file again: the test would prove nothing"
grep -qx 'txtDocs=1' "$new" && grep -qx 'entry200=kept across the end of the program' "$new" ||
    fail "the new file is not the program's defaults with the other entries kept"
# From at once to a little past the end, in microseconds.
span_us=$((took_us * 3 / 2))
ok "an end takes ${took_us} µs; kills fall within ${span_us} µs of SIGTERM"

olds=0 news=0
for trial in $(seq 1 50); do
    start_on_old_file
    delay_us=$(((RANDOM * 32768 + RANDOM) % (span_us + 1)))
    kill -TERM "$wisplet_pid"
    sleep "$(printf '%d.%06d' $((delay_us / 1000000)) $((delay_us % 1000000)))"
    kill -KILL "$wisplet_pid" 2>/dev/null || true
    wait "$wisplet_pid" 2>/dev/null || true
    desktop_forget "$wisplet_pid"
    if cmp -s "$conf" "$old"; then
        olds=$((olds + 1))
    elif cmp -s "$conf" "$new"; then
        news=$((news + 1))
    else
        cp "$conf" "$work/broken.conf" 2>/dev/null || true
        fail "trial $trial (killed ${delay_us} µs after SIGTERM): the file is neither the old nor" \
            "the new one ($(wc -c <"$conf" 2>/dev/null || echo no) bytes)"
    fi
    # What a killed write leaves beside the file is no settings file.
    find "$XDG_CONFIG_HOME" -maxdepth 1 -name 'Brantwick.conf?*' -delete
done
ok "50 ends cut short: $olds left the old file whole, $news the new one"
