#!/usr/bin/env bash
# Both windows and the tray menu as a screen reader meets them: the real
# program on a private desktop with its own accessibility bus (at-spi2-core's
# launcher and registry), read through AT-SPI by screen_reader.py. Each
# control's role and name, the Tab order by the focused object's name, the
# buttons, the spinner and the links worked through their accessible actions
# (with the effect checked: the window hides, the settings are written, the
# opener is asked), and the announcement when an option is checked.
# Usage: accessibility_test.sh <wisplet program> <support e-mail address> <web address>
set -euo pipefail
program=$1
email=$2
web=$3
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=e2e_session.sh
source "$here/e2e_session.sh"
e2e_begin
e2e_record_opener

# --- the accessibility bus ------------------------------------------------------
# Started here rather than by the session bus on demand, so that each process
# is known by its PID.
owned() {
    dbus-send "$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$2" | grep -q 'boolean true'
}
/usr/libexec/at-spi-bus-launcher --launch-immediately >>"$work/at-spi.log" 2>&1 &
desktop_pids+=($!)
desktop_wait_for 'owned --session org.a11y.Bus' 10 || fail "the accessibility bus did not start"
a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' ')
AT_SPI_BUS_ADDRESS=$a11y_bus /usr/libexec/at-spi2-registryd >>"$work/at-spi.log" 2>&1 &
desktop_pids+=($!)
desktop_wait_for "owned --bus=$a11y_bus org.a11y.atspi.Registry" 10 ||
    fail "the accessibility registry did not start"
# The program and the reader find the bus through the session bus, as on a
# desktop (Qt 6.4 stays off the bus when given its address in the environment).
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
reader() { "$e2e_python" "$here/screen_reader.py" "$@" || fail "the screen reader: $*"; }
expect() {
    local got
    got=$(reader "${@:3}")
    [ "$got" = "$2" ] || fail "$1: the screen reader got '$got', not '$2'"
}

desktop_start_trayer
e2e_start_program
desktop_wait_for desktop_tray_icon_position 10 || fail "the icon did not dock"

# --- the tray menu --------------------------------------------------------------
# shellcheck disable=SC2046
reader tray-menu $(desktop_tray_icon_position)
xdotool key Escape
desktop_wait_for '! e2e_popup_menu' 5 || fail "the tray menu did not close"

# --- the options window ---------------------------------------------------------
e2e_open_options
reader options

double="Only on Double Click of System Tray icon"
minutes="Every: minute(s)"
box="Minutes between emptyings"
order=("radio button: $double" "text: $box" "push button: Okay" "push button: Cancel"
    "radio button: $double")
for ((i = 0; i < ${#order[@]}; i++)); do
    ((i == 0)) || xdotool key Tab
    desktop_wait_for "[ \"\$(reader focused)\" = '${order[i]}' ]" 5 ||
        fail "focus step $i: the screen reader is on '$(reader focused)', not '${order[i]}'"
done
ok "Tab goes through the options, the minutes box, Okay and Cancel, and round again"

reader act Wisplet "scroll bar" "Change the minutes" Increase
expect "the spinner's Increase" 2 text text "$box"
ok "the spinner's Increase action adds a minute"

reader announce-checked "$minutes"
expect "after checking the timed option" false checked "$double"
reader act Wisplet "push button" Cancel Press
desktop_wait_for '! e2e_window Wisplet' 5 || fail "Cancel's action did not hide the window"
e2e_open_options
expect "after Cancel" true checked "$double"
expect "the minutes after Cancel" 1 text text "$box"
ok "Cancel's action hides the window and the stored choice comes back"

reader announce-checked "$minutes"
reader act Wisplet "push button" Okay Press
desktop_wait_for '! e2e_window Wisplet' 5 || fail "Okay's action did not hide the window"
desktop_wait_for '[ "$(e2e_setting optDMinutes)" = True ]' 5 ||
    fail "Okay's action did not apply the timed mode: optDMinutes=$(e2e_setting optDMinutes)"
ok "Okay's action applies the choice and hides the window"

# --- About ----------------------------------------------------------------------
e2e_open_options
e2e_open_about >/dev/null
reader about "$email" "$web"
reader act "About Wisplet" "push button" "Read Me" Press
desktop_wait_for "grep -qxF -- 'xdg-open file://$(cd "$(dirname "$program")" && pwd)/Readme.txt' '$opened'" 5 ||
    fail "Read Me's action did not open the read-me; the opener got: $(cat "$opened")"
ok "Read Me's action opens the read-me"
reader act "About Wisplet" link "$email" Press
desktop_wait_for "grep -qxF -- 'xdg-open mailto:$email' '$opened'" 5 ||
    fail "the e-mail link's action did not open its address; the opener got: $(cat "$opened")"
ok "the e-mail link's action opens mailto:$email"
reader act "About Wisplet" "push button" Close Press
desktop_wait_for '! e2e_window "About Wisplet"' 5 || fail "Close's action did not close About"
ok "Close's action closes About"
