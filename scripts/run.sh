#!/usr/bin/env bash
# Sets Wisplet up on a Debian 12 machine and starts it.
#
# It installs the Debian packages the program needs (as root; otherwise it
# prints the apt-get line to run first), makes a release build in build/run,
# and then:
#  - on a desktop (DISPLAY or WAYLAND_DISPLAY set): starts Wisplet there;
#  - without one: shows it working on a private desktop (Xvfb with a tray;
#    the packages of scripts/packages/demo.txt), with throwaway settings and
#    a throwaway recent-documents list holding a few documents. It clicks the
#    tray icon, prints how many recent documents GTK sees before and after,
#    saves screenshots of the tray menu and of the options window, exits the
#    program from its menu and stops all it started.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

scripts/debian-packages.sh run
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release -DWISPLET_BUILD_TESTS=OFF >/dev/null
cmake --build build/run -j2 --target wisplet
program="$root/build/run/wisplet"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program"
fi

# No desktop here: the private one needs a few more packages.
scripts/debian-packages.sh demo

# shellcheck source=../tests/qt/private_desktop.sh
source "$root/tests/qt/private_desktop.sh"
shots="$root/build/run/screenshots"
desktop_make_home
mkdir -p "$shots"

echo "No desktop found: showing Wisplet on a private X display with a tray."
desktop_start_display
desktop_start_bus
desktop_start_trayer
desktop_seed_recent 3
echo "Recent documents before the click: $(desktop_count_recent)"

"$program" &
wisplet_pid=$!
desktop_pids+=("$wisplet_pid")
desktop_wait_for desktop_tray_icon_position 15 || { echo "The tray icon did not appear." >&2; exit 1; }
desktop_click_tray_icon 1
desktop_wait_for '[ "$(desktop_count_recent)" = 0 ]' 5 || true
echo "Recent documents after the click:  $(desktop_count_recent)"

desktop_click_tray_icon 3
sleep 0.7
import -window root "$shots/tray_menu.png"
xdotool key o
desktop_wait_for 'desktop_window_shown Wisplet' 5 || true
sleep 0.5
import -window root "$shots/options_window.png"
echo "Screenshot of the tray menu:      $shots/tray_menu.png"
echo "Screenshot of the options window: $shots/options_window.png"

desktop_click_tray_icon 3
sleep 0.5
xdotool key x
if desktop_wait_for "! kill -0 $wisplet_pid" 10; then
    wait "$wisplet_pid" || true
    desktop_forget "$wisplet_pid"
    echo "Wisplet exited from its menu and saved its settings:"
    sed 's/^/  /' "$XDG_CONFIG_HOME/Brantwick.conf"
else
    echo "Wisplet did not exit from its menu." >&2
    exit 1
fi
