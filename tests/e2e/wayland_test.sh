#!/usr/bin/env bash
# The program on a Wayland desktop, end to end: sway with its headless backend
# and software renderer, waybar's tray as the StatusNotifierItem host on a
# private session bus, and the program on Qt's Wayland platform. A pointer
# joins sway's seat as a user's mouse would (the compositor has no input
# devices of its own). The icon registers with waybar's watcher and waybar
# draws it; a click on it (waybar's Activate) empties GTK's list (GTK itself
# seeds and reads it, on Wayland too); the right button shows the menu waybar
# draws, read off the screen, whose Options opens a Wayland window that sway
# holds; Exit from that menu and SIGTERM write the settings. Pictures of the
# bar, the menu and the window are kept.
# sway refuses to run as root: as root the whole session runs as "nobody",
# on copies of the program and of these scripts, and the pictures are copied
# back.
# Usage: wayland_test.sh <wisplet program> <folder for screenshots> <application id>
set -euo pipefail
program=$1
shots=$2
app_id_wanted=$3
here="$(cd "$(dirname "$0")" && pwd)"

if [ "$(id -u)" = 0 ]; then
    stage=$(mktemp -d)
    trap 'rm -rf "$stage"' EXIT
    mkdir -p "$stage/tests" "$stage/shots"
    cp "$program" "$stage/wisplet"
    cp -r "$here" "$here/../qt" "$stage/tests/"
    chown -R nobody: "$stage"
    status=0
    setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups \
        bash "$stage/tests/e2e/wayland_test.sh" "$stage/wisplet" "$stage/shots" "$app_id_wanted" ||
        status=$?
    mkdir -p "$shots"
    cp "$stage"/shots/*.png "$shots"/ 2>/dev/null || true
    exit "$status"
fi

# shellcheck source=e2e_session.sh
source "$here/e2e_session.sh"
mkdir -p "$shots"
desktop_make_home
mkdir -p "$work/home"
export HOME="$work/home"
unset DISPLAY SESSION_MANAGER XDG_CURRENT_DESKTOP DESKTOP_SESSION
conf="$XDG_CONFIG_HOME/Brantwick.conf"
desktop_start_bus
# GTK and Qt both on Wayland; the private bus has no accessibility service.
export GDK_BACKEND=wayland QT_QPA_PLATFORM=wayland NO_AT_BRIDGE=1

echo "# sway, headless"
WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    sway -c "$here/sway.conf" >"$work/sway.log" 2>&1 &
desktop_pids+=($!)
desktop_wait_for 'ls "$XDG_RUNTIME_DIR"/wayland-[0-9] && ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock' 20 ||
    fail "sway did not start: $(tail -n 5 "$work/sway.log")"
WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-[0-9] | head -n 1)")
SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock | head -n 1)
export WAYLAND_DISPLAY SWAYSOCK

waybar -c "$here/waybar.json" >"$work/waybar.log" 2>&1 &
waybar_pid=$!
desktop_pids+=("$waybar_pid")
desktop_wait_for '[ "$(e2e_sni host)" = True ]' 15 || fail "waybar hosts no StatusNotifierItems"
[ "$(e2e_sni watcher_pid)" = "$waybar_pid" ] || fail "the watcher is not waybar's"
ok "waybar's tray is the StatusNotifierItem host and watcher"

# How many colours the bar shows where its tray draws the icon, at its right end.
tray_colours() {
    grim -g "984,0 40x30" "$work/tray.png" &&
        convert "$work/tray.png" -unique-colors txt:- | grep -c '^[0-9]'
}
# Waybar shows its bar once it has drawn it.
desktop_wait_for 'grim -g "0,0 1024x30" "$work/bar.png"' 10 || fail "no picture of the bar"
empty_tray=$(tray_colours)

e2e_start_program
desktop_wait_for '[ -n "$(e2e_sni items)" ]' 15 || fail "the icon did not register with waybar"
desktop_wait_for '[ "$(tray_colours)" -gt $((empty_tray + 8)) ]' 10 ||
    fail "waybar does not draw the icon ($(tray_colours) colours, $empty_tray without it)"
grim -g "0,0 1024x30" "$shots/wayland_bar.png"
ok "the icon registers with waybar's watcher, and waybar draws it ($(tray_colours) colours, $empty_tray before)"

# The pointer: one step at a time, each taken by sway before the next.
coproc pointer_steps { exec "$e2e_python" "$here/wayland_pointer.py" 1024 768; }
desktop_pids+=("$pointer_steps_PID")
read -r -t 10 -u "${pointer_steps[0]}" answer && [ "$answer" = ready ] ||
    fail "no pointer could join sway's seat"
pointer() {
    echo "$*" >&"${pointer_steps[1]}"
    read -r -t 10 -u "${pointer_steps[0]}" answer && [ "$answer" = done ] ||
        fail "the pointer could not $*"
}
# A click with a button at "x y".
click() {
    pointer move "$1" "$2"
    sleep 0.3
    pointer press "$3"
    sleep 0.1
    pointer release "$3"
}
# Waybar draws its one tray icon at the bar's right end.
icon_x=1003 icon_y=15

desktop_seed_recent 2
[ "$(desktop_count_recent)" -ge 2 ] || fail "GTK on Wayland did not keep the seeded documents"
click $icon_x $icon_y left
desktop_wait_for '[ "$(desktop_count_recent)" = 0 ]' 5 || fail "a click on the icon did not empty the list"
ok "a click on the icon in waybar empties GTK's list, as GTK on Wayland reads it"
e2e_second_look_passes

# The menu waybar draws opens at the icon, toward the screen's middle, over
# the bar's end. Its own rectangle, the largest light area near the icon, as
# "x y width height" on the screen; nothing while no menu is open.
menu_box() {
    convert "$work/screen.png" -crop 400x200+624+0 +repage -colorspace Gray -threshold 90% \
        -define connected-components:verbose=true -connected-components 4 null: | awk '
        $5 == "gray(255)" && $4 > area { area = $4; box = $2 }
        END { if (box != "") { split(box, n, /[x+]/); print 624 + n[3], n[4], n[1], n[2] } }'
}
# The words the menu shows, each as "x y word" at its middle, read off the
# screen within the menu's rectangle only: the bar and the icon beside it
# add no marks.
menu_words() {
    local x y w h
    grim "$work/screen.png"
    read -r x y w h < <(menu_box) || return 0
    convert "$work/screen.png" -crop "${w}x$h+$x+$y" +repage -colorspace Gray -scale 300% \
        "$work/menu.png"
    tesseract "$work/menu.png" - --psm 11 tsv 2>/dev/null | awk -F'\t' -v x="$x" -v y="$y" '
        NR > 1 && $12 != "" { printf "%d %d %s\n", x + ($7 + $9 / 2) / 3, y + ($8 + $10 / 2) / 3, $12 }'
}
# The menu's items in order: its words, less marks read off its edges and
# separators (anything but two or more letters).
menu_items() { menu_words | awk '$3 ~ /^[[:alpha:]][[:alpha:]]+$/ { print $3 }' | paste -sd ' '; }
# Whether the menu opens with its three items, in order. Each reading takes a
# picture and reads it, which is slow: so a few readings, not tenths of a second.
menu_opens() {
    local readings=10
    until [ "$(menu_items)" = "Wisplet Options Exit" ]; do
        readings=$((readings - 1))
        [ "$readings" -gt 0 ] || return 1
        sleep 0.5
    done
}
# Picks an item of the open menu with the pointer.
pick() {
    local x y
    read -r x y < <(menu_words | awk -v word="$1" '$3 == word { print $1, $2 }')
    [ -n "$x" ] || fail "the menu shows no $1"
    click "$x" "$y" left
}

click $icon_x $icon_y right
menu_opens ||
    fail "the right button shows no menu with the items: $(menu_items) (read: $(menu_words | awk '{ print $3 }' | paste -sd ' '))"
grim -g "624,0 400x200" "$shots/wayland_menu.png"
ok "the right button shows waybar's menu: Wisplet, Options, Exit"

service=$(e2e_sni items | tail -n 1 | cut -d/ -f1)
host_menu() { "$e2e_python" "$here/../qt/status_notifier_item.py" "$service" "$@"; }

# The program's window as sway holds it: "x y width height app_id" of the
# visible window titled Wisplet, its title bar included.
sway_window() {
    swaymsg -t get_tree | "$e2e_python" -c '
import json, sys
def walk(node):
    if node.get("name") == "Wisplet" and node.get("visible") and node.get("pid"):
        r, title = node["rect"], node["deco_rect"]["height"]
        print(r["x"], r["y"] - title, r["width"], r["height"] + title, node.get("app_id"))
        sys.exit(0)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))
sys.exit(1)'
}
pick Options
desktop_wait_for sway_window 10 || fail "Options opened no window that sway holds"
read -r x y w h app_id < <(sway_window)
[ "$app_id" = "$app_id_wanted" ] || fail "the window's application id is $app_id, not $app_id_wanted"
sleep 0.5
grim -g "$x,$y ${w}x$h" "$shots/wayland_options.png"
[ "$(host_menu menu)" = "$(printf 'Wisplet enabled\nOptions disabled\nExit enabled')" ] ||
    fail "with the window open the host's menu lists: $(host_menu menu)"
ok "the menu's Options opens a Wayland window ($w x $h), and Options is greyed meanwhile"

[ ! -e "$conf" ] || fail "settings were written before the end"
click $icon_x $icon_y right
menu_opens || fail "the menu did not open again: $(menu_items)"
pick Exit
e2e_program_ends
[ "$(e2e_setting txtDocs) $(e2e_setting optDMinutes) $(e2e_setting optDDouble)" = "1 False True" ] ||
    fail "Exit wrote: $(cat "$conf" 2>/dev/null)"
ok "the menu's Exit ends the program and writes the settings"

e2e_write_settings 7 True False
e2e_start_program
desktop_wait_for '[ -n "$(e2e_sni items)" ] && [ "$(e2e_sni items | cut -d/ -f1)" != "$service" ]' 15 ||
    fail "the icon did not come back to waybar"
rm "$conf"
kill -TERM "$wisplet_pid"
e2e_program_ends
[ "$(e2e_setting txtDocs) $(e2e_setting optDMinutes) $(e2e_setting optDDouble)" = "7 True False" ] ||
    fail "SIGTERM wrote: $(cat "$conf" 2>/dev/null)"
ok "SIGTERM ends the program and writes the settings"

[ ! -s "$work/wisplet.log" ] || fail "the program complained: $(cat "$work/wisplet.log")"
ok "the program wrote nothing to its standard error"
