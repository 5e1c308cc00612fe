#!/usr/bin/env bash
# Only the tray icon's own callback acts as a tray click. At 288 dots per inch
# the options window is 567 pixels wide, so the pointer passes x = 514 (a left
# release), 515 (a double click) and 517 (a right release) over it: none of
# these real moves empties the list or opens the tray menu, while a click on
# the icon still does.
# Usage: e2e_pointer_moves.sh PREFIX WISPLET_EXE PROBE_EXE README
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine_session.sh"
start_session "$1" tray
desktop_key='HKCU\Control Panel\Desktop'
wine reg add "$desktop_key" /v LogPixels /t REG_DWORD /d 288 /f >/dev/null
# The prefix is shared with the other tests: back to 96 whatever happens.
at_session_end "wine reg add '$desktop_key' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1"
wineserver -k 2>/dev/null || true
install_program "$2" "$3" "$4"
start_wisplet

echo "the options window is wider than 517 pixels"
open_tray_menu
pick_menu_line 2
wait_for "the options window" window_is Wisplet visible=1
read -r bar_x bar_y < <(probe menu-bar Wisplet)
left=$((bar_x - 12))
state=$(probe window Wisplet)
top=$(sed -nE 's/.* y=(-?[0-9]+) .*/\1/p' <<<"$state")
width=$(sed -nE 's/.* w=([0-9]+) .*/\1/p' <<<"$state")
height=$(sed -nE 's/.* h=([0-9]+).*/\1/p' <<<"$state")
[ "$width" -gt 530 ] || fail "the window is $width pixels wide at 288 dpi"

echo "real moves over it at x = 514, 515 and 517 do nothing"
seed_recent_docs
for x in 514 515 517; do
  for y in $(seq $((bar_y + 10)) 12 $((top + height - 4))); do
    xdotool mousemove $((left + x)) "$y"
  done
done
sleep 1
recent_docs_listed || fail "a pointer move over the window emptied the list"
popup_menu >/dev/null && fail "a pointer move over the window opened the tray menu"
window_is Wisplet visible=1 || fail "the options window went away"

echo "a click on the icon still empties the list"
read -r x y < <(icon_centre)
click_at "$x" "$y" 1
wait_for "the list to be emptied" eval '! recent_docs_listed'
echo "PASS"
