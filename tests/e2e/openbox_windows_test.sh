#!/usr/bin/env bash
# The real program's windows under a real window manager (openbox) and its
# icon in an XEmbed tray (trayer), at scale factors 1, 1.5 and 2:
# - the options window asks for a title bar with minimize and close only and
#   is never maximized; About gets a title bar with its title and asks for
#   no buttons (openbox still draws its close and iconify buttons, which it
#   never lets hints remove), as the window manager's own record of the
#   windows shows (_MOTIF_WM_HINTS, _NET_WM_ALLOWED_ACTIONS,
#   _NET_FRAME_EXTENTS, _NET_WM_VISIBLE_NAME);
# - one Esc closes an open menu of the menu bar, and the next one reaches the
#   window (Cancel sends it back to the tray);
# - the icon fills a slot of 22 device pixels (23 wide at 1.5), unscaled.
# Pictures of both windows and of the tray at each scale are kept.
# Usage: openbox_windows_test.sh <wisplet program> <folder for screenshots>
set -euo pipefail
program=$1
shots=$2
here="$(cd "$(dirname "$0")" && pwd)"
drawing22="$here/../../resources/hicolor/22x22.png"
# shellcheck source=e2e_session.sh
source "$here/e2e_session.sh"
e2e_begin
mkdir -p "$shots"

openbox --sm-disable >/dev/null 2>&1 &
desktop_pids+=($!)
desktop_wait_for 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' 10 ||
    fail "openbox did not start"
desktop_start_trayer

# The Motif hints a window asks for, as "functions decorations".
motif_hints() {
    xprop -id "$1" _MOTIF_WM_HINTS |
        sed -n 's/.* = 0x[0-9a-f]*, \(0x[0-9a-f]*\), \(0x[0-9a-f]*\).*/\1 \2/p'
}

# The actions the window manager allows on a window, one a line.
allowed_actions() {
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | sed 's/.* = //; s/, /\n/g'
}

# The frame the window manager put round a window: "left right top bottom".
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.* = //; s/,//g'
}

# Asks the window manager to maximize a window, as a taskbar would.
ask_to_maximize() {
    "$e2e_python" - "$1" <<'PY'
import sys
import gi
gi.require_version("Gdk", "3.0")
gi.require_version("GdkX11", "3.0")
from gi.repository import Gdk, GdkX11
display = Gdk.Display.get_default()
window = GdkX11.X11Window.foreign_new_for_display(display, int(sys.argv[1]))
window.maximize()
display.flush()
PY
}

# Saves a picture of a window with the frame the window manager put round it.
screenshot_framed() {
    local x y w h left right top bottom
    read -r x y w h < <(e2e_geometry "$1")
    read -r left right top bottom < <(frame_extents "$1")
    import -window root -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" \
        +repage "$2"
}

# How far the tray's picture of the icon is from the 22-pixel drawing laid on
# the tray's own colour, as a root mean square from 0 to 1.
icon_difference() {
    local x=$1 y=$2 picture="$work/slot.png" background
    import -window root -crop "22x22+$x+$y" +repage "$picture"
    background=$(convert "$picture" -format '%[pixel:p{0,21}]' info:)
    convert "$drawing22" -background "$background" -flatten "$work/expected.png"
    # compare's status says whether the pictures differ at all; the figure is
    # what counts.
    { compare -metric RMSE "$picture" "$work/expected.png" null: 2>&1 || true; } |
        sed 's/.*(\(.*\))/\1/'
}

# Whether the icon shows as the 22-pixel drawing at icon_x, slot_y. Sets
# difference.
icon_shown_unscaled() {
    difference=$(icon_difference "$icon_x" "$slot_y")
    awk -v d="$difference" 'BEGIN { exit !(d < 0.02) }'
}

for scale in 1 1.5 2; do
    QT_SCALE_FACTOR=$scale e2e_start_program
    desktop_wait_for desktop_tray_icon_position 10 || fail "the icon did not dock at scale $scale"

    # The icon's slot: 22 device pixels square, the drawing in it pixel for pixel.
    slot=$(xwininfo -root -tree | awk '
        /"panel"/ { inPanel = 1 }
        inPanel && !found && /"Wisplet": \("wisplet"/ { print $(NF - 1), $NF; found = 1 }')
    read -r size at <<<"$slot"
    IFS=x+ read -r slot_width slot_height _ <<<"$size"
    # At 1.5 the nearest whole size in Qt's units is 23 device pixels.
    ((slot_height == 22 && (slot_width == 22 || slot_width == 23))) ||
        fail "at scale $scale the icon's slot is ${slot_width}x$slot_height, not 22 pixels"
    IFS=+ read -r _ slot_x slot_y <<<"$at"
    icon_x=$((slot_x + (slot_width - 22) / 2))
    # The tray may take a moment to paint the newly docked icon.
    desktop_wait_for icon_shown_unscaled 5 ||
        fail "at scale $scale the tray shows the icon scaled or off centre (difference $difference)"
    panel=$(xdotool search --all --pid "$trayer_pid" --name '^panel$' | head -n 1)
    e2e_screenshot "$panel" "$shots/openbox_tray_scale$scale.png"
    ok "at scale $scale the icon fills its ${slot_width}x$slot_height slot, unscaled"

    e2e_open_options
    options=$(e2e_window Wisplet)
    read -r functions decorations < <(motif_hints "$options")
    ((functions & 0x08 && functions & 0x20)) ||
        fail "the options window asks for no minimize or close ($functions)"
    ((!(functions & 0x12))) || fail "the options window may be maximized or resized ($functions)"
    ((decorations & 0x08 && decorations & 0x20 && !(decorations & 0x40))) ||
        fail "the options window asks for the wrong title bar ($decorations)"
    actions=$(allowed_actions "$options")
    grep -qx _NET_WM_ACTION_MINIMIZE <<<"$actions" ||
        fail "openbox does not let the options window minimize"
    grep -qx _NET_WM_ACTION_CLOSE <<<"$actions" || fail "openbox does not let the options window close"
    ! grep -q MAXIMIZE <<<"$actions" || fail "openbox lets the options window maximize: $actions"
    before=$(e2e_geometry "$options")
    ask_to_maximize "$options"
    sleep 0.5
    [ "$(e2e_geometry "$options")" = "$before" ] || fail "the options window was maximized"
    read -r left right top bottom < <(frame_extents "$options")
    ((top > bottom)) || fail "the options window has no title bar ($left $right $top $bottom)"
    screenshot_framed "$options" "$shots/openbox_options_scale$scale.png"
    ok "at scale $scale the options window has minimize and close and cannot be maximized"

    # One Esc closes the File menu; the next is the window's own.
    xdotool key alt+f
    desktop_wait_for e2e_popup_menu 5 || fail "Alt+F did not open the File menu"
    xdotool key Escape
    desktop_wait_for '! e2e_popup_menu' 5 || fail "Esc did not close the File menu"
    sleep 0.3
    xdotool key Escape
    desktop_wait_for '! e2e_window Wisplet' 5 ||
        fail "at scale $scale the Esc after closing a menu did not reach the window"
    ok "at scale $scale one Esc closes a menu of the menu bar and the next one the window"

    e2e_open_options
    about=$(e2e_open_about)
    read -r functions decorations < <(motif_hints "$about")
    ((!(functions & 0x3a))) || fail "About asks for window functions it has no buttons for ($functions)"
    ((functions & 0x04)) || fail "About cannot be moved ($functions)"
    ((decorations & 0x0a && !(decorations & 0x70))) ||
        fail "About asks for no title bar, or for title-bar buttons ($decorations)"
    ! allowed_actions "$about" | grep -q MAXIMIZE || fail "openbox lets About maximize"
    read -r left right top bottom < <(frame_extents "$about")
    ((top > bottom + 8)) || fail "About has no title bar ($left $right $top $bottom)"
    [ "$(xprop -id "$about" _NET_WM_VISIBLE_NAME | sed 's/.* = //')" = '"About Wisplet"' ] ||
        fail "openbox does not show the title About Wisplet"
    screenshot_framed "$about" "$shots/openbox_about_scale$scale.png"
    ok "at scale $scale About has a title bar and asks for no buttons"

    xdotool key space  # Close has the focus
    desktop_wait_for '! e2e_window "About Wisplet"' 5 || fail "Close did not close About"
    desktop_click_tray_icon 3
    desktop_wait_for e2e_popup_menu 5 || fail "the tray menu did not open"
    xdotool key x
    e2e_program_ends
done
