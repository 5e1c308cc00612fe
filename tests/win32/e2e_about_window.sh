#!/usr/bin/env bash
# The About window: modal over the options window, Read Me opens the read-me
# beside the program in a maximized window, the links reach the desktop's
# opener with exactly their addresses and show their tips, Close releases the
# owner.
# Usage: e2e_about_window.sh PREFIX WISPLET_EXE PROBE_EXE README
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine_session.sh"
start_session "$1" tray
install_program "$2" "$3" "$4"
# This Wine has no program for .txt files; give it Notepad, as Windows has.
wine reg add 'HKCR\.txt' /ve /d txtfile /f >/dev/null
wine reg add 'HKCR\txtfile\shell\open\command' /ve /d 'notepad.exe "%1"' /f >/dev/null
# Wine's bridge to the desktop tries /usr/bin/open before xdg-email, and
# xdg-utils installs one: send it to the recording stand-ins alone.
wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d xdg-open /f >/dev/null
wine reg add 'HKCU\Software\Wine\WineBrowser' /v Mailers /d xdg-email /f >/dev/null
start_wisplet
open_tray_menu
pick_menu_line 2
wait_for "the options window" window_is Wisplet visible=1

open_about() {
  local mx my
  read -r mx my < <(probe menu-bar Wisplet)
  click_at "$((mx + 30))" "$my"  # Help
  wait_for "the Help menu" popup_menu >/dev/null
  pick_menu_line 1
  wait_for "the About window" window_is 'About Wisplet' visible=1
}

echo "Help, About opens the About window, modal over the options window"
open_about
window_is Wisplet enabled=0 || fail "the options window still takes input"

echo "the links reach the desktop's opener with their addresses, and show their tips"
email="$(probe text 'About Wisplet' 'support@brantwick.example')" || fail "no e-mail link"
click_control 'About Wisplet' "$email"
wait_for "the mail link" eval "opened_targets | grep -qx 'mailto:$email'"
web="https://www.brantwick.example/wisplet"
read -r wx wy < <(probe control 'About Wisplet' "$web")
xdotool mousemove "$wx" "$wy" sleep 0.3 mousemove "$((wx + 1))" "$wy"
wait_for "the web link's tip" eval 'probe tooltips | grep -qx Brantwick'
click_at "$wx" "$wy"
wait_for "the web link" eval "opened_targets | grep -qx '$web'"

echo "Close releases the options window"
click_control 'About Wisplet' '&Close'
wait_for "the About window to close" eval '! probe window "About Wisplet" >/dev/null'
window_is Wisplet enabled=1 || fail "the options window still takes no input"

echo "About again shows a new window, whose Read Me opens the read-me beside the program, maximized"
open_about
click_control 'About Wisplet' '&Read Me'
wait_for "the read-me" eval "probe windows | grep -i 'readme' | grep -q 'zoomed=1'"
window_is 'About Wisplet' visible=1 || fail "the About window closed"

echo "PASS"
