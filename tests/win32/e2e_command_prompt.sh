#!/usr/bin/env bash
# The command line at a Command Prompt: wisplet.exe is a windowed program, yet
# --version, /? and a bad argument answer in the console that started it, or
# in the file its output is redirected to, with the exit statuses of Linux.
# Started with no console (from Explorer), it makes none.
# Usage: e2e_command_prompt.sh PREFIX WISPLET_EXE PROBE_EXE README
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine_session.sh"
start_session "$1"
install_program "$2" "$3" "$4"
program='C:\Wisplet\wisplet.exe'

# expect_console ARGUMENT STATUS TEXT...: each text is a whole line of what
# the console shows, and the last line is the exit status.
expect_console() {
  local argument="$1" status="$2" shown line
  shift 2
  shown="$(probe console "$program" "$argument")"
  for line in "$@" "exit $status"; do
    grep -qxF -- "$line" <<<"$shown" || fail "$argument: no line '$line' in:"$'\n'"$shown"
  done
}

echo "--version, /? and a bad argument answer in the console"
expect_console --version 0 "wisplet $(sed -nE 's/^project\(Wisplet VERSION ([0-9.]+).*/\1/p' \
  "$here/../../CMakeLists.txt")"
expect_console '/?' 0 "Usage: wisplet [--empty-now | --help | --version]"
expect_console -h 0 "Usage: wisplet [--empty-now | --help | --version]"
expect_console --bogus 2 "wisplet: unknown option --bogus" \
  "Usage: wisplet [--empty-now | --help | --version]"

echo "redirected to a file, the answer is in the file"
wine cmd /c "$program --version > C:\\Wisplet\\version.txt" </dev/null >/dev/null 2>&1 ||
  fail "--version redirected ended with status $?"
grep -q $'^wisplet [0-9.]*\r$' "$WINEPREFIX/drive_c/Wisplet/version.txt" ||
  fail "version.txt holds: $(od -c "$WINEPREFIX/drive_c/Wisplet/version.txt" | head -n3)"
status=0
wine cmd /c "$program --bogus 2> C:\\Wisplet\\problem.txt" </dev/null >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] || fail "--bogus redirected ended with status $status"
grep -q '^wisplet: unknown option --bogus' "$WINEPREFIX/drive_c/Wisplet/problem.txt" ||
  fail "problem.txt holds: $(head -c 200 "$WINEPREFIX/drive_c/Wisplet/problem.txt")"

echo "with no console to answer in, none is made"
start_map_watch
[ "$(probe no-console "$program" --bogus)" = "exit 2" ] || fail "a start with no console did not end with 2"
stop_map_watch
! grep -q conhost "$session_dir/maps" || fail "a console window was shown: $(cat "$session_dir/maps")"
echo "PASS"
