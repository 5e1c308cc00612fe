#!/usr/bin/env bash
# Real readers of the recent lists, with the real program clearing on a tray
# click: a running GTK program that holds recent documents sees none after
# the click and does not save them back, even when it used a document just
# before the click; and KDE's activity manager forgets the documents it
# remembers while keeping the applications.
# Usage: recent_readers_test.sh <wisplet program>
set -euo pipefail
program=$1
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=e2e_session.sh
source "$here/e2e_session.sh"
e2e_begin

desktop_start_trayer
e2e_start_program
desktop_wait_for desktop_tray_icon_position 10 || fail "the icon did not dock in trayer"

held="$work/held"
"$e2e_python" "$here/gtk_recent_holder.py" "$held" 3 &
holder_pid=$!
desktop_pids+=("$holder_pid")
holds() { [ "$(cat "$held" 2>/dev/null)" = "$1" ]; }
desktop_wait_for 'holds 3 && [ "$(desktop_count_recent)" = 3 ]' 10 ||
    fail "the GTK program did not save its documents"

# Both the running program's manager and a fresh reader see the list empty,
# and stay so once the running program has had time to save.
expect_empty_and_kept_empty() {
    desktop_wait_for 'holds 0 && [ "$(desktop_count_recent)" = 0 ]' 5 ||
        fail "$1: the GTK program holds $(cat "$held"), a new reader finds $(desktop_count_recent)"
    sleep 3
    holds 0 || fail "$1: the GTK program holds $(cat "$held") again"
    [ "$(desktop_count_recent)" = 0 ] || fail "$1: GTK saved $(desktop_count_recent) documents back"
}

desktop_click_tray_icon 1
expect_empty_and_kept_empty "a click"
ok "a running GTK program sees its recent documents gone after a click and keeps them gone"

# The GTK program uses a document and the user clicks before GTK has saved it.
kill -USR1 "$holder_pid"
desktop_click_tray_icon 1
expect_empty_and_kept_empty "a click right after a use"
ok "a document used just before the click is gone too, and stays gone"

# KDE's activity manager on the same bus, filled as Plasma fills it.
e2e_stop "$holder_pid"
QT_QPA_PLATFORM=offscreen /usr/lib/x86_64-linux-gnu/libexec/kactivitymanagerd >/dev/null 2>&1 &
desktop_pids+=($!)
documents=$(mktemp -d /var/tmp/wisplet-e2e-XXXXXX)  # the service ignores /tmp
trap 'rm -rf "$documents"; desktop_remove_home' EXIT
e2e_second_look_passes
"$e2e_python" "$here/kde_activity_history.py" use "$documents" ||
    fail "the activity manager did not record the uses"
desktop_click_tray_icon 1
desktop_wait_for '[ "$("$e2e_python" "$here/kde_activity_history.py" count)" = "0 2" ]' 5 ||
    fail "the activity manager remembers $("$e2e_python" "$here/kde_activity_history.py" count)" \
        "(documents, applications) after a click"
ok "KDE's activity manager forgets the documents and keeps the applications after a click"
