#!/usr/bin/env bash
# The real program on a private X display with an XEmbed tray host (trayer):
# the icon docks even when the tray comes after the program and again when
# the tray restarts, a click empties a seeded GTK recent list, the tray menu,
# options and About windows open (screenshots are kept), and Exit from the
# tray menu writes the settings file, and so does SIGTERM. Built with the
# sanitizers, it is the sanitizer build's run of the real program.
# Usage: xembed_tray_smoke_test.sh <wisplet program> <folder for screenshots>
set -euo pipefail
program=$1
shots=$2
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=private_desktop.sh
source "$here/private_desktop.sh"

desktop_make_home
mkdir -p "$shots"

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/wisplet.log" ] && sed 's/^/  wisplet: /' "$work/wisplet.log" >&2
    exit 1
}

desktop_start_display
desktop_start_bus
desktop_seed_recent 3
[ "$(desktop_count_recent)" = 3 ] || fail "GTK did not keep the seeded documents"

# The program first, the tray later: the icon must still dock.
"$program" >"$work/wisplet.log" 2>&1 &
wisplet_pid=$!
desktop_pids+=("$wisplet_pid")
# A tray that comes a few seconds late, as a panel does at login. (What the
# user is told when none comes at all is the no-tray notice's own test.)
sleep 3
desktop_start_trayer
desktop_wait_for desktop_tray_icon_position 10 || fail "the icon did not dock in a tray that came later"
echo "ok: the icon docks in a tray that starts after the program"

desktop_click_tray_icon 1
desktop_wait_for '[ "$(desktop_count_recent)" = 0 ]' 10 || fail "a click did not empty the list"
echo "ok: a left click empties GTK's recent list"

# The tray restarts: the icon comes back.
kill "$trayer_pid" && wait "$trayer_pid" 2>/dev/null || true
desktop_forget "$trayer_pid"
sleep 0.5
desktop_start_trayer
desktop_wait_for desktop_tray_icon_position 10 || fail "the icon did not come back to a restarted tray"
echo "ok: the icon comes back when the tray restarts"

desktop_click_tray_icon 3
sleep 0.7
import -window root "$shots/tray_menu.png"
xdotool key o
desktop_wait_for 'desktop_window_shown Wisplet' 5 || fail "Options did not open the window"
sleep 0.5
import -window root "$shots/options_window.png"
echo "ok: the tray menu opens the options window"

xdotool key alt+h
sleep 0.3
xdotool key a
desktop_wait_for 'desktop_window_shown "About Wisplet"' 5 || fail "Help, About did not open"
sleep 0.5
import -window root "$shots/about_window.png"
xdotool key space  # Close has the focus
desktop_wait_for '! desktop_window_shown "About Wisplet"' 5 || fail "Close did not close About"
echo "ok: About opens over the options window and closes"

desktop_click_tray_icon 3
sleep 0.5
xdotool key x
desktop_wait_for "! kill -0 $wisplet_pid" 10 || fail "Exit did not end the program"
wait "$wisplet_pid" || fail "the program ended with status $?"
desktop_forget "$wisplet_pid"
grep -qx 'optDDouble=True' "$XDG_CONFIG_HOME/Brantwick.conf" || fail "the settings were not written"
grep -qx 'txtDocs=1' "$XDG_CONFIG_HOME/Brantwick.conf" || fail "the minutes were not written"
echo "ok: Exit from the tray menu writes the settings and ends the program"

# Asked to stop from outside, it ends as on Exit.
rm "$XDG_CONFIG_HOME/Brantwick.conf"
"$program" >>"$work/wisplet.log" 2>&1 &
wisplet_pid=$!
desktop_pids+=("$wisplet_pid")
desktop_wait_for desktop_tray_icon_position 10 || fail "the icon did not dock again"
kill -TERM "$wisplet_pid"
desktop_wait_for "! kill -0 $wisplet_pid" 10 || fail "SIGTERM did not end the program"
wait "$wisplet_pid" || fail "the program ended with status $? on SIGTERM"
desktop_forget "$wisplet_pid"
grep -qx 'optDDouble=True' "$XDG_CONFIG_HOME/Brantwick.conf" || fail "SIGTERM did not save the settings"
! grep -q 'no notification area' "$work/wisplet.log" ||
    fail "the missing notification area was reported though a tray came in time"
echo "ok: SIGTERM ends the program and saves the settings"
# In a sanitizer build a report ends the program with a failing status; this
# also catches one that did not.
! grep -qE 'Sanitizer|runtime error:' "$work/wisplet.log" || fail "a sanitizer reported a fault"
echo "screenshots: $shots/tray_menu.png $shots/options_window.png $shots/about_window.png"
