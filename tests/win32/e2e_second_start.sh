#!/usr/bin/env bash
# One program per session on Windows: a second start opens the options window
# of the running program and ends, leaving one icon; --empty-now empties the
# shell's list through the running program, or alone when none runs, without
# an icon or settings; a WM_COPYDATA that is no request of Wisplet's changes
# nothing; --exit ends the running program as its Exit does, and does nothing
# when none runs; a marker it may not open (the first program runs as
# administrator) still keeps a second program from running.
# Usage: e2e_second_start.sh PREFIX WISPLET_EXE PROBE_EXE README APP_ID
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine_session.sh"
start_session "$1" tray
install_program "$2" "$3" "$4"
app_id="$5"
start_wisplet

# run_again ARGS...: another start, in the foreground; prints its exit status.
run_again() {
  local status=0
  (cd "$WINEPREFIX/drive_c/Wisplet" && timeout 60 wine 'C:\Wisplet\wisplet.exe' "$@") \
    >/dev/null 2>&1 || status=$?
  echo "$status"
}

echo "a second start opens the options window of the running program and ends"
[ "$(run_again)" = 0 ] || fail "the second start did not end with status 0"
wait_for "the options window" window_is Wisplet visible=1
wisplet_running || fail "the running program ended"
[ "$(docked_icons)" = 1 ] || fail "$(docked_icons) icons in the tray"

echo "--empty-now has the running program empty the list"
seed_recent_docs
[ "$(run_again --empty-now)" = 0 ] || fail "--empty-now did not end with status 0"
recent_docs_listed && fail "the list is still there"
wisplet_running || fail "the running program ended"
window_is Wisplet visible=1 || fail "--empty-now changed the options window"

echo "a WM_COPYDATA without Wisplet's tag is refused and changes nothing"
seed_recent_docs
for tag in 0 0x12345678; do
  [ "$(probe copy-data "$app_id" "$tag" empty-now)" = 0 ] || fail "the message with tag $tag was taken"
done
recent_docs_listed || fail "an untagged message emptied the list"
wisplet_running || fail "an untagged message ended the program"
# The same request with the tag is one: what refused them was the tag.
[ "$(probe copy-data "$app_id" 0x5753504C empty-now)" = 1 ] || fail "the tagged request was refused"
recent_docs_listed && fail "the tagged request did not empty the list"

echo "--exit ends the running program as its Exit does: what the window holds is saved"
[ -z "$(setting txtDocs)" ] || fail "the settings were written before the end"
click_control Wisplet Edit
xdotool key Up
wait_for "Up to step" eval '[ "$(probe text Wisplet Edit)" = 2 ]'
[ "$(run_again --exit)" = 0 ] || fail "--exit did not end with status 0"
wait_for_exit
expect_setting txtDocs 2
wait_for "the icon to go" eval '[ "$(docked_icons)" = 0 ]'

echo "with no program running, --exit does nothing and --empty-now empties the list alone"
wine reg delete "$settings_key" /f >/dev/null 2>&1 || true
[ "$(run_again --exit)" = 0 ] || fail "--exit with none running did not end with status 0"
[ -z "$(setting txtDocs)" ] || fail "--exit with none running wrote the settings"
wine reg delete "$settings_key" /f >/dev/null 2>&1 || true
seed_recent_docs
[ "$(run_again --empty-now)" = 0 ] || fail "--empty-now alone did not end with status 0"
recent_docs_listed && fail "the list is still there after --empty-now alone"
[ -z "$(setting txtDocs)" ] || fail "--empty-now alone wrote the settings"
[ "$(docked_icons)" = 0 ] || fail "--empty-now alone showed an icon"
echo "a marker the program may not open (one started as administrator) counts as a running one"
[ "$(probe beside-locked-marker "$app_id" 'C:\Wisplet\wisplet.exe')" = 1 ] ||
  fail "Wisplet did not end beside a marker it may not open"
[ "$(docked_icons)" = 0 ] || fail "a second Wisplet showed its icon"
echo "PASS"
