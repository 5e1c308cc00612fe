#!/usr/bin/env bash
# The About window of the real program: Help, About shows it centred on the
# options window; Read Me and the two links hand the read-me file, the
# "mailto:" address and the web address to the desktop's opener (a recording
# xdg-open first on the PATH); Close returns to the options window, which
# takes input again. Pictures of both windows are kept.
# Usage: about_window_test.sh <wisplet program> <folder for screenshots>
#                             <support e-mail address> <web address>
set -euo pipefail
program=$1
shots=$2
email=$3
web=$4
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=e2e_session.sh
source "$here/e2e_session.sh"
e2e_begin
mkdir -p "$shots"
e2e_record_opener

desktop_start_trayer
e2e_start_program
desktop_wait_for desktop_tray_icon_position 10 || fail "the icon did not dock"
e2e_open_options
options=$(e2e_window Wisplet)
e2e_screenshot "$options" "$shots/options_window.png"

about=$(e2e_open_about)
e2e_screenshot "$about" "$shots/about_window.png"
read -r ox oy ow oh < <(e2e_geometry "$options")
read -r ax ay aw ah < <(e2e_geometry "$about")
dx=$(((2 * ax + aw) - (2 * ox + ow)))
dy=$(((2 * ay + ah) - (2 * oy + oh)))
((dx * dx <= 16 && dy * dy <= 16)) ||
    fail "About ($aw x $ah at $ax,$ay) is not centred on the options window ($ow x $oh at $ox,$oy)"
ok "Help, About shows the About window centred on the options window"

# Positions in the About window, from its layout at 15 twips a pixel.
click_about() {
    xdotool mousemove $((ax + $1)) $((ay + $2)) click 1
}
expect_opened() {
    desktop_wait_for "grep -qxF -- '$1' '$opened'" 5 ||
        fail "$2 did not open $1; the opener got: $(cat "$opened")"
    ok "$2 opens $1 with the desktop's opener"
}
click_about 222 122  # Read Me
expect_opened "xdg-open file://$(cd "$(dirname "$program")" && pwd)/Readme.txt" "Read Me"
click_about 85 92  # the web link
expect_opened "xdg-open $web" "the web link"
click_about 85 116  # the e-mail link
expect_opened "xdg-open mailto:$email" "the e-mail link"
[ "$(wc -l <"$opened")" = 3 ] || fail "the opener was called more than once a click: $(cat "$opened")"
e2e_window "About Wisplet" >/dev/null || fail "the About window closed after the links"

click_about 37 156  # Close
desktop_wait_for '! e2e_window "About Wisplet"' 5 || fail "Close did not close the About window"
[ "$(e2e_window Wisplet)" = "$options" ] || fail "the options window is gone"
xdotool key Escape
desktop_wait_for '! e2e_window Wisplet' 5 || fail "the options window takes no input after About"
ok "Close returns to the options window, which takes input again"
