#!/usr/bin/env bash
# The tray icon on both tray protocols, as a user meets it: an XEmbed tray
# (trayer), Xfce's panel hosting StatusNotifierItems, and a bare
# StatusNotifierWatcher driven by the protocol's own calls. On each: a click
# and a double click empty GTK's recent list, the right button opens the
# menu at the pointer with its first item bold, the menu's three items act,
# and the tip reads "Wisplet". A click acts when the button is released,
# never while it is held down. Pictures of the tray menu are kept.
# Usage: tray_protocols_test.sh <wisplet program> <folder for screenshots>
set -euo pipefail
program=$1
shots=$2
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=e2e_session.sh
source "$here/e2e_session.sh"
e2e_begin
mkdir -p "$shots"

# The list is full, then a user action empties it: GTK's own reader agrees.
expect_emptied_by() {
    desktop_seed_recent 2
    [ "$(desktop_count_recent)" -ge 2 ] || fail "GTK did not keep the seeded documents"
    eval "$1"
    desktop_wait_for '[ "$(desktop_count_recent)" = 0 ]' 5 || fail "$2 did not empty the list"
    ok "$2 empties the list"
    e2e_second_look_passes
}

# The menu is on show with a corner at the pointer (or, at the screen's edge,
# its top or bottom edge through it), its first item in bold. Keeps a picture.
expect_menu_at_pointer() {
    local menu px py x y w h picture=$2
    desktop_wait_for e2e_popup_menu 5 || fail "$1 opened no menu"
    sleep 0.3
    menu=$(e2e_popup_menu)
    eval "$(xdotool getmouselocation --shell)"
    px=$X py=$Y
    read -r x y w h < <(e2e_geometry "$menu")
    if ((px < x || px > x + w || py < y || py > y + h)) ||
        ((py - y > 2 && y + h - py > 2)); then
        fail "$1: the menu ($w x $h at $x,$y) is not at the pointer ($px,$py)"
    fi
    e2e_screenshot "$menu" "$picture"
    # Three rows of equal height; "Wisplet" and "Options" have seven letters
    # each, so the bold one carries far more ink.
    local first second
    first=$(e2e_dark_pixels "$picture" "$w" $((h / 3)) 0 0)
    second=$(e2e_dark_pixels "$picture" "$w" $((h / 3)) 0 $((h / 3)))
    ((first * 10 > second * 13)) ||
        fail "$1: the first item is not bold (ink $first against $second)"
    ok "$1 opens the menu at the pointer with its first item in bold"
}

# The left button held down over the icon at "x y" does nothing; released,
# it empties the list.
expect_left_release_acts() {
    local where=$1 name=$2
    desktop_seed_recent 2
    # shellcheck disable=SC2086
    xdotool mousemove $where mousedown 1
    sleep 1.5
    [ "$(desktop_count_recent)" -ge 2 ] || { xdotool mouseup 1; fail "$name: the press emptied the list"; }
    xdotool mouseup 1
    desktop_wait_for '[ "$(desktop_count_recent)" = 0 ]' 5 ||
        fail "$name: the release of the left button did not empty the list"
    ok "$name: the left button empties the list when released, not when pressed"
    e2e_second_look_passes
}

# The same for the right button and the program's menu.
expect_right_release_acts() {
    local where=$1 name=$2
    # shellcheck disable=SC2086
    xdotool mousemove $where mousedown 3
    sleep 1.5
    ! e2e_popup_menu || { xdotool mouseup 3; fail "$name: the press opened the menu"; }
    xdotool mouseup 3
    desktop_wait_for e2e_popup_menu 5 || fail "$name: the release of the right button opened no menu"
    xdotool key Escape
    desktop_wait_for '! e2e_popup_menu' 3 || fail "$name: the menu stayed open after Escape"
    ok "$name: the right button opens the menu when released, not when pressed"
}

# ---------------------------------------------------------------------------
echo "# XEmbed: trayer"
desktop_start_trayer
e2e_start_program
desktop_wait_for desktop_tray_icon_position 10 || fail "the icon did not dock in trayer"

# The tip, read off the screen where the pointer rests on the icon.
# shellcheck disable=SC2046
xdotool mousemove $(desktop_tray_icon_position)
desktop_wait_for e2e_tooltip 5 || fail "no tip shows over the icon"
sleep 0.3
tip=$(e2e_read_window "$(e2e_tooltip)")
[ "$tip" = Wisplet ] || fail "the tip reads \"$tip\""
ok "the tip over the icon reads Wisplet"

expect_emptied_by 'desktop_click_tray_icon 1' "a left click on the icon"
expect_left_release_acts "$(desktop_tray_icon_position)" "trayer"
expect_right_release_acts "$(desktop_tray_icon_position)" "trayer"
# shellcheck disable=SC2016
expect_emptied_by 'xdotool mousemove $(desktop_tray_icon_position) click --repeat 2 --delay 80 1' \
    "a double click on the icon"

desktop_click_tray_icon 3
expect_menu_at_pointer "a right click on the icon" "$shots/tray_menu.png"
expect_emptied_by 'xdotool key w' "the menu's Wisplet item"
desktop_wait_for '! e2e_popup_menu' 3 || fail "the menu stayed open after Wisplet"

desktop_click_tray_icon 3
desktop_wait_for e2e_popup_menu 5 || fail "the menu did not open again"
xdotool key o
desktop_wait_for 'e2e_window Wisplet' 5 || fail "the menu's Options did not open the window"
ok "the menu's Options opens the options window"
sleep 0.5

desktop_click_tray_icon 3
desktop_wait_for e2e_popup_menu 5 || fail "the menu did not open over the options window"
xdotool key x
e2e_program_ends
ok "the menu's Exit ends the program"

e2e_stop "$trayer_pid"

# ---------------------------------------------------------------------------
echo "# StatusNotifierItem: Xfce's panel"
e2e_start_xfce_panel
desktop_wait_for '[ "$(e2e_sni host)" = True ]' 10 || fail "the panel hosts no StatusNotifierItems"
e2e_start_program
desktop_wait_for '[ -n "$(e2e_sni items)" ]' 10 || fail "the icon did not register with the panel"
desktop_wait_for e2e_panel_draws_icon 5 || fail "the panel does not draw the icon"
ok "the icon registers with Xfce's panel, which draws it"

[ "$(e2e_sni get Title)" = Wisplet ] || fail "the item's title is $(e2e_sni get Title)"
[ "$(e2e_sni get ToolTip)" = "('', [], 'Wisplet', '')" ] ||
    fail "the item's tip is $(e2e_sni get ToolTip)"
ok "the item's title and tip read Wisplet"

# shellcheck disable=SC2046
expect_emptied_by 'xdotool mousemove $(e2e_panel_icon_position) click 1' \
    "a left click on the icon in the panel"
# shellcheck disable=SC2046
expect_emptied_by 'xdotool mousemove $(e2e_panel_icon_position) click --repeat 2 --delay 80 1' \
    "a double click on the icon in the panel"

# The panel draws the exported menu itself, when it likes; the left button is
# the program's.
expect_left_release_acts "$(e2e_panel_icon_position)" "Xfce's panel"

# The host's middle button is no clearing.
desktop_seed_recent 1
e2e_sni call SecondaryActivate 13 13
sleep 1.5
[ "$(desktop_count_recent)" = 1 ] || fail "SecondaryActivate emptied the list"
ok "SecondaryActivate leaves the list alone"

xdotool mousemove 300 300
e2e_sni call ContextMenu 300 300
expect_menu_at_pointer "ContextMenu" "$work/context_menu.png"
expect_emptied_by 'xdotool key w' "the Wisplet item of the menu that ContextMenu opens"

e2e_sni call ContextMenu 300 300
desktop_wait_for e2e_popup_menu 5 || fail "ContextMenu did not open the menu again"
xdotool key o
desktop_wait_for 'e2e_window Wisplet' 5 || fail "Options did not open the window"
ok "the Options item of the menu that ContextMenu opens shows the window"

e2e_sni call ContextMenu 300 300
desktop_wait_for e2e_popup_menu 5 || fail "ContextMenu did not open the menu over the window"
xdotool key x
e2e_program_ends
ok "the Exit item of the menu that ContextMenu opens ends the program"

e2e_stop "$panel_pid"

# ---------------------------------------------------------------------------
echo "# StatusNotifierItem: a bare watcher, the host's calls made by hand"
items="$work/items.log"
: >"$items"
"$e2e_python" "$here/../qt/status_notifier_watcher.py" "$items" &
desktop_pids+=($!)
e2e_start_program
desktop_wait_for '[ -s "$items" ]' 10 || fail "the icon did not register with the watcher"
service=$(tail -n 1 "$items")
host_menu() { "$e2e_python" "$here/../qt/status_notifier_item.py" "$service" "$@"; }

expect_emptied_by 'e2e_sni call Activate 5 5' "Activate"
expect_emptied_by 'e2e_sni call Activate 5 5 && e2e_sni call Activate 5 5' "Activate twice"
[ "$(e2e_sni get ToolTip)" = "('', [], 'Wisplet', '')" ] ||
    fail "the item's tip is $(e2e_sni get ToolTip)"

menu=$(host_menu menu)
[ "$menu" = "$(printf 'Wisplet enabled\nOptions enabled\nExit enabled')" ] ||
    fail "the exported menu is: $menu"
expect_emptied_by 'host_menu click Wisplet' "the exported menu's Wisplet"
host_menu click Options
desktop_wait_for 'e2e_window Wisplet' 5 || fail "the exported menu's Options did not open the window"
ok "the exported menu's Options shows the window"
host_menu click Exit
e2e_program_ends
ok "the exported menu's Exit ends the program"
