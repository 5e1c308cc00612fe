#!/usr/bin/env bash
# The options window with a real mouse and keyboard: it opens from the tray
# menu, the minutes box takes digits only, its Up key and the spinner step,
# OK keeps the choice and stores it, Cancel brings it back, the minimize box sends
# the window back to the tray, Enter and Esc answer OK and Cancel, and the
# File menu's Exit writes what the window holds.
# Start-up maps no window at all, a minimize from another program sends the
# window to the tray as the minimize box does, and the keyboard goes round
# the window as the dialog manager's does.
# Usage: e2e_options_window.sh PREFIX WISPLET_EXE PROBE_EXE README
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine_session.sh"
start_session "$1" tray
install_program "$2" "$3" "$4"
every='Every:              minute(s)'
double='Only on Double Click of System Tray icon '

open_options() {
  open_tray_menu
  pick_menu_line 2
  wait_for "the options window" window_is Wisplet visible=1
}

expect_box() {
  local text
  text="$(probe text Wisplet Edit)"
  [ "$text" = "$1" ] || fail "the minutes box shows '$text', expected '$1'"
}

expect_checked() {
  [ "$(probe checked Wisplet "$1")" = 1 ] || fail "'$1' is not chosen"
}

echo "no window of the program is mapped from its start until a second after the icon docks"
start_map_watch
start_wisplet
sleep 1
[ -z "$(mapped_program_windows)" ] || fail "mapped at start: $(mapped_program_windows)"

echo "the window opens from the tray menu, in front"
open_options
# The watch sees the program's windows once they are shown.
wait_for "the watch to see the window" eval '[ -n "$(mapped_program_windows)" ]'
stop_map_watch
window_is Wisplet foreground=1 || fail "the options window is not in front"

echo "the minutes box takes digits only; Up and the spinner step the number"
click_control Wisplet "$every"
wait_for "the timed mode" expect_checked "$every"
click_control Wisplet Edit
xdotool key End BackSpace BackSpace type --delay 80 'x4'
wait_for "the typed digit" expect_box 4
xdotool key Up
wait_for "Up to step" expect_box 5
read -r sx sy < <(probe control Wisplet ScrollBar)
click_at "$sx" "$((sy - 4))"  # the upper arrow
wait_for "the spinner to step" expect_box 6

echo "OK keeps the window's values and sends it to the tray"
click_control Wisplet '&Okay'
wait_for "the window to hide" window_is Wisplet visible=0
open_options
expect_box 6
expect_checked "$every"

echo "OK made them lasting: Cancel brings back what OK confirmed"
expect_setting txtDocs 6
expect_setting optDMinutes True
click_control Wisplet "$double"
wait_for "the click-only mode" expect_checked "$double"
click_control Wisplet Edit
xdotool key End BackSpace type --delay 80 '9'
wait_for "the typed digit" expect_box 9
click_control Wisplet '&Cancel'
wait_for "the window to hide" window_is Wisplet visible=0
open_options
expect_checked "$every"
expect_box 6

echo "the minimize box sends the window to the tray"
# shellcheck disable=SC2046
click_at $(probe minimize-box Wisplet)
wait_for "the window to hide" window_is Wisplet visible=0

echo "a minimize from another program sends the window to the tray, and Options opens it again"
open_options
probe minimize Wisplet
wait_for "the window to hide" window_is Wisplet visible=0
open_options

echo "Tab goes round in the layout's order, the options one stop, selecting the minutes on the way in"
expect_focus() {
  local focus
  focus="$(probe focus Wisplet)"
  [ "$focus" = "$1" ] || fail "the focus is on '$focus', expected '$1'"
}
click_control Wisplet "$double"
wait_for "the option to take the focus" expect_focus "Button|$double|0-0"
for stop in "Edit|6|0-1" "Button|&Okay|0-0" "Button|&Cancel|0-0" "Button|$double|0-0"; do
  xdotool key Tab
  wait_for "Tab to $stop" expect_focus "$stop"
done
xdotool key shift+Tab
wait_for "Shift+Tab back to Cancel" expect_focus "Button|&Cancel|0-0"
xdotool key Tab

echo "arrows move the choice within the options, round"
xdotool key Down
wait_for "Down to choose the timed mode" expect_checked "$every"
expect_focus "Button|$every|0-0"
xdotool key Down
wait_for "Down to come round" expect_checked "$double"
xdotool key Up
wait_for "Up to choose the timed mode" expect_checked "$every"
xdotool key Escape
wait_for "Esc to close the window" window_is Wisplet visible=0

echo "Enter answers OK and Esc answers Cancel"
open_options
click_control Wisplet Edit
xdotool key Return
wait_for "Enter to close the window" window_is Wisplet visible=0
open_options
click_control Wisplet Edit
xdotool key Escape
wait_for "Esc to close the window" window_is Wisplet visible=0

echo "Enter on the focused Cancel is Cancel, not OK"
open_options
click_control Wisplet "$double"
wait_for "the click-only mode" expect_checked "$double"
xdotool key Tab Tab Tab
wait_for "Tab to Cancel" expect_focus "Button|&Cancel|0-0"
xdotool key Return
wait_for "Enter to close the window" window_is Wisplet visible=0
open_options
expect_checked "$every"
click_control Wisplet '&Cancel'
wait_for "the window to hide" window_is Wisplet visible=0

echo "Esc cancels: what the window held is dropped, the stored choice comes back"
# The click-only mode and 6 minutes stored; the timed mode and 9 chosen, then Esc.
open_options
click_control Wisplet "$double"
wait_for "the click-only mode" expect_checked "$double"
click_control Wisplet '&Okay'
wait_for "the window to hide" window_is Wisplet visible=0
expect_setting optDMinutes False
open_options
click_control Wisplet "$every"
wait_for "the timed mode" expect_checked "$every"
click_control Wisplet Edit
xdotool key End BackSpace type --delay 80 '9'
wait_for "the typed digit" expect_box 9
xdotool key Escape
wait_for "Esc to close the window" window_is Wisplet visible=0
expect_setting optDMinutes False
expect_setting optDDouble True
expect_setting txtDocs 6
open_options
expect_checked "$double"
expect_box 6
click_control Wisplet '&Cancel'
wait_for "the window to hide" window_is Wisplet visible=0

echo "the File menu's Exit ends the program and writes the window's values"
open_options
click_control Wisplet "$every"
wait_for "the timed mode" expect_checked "$every"
# shellcheck disable=SC2046
click_at $(probe menu-bar Wisplet)
wait_for "the File menu" popup_menu >/dev/null
pick_menu_line 3
wait_for_exit
expect_setting txtDocs 6
expect_setting optDMinutes True
expect_setting optDDouble False
echo "PASS"
