#!/usr/bin/env bash
# The right button on the icon in Xfce's panel, which hosts StatusNotifierItems
# and XEmbed icons alike, must bring up the program's menu (drawn by the
# panel from the exported menu, or by the program): "Wisplet", "Options",
# "Exit" near the icon, not the panel's own plugin menu.
# Usage: xfce_panel_tray_menu_test.sh <wisplet program>
set -euo pipefail
program=$1
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=e2e_session.sh
source "$here/e2e_session.sh"
e2e_begin

e2e_start_xfce_panel
desktop_wait_for '[ "$(e2e_sni host)" = True ]' 10 || fail "the panel hosts no StatusNotifierItems"
e2e_start_program
desktop_wait_for '[ -n "$(e2e_sni items)" ]' 10 || fail "the icon did not register with the panel"
sleep 1

[ "$(e2e_sni get Menu)" != /NO_DBUSMENU ] || echo "note: the item exports no menu"
# shellcheck disable=SC2046
xdotool mousemove $(e2e_panel_icon_position) click 3
sleep 1
import -window root "$work/screen.png"
convert "$work/screen.png" -crop 300x200+0+0 +repage -colorspace Gray -scale 300% "$work/menu.png"
shown=$(tesseract "$work/menu.png" - --psm 6 2>/dev/null)
for item in Wisplet Options Exit; do
    grep -qw "$item" <<<"$shown" || fail "the right button shows no $item item; the screen reads: $shown"
done
ok "the right button on the icon in Xfce's panel shows the program's menu"
