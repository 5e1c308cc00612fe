#!/usr/bin/env bash
# The per-user installer, as a person or an administrator's script meets it:
# a silent install puts the program, its read-me and its uninstaller in
# %LOCALAPPDATA%\Programs\Wisplet, a Start-menu shortcut, start at sign-in
# (re-enabled where Task Manager had disabled it) and an uninstall entry, and
# starts Wisplet with its icon; installing over a running Wisplet has it end as
# its Exit does (what its window held is saved) and starts one again; the
# silent uninstall leaves nothing but the settings, and /REMOVESETTINGS
# removes those too.
# Usage: e2e_installer.sh PREFIX SETUP_EXE PROBE_EXE APP_ID VERSION
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine_session.sh"
start_session "$1" tray
setup_exe="$2"
probe_exe="$3"
app_id="$4"
version="$5"

run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
approved_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run'
uninstall_key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$app_id"

windows_folder() {
  winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')" 2>/dev/null
}
folder="$(windows_folder LOCALAPPDATA)/Programs/Wisplet"
folder_windows="$(wine cmd /c echo '%LOCALAPPDATA%\Programs\Wisplet' | tr -d '\r')"
shortcut="$(windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Wisplet.lnk"

# value KEY NAME: the stored data, or nothing when the value is missing.
value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    sed -nE "s/^ +$2 +REG_[A-Z_]+ +(.*)$/\1/p"
}

expect_value() {
  local actual
  actual="$(value "$1" "$2")"
  [ "$actual" = "$3" ] || fail "$1 $2 is '$actual', expected '$3'"
}

# The installed program's processes (Wine names each by its Windows path).
programs_running() {
  pgrep -fc 'Programs.Wisplet.wisplet\.exe' || true
}

# install ARGS...: runs the installer, which returns once the files are in.
install() {
  wine "$setup_exe" "$@" || fail "the installer ended with status $?"
}

# uninstall ARGS...: the uninstaller copies itself away and runs from there,
# so the command returns at once: wait until the entry is gone.
uninstall() {
  wine "$folder_windows\\uninstall.exe" "$@" || fail "the uninstaller ended with status $?"
  wait_for "the uninstaller to finish" eval '! wine reg query "$uninstall_key" >/dev/null 2>&1 && [ ! -e "$folder" ]'
}

expect_running_with_icon() {
  wait_for "the tray icon" docked_icon >/dev/null
  wait_for "one program" eval '[ "$(programs_running)" = 1 ]'
  [ "$(docked_icons)" = 1 ] || fail "$(docked_icons) icons in the tray"
}

expect_nothing_but_settings() {
  [ ! -e "$folder" ] || fail "the install folder is left: $(ls "$folder")"
  [ ! -e "$shortcut" ] || fail "the Start-menu shortcut is left"
  [ -z "$(value "$run_key" Wisplet)" ] || fail "the Run value is left"
  [ -z "$(value "$approved_key" Wisplet)" ] || fail "the StartupApproved value is left"
  ! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstall entry is left"
  wait_for "the program to end" eval '[ "$(programs_running)" = 0 ]'
  wait_for "the icon to go" eval '[ "$(docked_icons)" = 0 ]'
}

# A prefix reused from an earlier run starts without Wisplet.
rm -rf "$folder" "$shortcut"
for key in "$uninstall_key" "$settings_key"; do
  wine reg delete "$key" /f >/dev/null 2>&1 || true
done
wine reg delete "$run_key" /v Wisplet /f >/dev/null 2>&1 || true

echo "a silent install puts everything in place and starts Wisplet"
# Task Manager disabled start at sign-in for an earlier copy.
wine reg add "$approved_key" /v Wisplet /t REG_BINARY /d 030000000000000000000000 /f >/dev/null
wine reg add "$settings_key" /v txtDocs /t REG_SZ /d 12 /f >/dev/null
install /S
for file in wisplet.exe Readme.txt uninstall.exe; do
  [ -s "$folder/$file" ] || fail "$file is not installed"
done
[ -s "$shortcut" ] || fail "no Start-menu shortcut"
expect_value "$run_key" Wisplet "\"$folder_windows\\wisplet.exe\""
[ -z "$(value "$approved_key" Wisplet)" ] || fail "start at sign-in is still disabled"
expect_value "$uninstall_key" DisplayName Wisplet
expect_value "$uninstall_key" DisplayVersion "$version"
expect_value "$uninstall_key" Publisher Brantwick
expect_value "$uninstall_key" DisplayIcon "$folder_windows\\wisplet.exe"
expect_value "$uninstall_key" InstallLocation "$folder_windows"
expect_value "$uninstall_key" UninstallString "\"$folder_windows\\uninstall.exe\""
expect_value "$uninstall_key" QuietUninstallString "\"$folder_windows\\uninstall.exe\" /S"
expect_value "$uninstall_key" NoModify 0x1
expect_value "$uninstall_key" NoRepair 0x1
size="$(value "$uninstall_key" EstimatedSize)"
[ $((size)) -gt 100 ] || fail "the estimated size is $size KB"
expect_running_with_icon

echo "installing over a running Wisplet ends it as Exit does and starts it again"
# The options window of the running one shows 12; Up makes it 13, not yet
# confirmed: only its Exit saves that.
(cd "$folder" && wine "$folder_windows\\wisplet.exe")
wait_for "the options window" window_is Wisplet visible=1
[ "$(probe text Wisplet Edit)" = 12 ] || fail "the options window does not show 12"
click_control Wisplet Edit
xdotool key Up
wait_for "Up to step" eval '[ "$(probe text Wisplet Edit)" = 13 ]'
touch "$session_dir/before-upgrade"
install /S
[ "$folder/wisplet.exe" -nt "$session_dir/before-upgrade" ] || fail "wisplet.exe was not replaced"
expect_setting txtDocs 13
expect_running_with_icon

echo "the silent uninstall leaves nothing but the settings"
uninstall /S
expect_nothing_but_settings
expect_setting txtDocs 13

echo "the uninstall with /REMOVESETTINGS removes the settings too"
install /S
expect_running_with_icon
uninstall /S /REMOVESETTINGS
expect_nothing_but_settings
! wine reg query "$settings_key" >/dev/null 2>&1 || fail "the settings are left"
echo "PASS"
