#!/usr/bin/env bash
# The options window's controls as a screen reader reads them on Windows,
# through Wine's oleacc (AccessibleObjectFromWindow, get_accRole,
# get_accName), top of the stacking order first. Windows names an edit and a
# scroll bar after the label right above it in that order: the minutes box
# and the spinner each have theirs. Wine reads the edit's name so; it gives
# the scroll bar only its own (empty) text, calls every button "client" and
# has no annotation service, so the spinner's name, its arrows' names, the
# radio buttons' role and the annotated frame cannot be read here: the test
# checks the labels' order for those and prints what Wine reads.
# Usage: e2e_accessible_names.sh PREFIX WISPLET_EXE PROBE_EXE README
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine_session.sh"
start_session "$1" tray
install_program "$2" "$3" "$4"
start_wisplet
open_tray_menu
pick_menu_line 2
wait_for "the options window" window_is Wisplet visible=1

read_out="$(probe accessible-names Wisplet)"
printf '%s\n' "$read_out" | sed 's/^/  read: /'
# The line after the one that matches $1 (a pattern), arrows left out.
after() { grep -v '^  ' <<<"$read_out" | grep -A1 -x -- "$1" | sed -n 2p; }

grep -qx 'Edit text: Minutes between emptyings' <<<"$read_out" ||
  fail "the minutes box is not named 'Minutes between emptyings'"
echo "ok: the minutes box reads 'Minutes between emptyings'"
[[ "$(after 'Static .*: Change the minutes')" == ScrollBar* ]] ||
  fail "the spinner's label is not right above the spinner"
echo "ok: the label 'Change the minutes' lies right above the spinner"
for name in "Only on Double Click of System Tray icon " "Every:              minute(s)" \
  Okay Cancel "Empty Documents Menu every:"; do
  grep -qF -- ": $name" <<<"$read_out" || fail "nothing reads '$name'"
done
echo "ok: the options, buttons and heading read their captions"
echo "note: what Wine cannot show: the spinner reads '$(grep '^ScrollBar' <<<"$read_out")'" \
  "and its arrows '$(grep -A2 '^ScrollBar' <<<"$read_out" | tail -n 2 | tr -s ' \n' ' ')'"
