#!/usr/bin/env bash
# The tray icon under a real XEmbed tray host: it docks with its tip, a left
# click and a double click empty the shell's recent-documents list, a right
# click opens the menu with its default item in bold, the menu's items act,
# the icon comes back when the taskbar is rebuilt, and Exit removes it.
# Usage: e2e_tray_icon.sh PREFIX WISPLET_EXE PROBE_EXE README
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine_session.sh"
start_session "$1" tray
install_program "$2" "$3" "$4"
start_wisplet

echo "the icon shows the tip 'Wisplet'"
read -r x y < <(icon_centre)
xdotool mousemove "$x" "$y" sleep 0.3 mousemove "$((x + 1))" "$y"
wait_for "the tip" eval 'probe tooltips | grep -qx Wisplet'

echo "a left click empties the list"
seed_recent_docs
click_at "$x" "$y" 1
wait_for "the list to be emptied" eval '! recent_docs_listed'

echo "a double click empties the list"
sleep 0.6
seed_recent_docs
xdotool mousemove "$x" "$y" click --repeat 2 --delay 60 1
wait_for "the list to be emptied" eval '! recent_docs_listed'

echo "a right click opens the menu with 'Wisplet' in bold"
sleep 0.6
open_tray_menu
mapfile -t lines < <(menu_lines)
[ "${#lines[@]}" -eq 3 ] || fail "expected 3 items, found: ${lines[*]}"
read -r _ _ boldWidth <<<"${lines[0]}"
window_is Wisplet visible=0 || fail "the main window showed with the menu"

echo "the bold item empties the list"
seed_recent_docs
pick_menu_line 1
wait_for "the list to be emptied" eval '! recent_docs_listed'

echo "Options opens the options window, whose File menu is the same menu"
open_tray_menu
pick_menu_line 2
wait_for "the options window" window_is Wisplet visible=1
# shellcheck disable=SC2046
click_at $(probe menu-bar Wisplet)
wait_for "the File menu" popup_menu >/dev/null
read -r _ _ plainWidth < <(menu_lines | head -n1)
# The same caption, drawn with and without the default item's weight.
[ "$boldWidth" -gt $((plainWidth + 2)) ] ||
  fail "the tray menu's default item (${boldWidth}px) is no bolder than in the File menu (${plainWidth}px)"
xdotool key Escape sleep 0.2 key Escape
wait_for "the File menu to close" eval '! popup_menu >/dev/null'
click_control Wisplet '&Cancel'
wait_for "the window to hide" window_is Wisplet visible=0

echo "the icon comes back when the taskbar is rebuilt"
probe drop-icon || fail "could not take the icon away"
wait_for "the icon to go" eval '! docked_icon >/dev/null'
probe taskbar-created
wait_for "the icon to come back" docked_icon >/dev/null

echo "Exit ends the program, removes the icon and writes the settings"
open_tray_menu
pick_menu_line 3
wait_for_exit
wait_for "the icon to go" eval '! docked_icon >/dev/null'
expect_setting txtDocs 1
expect_setting optDMinutes False
expect_setting optDDouble True
echo "PASS"
