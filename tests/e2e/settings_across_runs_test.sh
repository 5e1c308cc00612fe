#!/usr/bin/env bash
# Settings across runs of the real program: what the options window shows at
# the next start is what the user chose and confirmed with OK, or left there
# unconfirmed, whether the program ended by Exit, by the window's close box
# (under a real window manager, openbox) or by SIGTERM; a damaged settings
# file starts with the defaults.
# Usage: settings_across_runs_test.sh <wisplet program>
set -euo pipefail
program=$1
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=e2e_session.sh
source "$here/e2e_session.sh"
e2e_begin
desktop_start_trayer

start() {
    e2e_start_program
    desktop_wait_for desktop_tray_icon_position 10 || fail "the icon did not dock"
}

# The options window shows this mode and minutes text.
expect_shown() {
    local mode minutes
    mode=$(e2e_shown_mode)
    minutes=$(e2e_shown_minutes)
    [ "$mode" = "$1" ] && [ "$minutes" = "$2" ] ||
        fail "$3: the window shows mode $mode and minutes \"$minutes\", not $1 and \"$2\""
}

# The settings file holds these three values.
expect_stored() {
    local stored
    stored="$(e2e_setting txtDocs) $(e2e_setting optDMinutes) $(e2e_setting optDDouble)"
    [ "$stored" = "$1" ] || fail "$2: the file holds \"$stored\", not \"$1\""
}

# Picks a mode and types minutes in the open window, as a user does.
choose() {
    local id x y w h row
    id=$(e2e_window Wisplet)
    read -r x y w h < <(e2e_geometry "$id")
    case $1 in
        minutes) row=85 ;;
        double) row=55 ;;
    esac
    xdotool mousemove $((x + 16)) $((y + h - 142 + row)) click 1
    xdotool mousemove $((x + 74)) $((y + h - 142 + 84)) click 1 key ctrl+a type "$2"
    sleep 0.2
}

exit_from_tray_menu() {
    desktop_click_tray_icon 3
    desktop_wait_for e2e_popup_menu 5 || fail "the tray menu did not open"
    xdotool key x
    e2e_program_ends
}

# First run, nothing stored: the defaults; the user confirms new values.
start
e2e_open_options
expect_shown double 1 "the first run"
choose minutes 7
xdotool key Return
desktop_wait_for '! e2e_window Wisplet' 3 || fail "OK did not close the window"
exit_from_tray_menu
expect_stored "7 True False" "Exit after OK"
ok "the first run shows the defaults; Exit writes what OK confirmed"

# Second run: the confirmed values; the user changes them without OK and
# closes the window with its close box.
start
e2e_open_options
expect_shown minutes 7 "the run after OK"
choose double 12
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
desktop_pids+=("$wm_pid")
desktop_wait_for 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window' 10 ||
    fail "openbox did not start"
framed() { ! xwininfo -id "$(e2e_window Wisplet)" -tree | grep -q 'Parent window id:.*(the root window)'; }
desktop_wait_for framed 5 || fail "openbox gave the window no frame"
sleep 0.5
read -r x y w h < <(e2e_geometry "$(e2e_window Wisplet)")
# Openbox puts the close box at the right end of the title bar.
xdotool mousemove $((x + w - 10)) $((y - 10)) click 1
e2e_program_ends
e2e_stop "$wm_pid"
expect_stored "12 False True" "the close box"
ok "the close box ends the program and writes the values left in the window"

# Third run: those values; changed again, and the program is told to stop.
start
e2e_open_options
expect_shown double 12 "the run after the close box"
choose minutes 25
kill -TERM "$wisplet_pid"
e2e_program_ends
expect_stored "25 True False" "SIGTERM"
ok "SIGTERM ends the program and writes the values left in the window"

start
e2e_open_options
expect_shown minutes 25 "the run after SIGTERM"
exit_from_tray_menu
ok "the run after SIGTERM shows the values written then"

# Damaged files: the program starts with the defaults and writes them back.
for damage in garbage values; do
    case $damage in
        garbage) head -c 600 /dev/urandom >"$conf" ;;
        values) e2e_write_settings abc perhaps "" ;;
    esac
    start
    e2e_open_options
    expect_shown double 1 "a damaged file ($damage)"
    exit_from_tray_menu
    expect_stored "1 False True" "Exit after a damaged file ($damage)"
    ok "a damaged file ($damage) starts with the defaults"
done
