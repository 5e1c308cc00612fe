#!/usr/bin/env bash
# Balloons from the program's icon in Wine's own taskbar: the first start
# greets once, and settings that cannot be saved at the end bring the icon
# back with a balloon that says why before the program ends.
# Usage: e2e_balloons.sh PREFIX WISPLET_EXE PROBE_EXE README
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine_session.sh"
start_session "$1"
install_program "$2" "$3" "$4"
wine reg delete 'HKCU\Software\Brantwick' /f >/dev/null 2>&1 || true
start_wine_taskbar

end_wisplet() {
  probe close Wisplet >/dev/null || fail "no main window to close"
  wait_for_exit
}

echo "the first start greets from the icon"
start_wisplet_on_taskbar
wait_for "the greeting" eval 'balloon_text | grep -q "Click the icon to empty your recent documents"'
balloon_text | grep -q '\^ arrow' || fail "the greeting does not say where a hidden icon is: $(balloon_text)"
end_wisplet

echo "the second start does not"
start_wisplet_on_taskbar
# Wine shows a balloon two seconds after it is asked for; watch twice as long.
for _ in $(seq 1 20); do
  ! balloon_text >/dev/null || fail "a balloon at the second start: $(balloon_text)"
  sleep 0.2
done
end_wisplet

echo "settings that cannot be saved at the end are said in a balloon"
# A real failure: Windows keeps no lasting key under a key that lasts only
# for the session, and says so.
wine reg delete 'HKCU\Software\Brantwick' /f >/dev/null
probe volatile-key 'Software\Brantwick' >/dev/null || fail "could not make the volatile key"
start_wisplet_on_taskbar
probe close Wisplet >/dev/null
wait_for "the failure's balloon" eval 'balloon_text | grep -q "settings could not be saved"'
text="$(balloon_text)"
echo "  $text"
case "$text" in
  *"(error 1021)"*) ;;
  *) fail "the balloon does not give the system's reason: $text" ;;
esac
wait_for_exit
echo "PASS"
