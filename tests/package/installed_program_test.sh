#!/usr/bin/env bash
# The program as the Debian package installs it, unpacked into a scratch root:
# --help and --version answer and end without a display, settings or lists
# being touched; on a private desktop with an XEmbed tray the icon docks,
# Help, About, Read Me opens the installed read-me with the desktop's opener
# (a stand-in that records what it is asked to open), and Exit writes the
# settings file.
# Usage: installed_program_test.sh <package.deb> <version>
set -euo pipefail
deb=$1
version=$2
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../qt/private_desktop.sh
source "$here/../qt/private_desktop.sh"

desktop_make_home
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION
root="$work/root"
dpkg-deb -x "$deb" "$root"
program="$root/usr/bin/wisplet"
mkdir -p "$work/bin"

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/wisplet.log" ] && sed 's/^/  wisplet: /' "$work/wisplet.log" >&2
    exit 1
}

# --help and --version: no display, no bus; a full recent list stays as it was.
list="$XDG_DATA_HOME/recently-used.xbel"
printf '<?xml version="1.0"?>\n<xbel version="1.0"><bookmark href="file:///a"/></xbel>\n' >"$list"
cp "$list" "$work/list.before"
# option, what the first line of standard output starts with
while read -r option expected; do
    output=$(env -u DISPLAY DBUS_SESSION_BUS_ADDRESS=disabled: "$program" "$option" 2>"$work/err") ||
        fail "wisplet $option ended with status $?"
    [[ "$(head -1 <<<"$output")" == "$expected"* ]] ||
        fail "wisplet $option printed: $output"
    [ ! -s "$work/err" ] || fail "wisplet $option wrote to standard error: $(cat "$work/err")"
done <<EOF
--help Usage: wisplet
--version wisplet $version
EOF
[ -z "$(ls -A "$XDG_CONFIG_HOME")" ] || fail "--help or --version wrote settings"
cmp -s "$list" "$work/list.before" || fail "--help or --version touched the recent list"
echo "ok: --help and --version answer on standard output and touch nothing"

# The desktop's opener, recording each call.
opened="$work/opened.log"
: >"$opened"
printf '#!/bin/sh\necho "xdg-open $*" >>"%s"\n' "$opened" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

desktop_start_display
desktop_start_bus
desktop_start_trayer
"$program" >"$work/wisplet.log" 2>&1 &
wisplet_pid=$!
desktop_pids+=("$wisplet_pid")
desktop_wait_for desktop_tray_icon_position 15 || fail "the installed program's icon did not dock"
echo "ok: the installed program's icon docks in the tray"

desktop_click_tray_icon 3
sleep 0.7
xdotool key o
desktop_wait_for 'desktop_window_shown Wisplet' 5 || fail "Options did not open the window"
sleep 0.3
xdotool key alt+h
sleep 0.3
xdotool key a
desktop_wait_for 'desktop_window_shown "About Wisplet"' 5 || fail "Help, About did not open"
sleep 0.3
xdotool key alt+r
readme="xdg-open file://$root/usr/share/wisplet/Readme.txt"
desktop_wait_for "grep -qxF -- '$readme' '$opened'" 5 ||
    fail "Read Me did not open the installed read-me; the opener got: $(cat "$opened")"
echo "ok: Help, About, Read Me opens the installed read-me"

xdotool key alt+c
desktop_wait_for '! desktop_window_shown "About Wisplet"' 5 || fail "About did not close"
desktop_click_tray_icon 3
sleep 0.5
xdotool key x
desktop_wait_for "! kill -0 $wisplet_pid" 10 || fail "Exit did not end the program"
wait "$wisplet_pid" || fail "the program ended with status $?"
desktop_forget "$wisplet_pid"
for setting in txtDocs optDMinutes optDDouble; do
    grep -q "^$setting=" "$XDG_CONFIG_HOME/Brantwick.conf" ||
        fail "Exit did not write $setting: $(cat "$XDG_CONFIG_HOME/Brantwick.conf" 2>&1)"
done
echo "ok: Exit ends the installed program and writes its settings"
