# A private desktop for the real program, sourced by the smoke tests and by
# scripts/run.sh: its own X display (Xvfb on a free display number), its own
# session bus, an XEmbed tray host, and GTK's recent-documents list read and
# written by GTK itself. Everything started here is stopped by PID.
# Debian's own python3 is used, for its python3-gi.
# Needs: Xvfb, dbus-daemon, trayer, xdotool, xwininfo, python3-gi with GTK 3.

desktop_pids=()

# Stops what was started, newest first.
desktop_stop() {
    local i
    for ((i = ${#desktop_pids[@]} - 1; i >= 0; i--)); do
        kill "${desktop_pids[i]}" 2>/dev/null || true
    done
    for ((i = ${#desktop_pids[@]} - 1; i >= 0; i--)); do
        wait "${desktop_pids[i]}" 2>/dev/null || true
    done
    desktop_pids=()
}

# A throwaway home for the program in a fresh folder, $work (under the folder
# given, else the system's temporary folder): its settings, data and runtime
# folders. On exit everything started here is stopped and the folder goes.
desktop_make_home() {
    work=$(mktemp -d -p "${1:-${TMPDIR:-/tmp}}" wisplet.XXXXXX)
    trap desktop_remove_home EXIT
    mkdir -p "$work/config" "$work/data"
    mkdir -m 700 "$work/runtime"
    export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
    export XDG_RUNTIME_DIR="$work/runtime"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    # The private bus offers no accessibility service: GTK's helpers would
    # only warn that they cannot reach one.
    export NO_AT_BRIDGE=1
}

desktop_remove_home() {
    desktop_stop
    rm -rf "$work"
}

# Removes one started process from the list, once it has been stopped.
desktop_forget() {
    local gone=$1 kept=() pid
    for pid in "${desktop_pids[@]}"; do
        [ "$pid" = "$gone" ] || kept+=("$pid")
    done
    desktop_pids=("${kept[@]}")
}

# Starts Xvfb on the first free display number and exports DISPLAY.
desktop_start_display() {
    local fifo number
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    desktop_pids+=($!)
    read -r -t 20 number <"$fifo"
    rm -f "$fifo"
    [ -n "$number" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$number"
}

# Starts a private session bus and exports its address. The daemon stays a
# child of the test (no --fork): a daemon of its own would outlive a test that
# CTest kills at its timeout, which stops only the test's own process tree.
desktop_start_bus() {
    local address="$work/bus-address"
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$address" &
    desktop_pids+=($!)
    desktop_wait_for "[ -s '$address' ]" 20 || { echo "dbus-daemon did not start" >&2; return 1; }
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address")
    export DBUS_SESSION_BUS_ADDRESS
}

# Starts trayer, an XEmbed tray host, in the top right corner, and waits for
# its panel. Now and then trayer shows no panel at all when it starts; it is
# then stopped and started once more (up to three times).
desktop_start_trayer() {
    local attempt
    for attempt in 1 2 3; do
        trayer --edge top --align right --widthtype pixel --width 120 --heighttype pixel \
            --height 24 --transparent false --tint 0x888888 --SetDockType true >/dev/null 2>&1 &
        trayer_pid=$!
        desktop_pids+=("$trayer_pid")
        desktop_wait_for "xdotool search --all --pid $trayer_pid --name '^panel\$'" 5 && return 0
        echo "trayer showed no panel (attempt $attempt); starting it again" >&2
        kill "$trayer_pid" 2>/dev/null || true
        wait "$trayer_pid" 2>/dev/null || true
        desktop_forget "$trayer_pid"
    done
    return 1
}

# Waits up to $2 seconds (default 10) for a command to succeed.
desktop_wait_for() {
    local tries=$(( ${2:-10} * 10 ))
    while ! eval "$1" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# The absolute position "x y" of the middle of Wisplet's icon docked in the
# XEmbed tray. The whole tree is read: xwininfo, cut off early, would fail.
desktop_tray_icon_position() {
    xwininfo -root -tree | awk '
        found { next }
        /"panel"/ { inPanel = 1; next }
        inPanel && /"Wisplet": \("wisplet"/ {
            split($(NF - 1), size, "[x+]"); split($NF, at, "+")
            print at[2] + int(size[1] / 2), at[3] + int(size[2] / 2); found = 1 }
        END { exit !found }'
}

# Clicks the tray icon with a button (1 left, 3 right).
desktop_click_tray_icon() {
    local position
    position=$(desktop_tray_icon_position) || return 1
    # shellcheck disable=SC2086
    xdotool mousemove $position click "$1"
}

# Adds $1 documents to GTK's recent list in $XDG_DATA_HOME, through GTK.
desktop_seed_recent() {
    /usr/bin/python3 - "$1" <<'PY'
import os, sys, tempfile
import gi
gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gtk
manager = Gtk.RecentManager.get_default()
folder = tempfile.mkdtemp(prefix="wisplet-documents-")
for n in range(int(sys.argv[1])):
    path = os.path.join(folder, "document-%d.txt" % n)
    open(path, "w").close()
    manager.add_item(GLib.filename_to_uri(path))
loop = GLib.MainLoop()
GLib.timeout_add(700, loop.quit)  # GTK saves the list from its main loop
loop.run()
PY
}

# Prints how many documents GTK's own reader finds in the recent list.
desktop_count_recent() {
    /usr/bin/python3 - <<'PY'
import gi
gi.require_version("Gtk", "3.0")
from gi.repository import Gtk
print(len(Gtk.RecentManager.get_default().get_items()))
PY
}

# Whether a visible top-level window has this exact title.
desktop_window_shown() {
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}
