# The session every end-to-end group runs in, sourced by each group: a private
# X display and session bus (from the Qt binding's private_desktop.sh), a
# throwaway home, the real program started and stopped by PID, and the ways a
# user sees the desktop: windows, screenshots, the tray hosts, GTK's list.
# Everything started here is stopped by PID in the EXIT trap, pass or fail.
# Needs: private_desktop.sh's tools, xfce4-panel, tesseract, imagemagick.

e2e_here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../qt/private_desktop.sh
source "$e2e_here/../qt/private_desktop.sh"

# Debian's python3, which has the GObject bindings.
e2e_python=/usr/bin/python3

# Makes the throwaway home, display and bus. Sets $work.
e2e_begin() {
    desktop_make_home
    mkdir -p "$work/home"
    export HOME="$work/home"
    unset SESSION_MANAGER XDG_CURRENT_DESKTOP DESKTOP_SESSION
    conf="$XDG_CONFIG_HOME/Brantwick.conf"
    desktop_start_display
    desktop_start_bus
}

fail() {
    echo "FAIL: $*" >&2
    local log
    for log in "$work"/wisplet*.log; do
        [ -s "$log" ] && sed "s/^/  $(basename "$log" .log): /" "$log" >&2
    done
    exit 1
}

ok() { echo "ok: $*"; }

# Starts the recording notification server on the session bus and waits for
# it. Sets $notices, the log of what it was sent; notices_sent counts them.
e2e_start_notification_server() {
    notices="$work/notices.log"
    : >"$notices"
    "$e2e_python" "$e2e_here/notification_server.py" "$notices" >"$work/notifications.ready" &
    desktop_pids+=($!)
    desktop_wait_for "grep -q ready '$work/notifications.ready'" 10 ||
        fail "the notification server did not start"
}
notices_sent() { grep -c '"body"' "$notices" || true; }

# Starts the program, optionally behind a wrapper command (faketime ...).
# Its output goes to $work/wisplet.log. Sets $wisplet_pid.
e2e_start_program() {
    "$@" "$program" >>"$work/wisplet.log" 2>&1 &
    wisplet_pid=$!
    desktop_pids+=("$wisplet_pid")
}

# Waits for the program to end by itself and checks it ended well.
e2e_program_ends() {
    desktop_wait_for "! kill -0 $wisplet_pid" "${1:-10}" || fail "the program did not end"
    local status=0
    wait "$wisplet_pid" || status=$?
    desktop_forget "$wisplet_pid"
    [ "$status" = 0 ] || fail "the program ended with status $status"
}

# Stops one process this test started, by PID.
e2e_stop() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    desktop_forget "$1"
}

# The program looks at GTK's list again for two seconds after a clear, and
# empties it again if it was filled meanwhile (a GTK program saving late):
# documents added in that time would go too.
e2e_second_look_passes() { sleep 2.5; }

# Writes the settings file the program reads at start.
e2e_write_settings() {
    mkdir -p "$(dirname "$conf")"
    printf '[Wisplet]\ntxtDocs=%s\noptDMinutes=%s\noptDDouble=%s\n' "$1" "$2" "$3" >"$conf"
}

# The value of a key in the settings file; nothing when there is no file.
e2e_setting() {
    [ -f "$conf" ] && sed -n "s/^$1=//p" "$conf"
    return 0
}

# Puts recording stand-ins for the desktop's openers (xdg-open, xdg-email)
# first on the PATH: each call is a line "opener arguments" in $opened.
e2e_record_opener() {
    local opener
    opened="$work/opened.log"
    : >"$opened"
    mkdir -p "$work/bin"
    for opener in xdg-open xdg-email; do
        printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "$opener" "$opened" >"$work/bin/$opener"
        chmod +x "$work/bin/$opener"
    done
    export PATH="$work/bin:$PATH"
}

# --- tray hosts -------------------------------------------------------------

# Xfce's panel with only its Status Tray plugin, which hosts StatusNotifierItems
# (it owns org.kde.StatusNotifierWatcher) and XEmbed icons alike. Its settings
# daemon is started here too, so the bus starts nothing on its own.
e2e_start_xfce_panel() {
    local channel="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
    if [ ! -f "$channel/xfce4-panel.xml" ]; then
        mkdir -p "$channel"
        cp "$e2e_here/xfce4-panel.xml" "$channel/xfce4-panel.xml"
        /usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd >/dev/null 2>&1 &
        desktop_pids+=($!)
    fi
    xfce4-panel --disable-wm-check >>"$work/panel.log" 2>&1 &
    panel_pid=$!
    desktop_pids+=("$panel_pid")
}

# Where the panel draws the first icon of its Status Tray: the panel is 28
# pixels high along the top edge, the tray its only plugin.
e2e_panel_icon_position() { echo "13 13"; }

# The StatusNotifierItems the current watcher knows, one a line.
e2e_sni() { "$e2e_python" "$e2e_here/status_notifier_host.py" "$@"; }

# Whether the panel draws something other than its own background where the
# icon goes.
e2e_panel_draws_icon() {
    local colours picture="$work/panel.png"
    import -window root "$picture" || return 1
    colours=$(convert "$picture" -crop 18x18+4+4 +repage -unique-colors txt:- | grep -c '^[0-9]')
    [ "$colours" -gt 4 ]
}

# --- windows ----------------------------------------------------------------

# The id of the visible top-level window with this exact title.
e2e_window() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

# "x y width height" of a window, on the root window.
e2e_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# The program's pop-up menu on show: a visible override-redirect window of the
# program, larger than a tooltip. Prints its id.
e2e_popup_menu() {
    local id
    for id in $(xdotool search --onlyvisible --class wisplet 2>/dev/null); do
        xwininfo -id "$id" | grep -q 'Override Redirect State: yes' || continue
        read -r _ _ w h < <(e2e_geometry "$id")
        if [ "$w" -ge 60 ] && [ "$h" -ge 45 ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# The tooltip on show: a small override-redirect window of the program.
e2e_tooltip() {
    local id
    for id in $(xdotool search --onlyvisible --class wisplet 2>/dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP || continue
        echo "$id"
        return 0
    done
    return 1
}

# Saves a picture of one window (as the screen shows it) to a PNG file.
e2e_screenshot() {
    local x y w h
    read -r x y w h < <(e2e_geometry "$1")
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$2"
}

# Reads the text a window shows, the way a person would: by looking at it.
e2e_read_window() {
    local picture="$work/read-$1.png"
    e2e_screenshot "$1" "$picture"
    convert "$picture" -colorspace Gray -scale 400% "$picture"
    tesseract "$picture" - --psm 7 2>/dev/null | tr -d '\f' | sed '/^$/d'
}

# How many dark pixels a part of a picture holds: "file width height x y".
e2e_dark_pixels() {
    convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -colorspace Gray -threshold 50% -negate \
        -format '%[fx:round(mean*w*h)]' info:
}

# --- the options window -----------------------------------------------------
# Its client area is 189 x 142 pixels at 96 dots per inch; the menu bar sits
# above it, so client positions count from the window's bottom edge.

# Opens the options window from the tray menu of the XEmbed tray.
e2e_open_options() {
    desktop_click_tray_icon 3 || fail "the icon is not in the tray"
    desktop_wait_for e2e_popup_menu 5 || fail "the tray menu did not open"
    xdotool key o
    desktop_wait_for 'e2e_window Wisplet' 5 || fail "Options did not open the window"
    # Keys typed next go to the window with the focus, as a user would wait for.
    desktop_wait_for '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$(e2e_window Wisplet)" ]' 5 ||
        fail "the options window did not take the keyboard focus"
    sleep 0.3
}

# Opens About from the options window's Help menu, as a user would. Prints
# its window id.
e2e_open_about() {
    xdotool key alt+h
    sleep 0.3
    xdotool key a
    desktop_wait_for 'e2e_window "About Wisplet"' 5 || fail "Help, About did not open the window"
    sleep 0.5
    e2e_window "About Wisplet"
}

# Prints which mode the window shows, "minutes" or "double", by looking at
# the two option buttons' indicators: the chosen one carries a dark dot.
e2e_shown_mode() {
    local id x y w h picture="$work/options.png" top double minutes
    id=$(e2e_window Wisplet) || return 1
    read -r x y w h < <(e2e_geometry "$id")
    e2e_screenshot "$id" "$picture"
    top=$((h - 142))
    double=$(e2e_dark_pixels "$picture" 6 6 13 $((top + 53)))
    minutes=$(e2e_dark_pixels "$picture" 6 6 13 $((top + 83)))
    if [ "$double" -gt $((minutes + 5)) ]; then
        echo double
    elif [ "$minutes" -gt $((double + 5)) ]; then
        echo minutes
    else
        echo "neither (dots: $double, $minutes)"
    fi
}

# Prints the minutes text the window shows, copied from the box through the
# clipboard as a user would.
e2e_shown_minutes() {
    local id x y w h
    id=$(e2e_window Wisplet) || return 1
    read -r x y w h < <(e2e_geometry "$id")
    # The minutes box: left 960 + 30, top 1215 - 75 twips in the frame.
    xdotool mousemove $((x + 74)) $((y + h - 142 + 84)) click 1
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    "$e2e_python" - <<'PY'
import gi
gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk
print(Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD).wait_for_text() or "")
PY
}
