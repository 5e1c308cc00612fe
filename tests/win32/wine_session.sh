# A Wine session for one test: its own virtual display (Xvfb on a free
# display number), optionally an XEmbed tray host (trayer), the shared Wine
# prefix, and a trap that stops everything it started, by PID, and the prefix's
# wineserver, even when the test fails. Sourced by the test scripts.

session_dir="$(mktemp -d)"
xvfb_pid=""
trayer_pid=""
map_watch_pid=""
xev_pid=""
# Commands a test adds with at_session_end, run before everything is stopped.
session_end_steps=()

wine_environment() {
  export WINEPREFIX="$1"
  export WINEARCH=win32
  export WINEDEBUG="-all"
  # No desktop menu entries, no offer to install Mono or Gecko.
  export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
  export HOME="$WINEPREFIX.home"
  mkdir -p "$HOME"
  # The desktop's opener, as Wine's browser bridge calls it, only records.
  mkdir -p "$session_dir/bin"
  for opener in xdg-open xdg-email; do
    printf '#!/bin/sh\necho "$*" >> "%s/opened"\n' "$session_dir" >"$session_dir/bin/$opener"
    chmod +x "$session_dir/bin/$opener"
  done
  export PATH="$session_dir/bin:$PATH"
  unset WAYLAND_DISPLAY
}

# at_session_end COMMAND: a test's own clean-up (it must not replace the trap,
# or what the session started would outlive a failure).
at_session_end() {
  session_end_steps+=("$1")
}

stop_session() {
  local status=$? step
  # Nothing here may end the clean-up early: a failed step under `set -e`
  # would leave the display and the program running, and they hold the
  # test's output open, so the test would only end at its timeout.
  set +e
  trap - EXIT INT TERM
  for step in "${session_end_steps[@]}"; do
    eval "$step"
  done
  if [ -n "${WINEPREFIX:-}" ]; then
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
  fi
  for pid in $xev_pid $map_watch_pid $trayer_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$session_dir"
  exit "$status"
}

# start_session PREFIX [tray]
start_session() {
  wine_environment "$1"
  trap stop_session EXIT
  trap 'exit 130' INT TERM
  exec 3>"$session_dir/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$session_dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  local tries=0
  until [ -s "$session_dir/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || { echo "Xvfb did not start" >&2; cat "$session_dir/xvfb.log" >&2; return 1; }
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$session_dir/display")"
  if [ "${2:-}" = tray ]; then
    start_tray_host || start_tray_host || fail "the tray host did not start: $(cat "$session_dir/trayer.log")"
  fi
}

# wine_in_session PROGRAM [ARGUMENTS...]: runs a Windows program to its end.
# In the background and waited for, so that a TERM or INT ends the test at
# once (bash runs a trap only after a foreground command returns).
wine_in_session() {
  wine "$@" &
  wait $!
}

# Starts trayer and waits for its panel; on failure stops it again.
start_tray_host() {
  trayer --edge top --align right --widthtype request --height 32 --SetDockType true \
    --transparent false >"$session_dir/trayer.log" 2>&1 &
  trayer_pid=$!
  local tries=0
  until tray_panel >/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -ge 40 ]; then
      kill "$trayer_pid" 2>/dev/null || true
      wait "$trayer_pid" 2>/dev/null || true
      trayer_pid=""
      return 1
    fi
    sleep 0.2
  done
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# wait_for DESCRIPTION COMMAND...: retries for about 15 seconds.
wait_for() {
  local what="$1"
  shift
  local tries=0
  until "$@"; do
    tries=$((tries + 1))
    [ "$tries" -lt 75 ] || fail "timed out waiting for $what"
    sleep 0.2
  done
}

# The tray host's panel window.
tray_panel() {
  xdotool search --class trayer 2>/dev/null | while read -r id; do
    if xwininfo -id "$id" | grep -q '"panel"'; then
      echo "$id"
      break
    fi
  done | grep .
}

# The docked icons: windows of Wine's explorer embedded in the panel.
docked_icon() {
  local panel
  panel="$(tray_panel)" || return 1
  xwininfo -children -tree -id "$panel" | grep -E '"explorer.exe"' | grep -vE ' 1x1\+' | head -n1 | grep .
}

# How many icons are docked.
docked_icons() {
  local panel
  panel="$(tray_panel)" || { echo 0; return; }
  xwininfo -children -tree -id "$panel" | grep -E '"explorer.exe"' | grep -cvE ' 1x1\+' || true
}

# Centre of the docked icon, in screen coordinates: "x y".
icon_centre() {
  docked_icon | sed -E 's/.* ([0-9]+)x([0-9]+)\+-?[0-9]+\+-?[0-9]+ +\+(-?[0-9]+)\+(-?[0-9]+).*/\1 \2 \3 \4/' |
    awk '{ printf "%d %d\n", $3 + $1 / 2, $4 + $2 / 2 }'
}

click_at() {
  xdotool mousemove "$1" "$2" sleep 0.2 click "${3:-1}"
}

# --- The program under test -------------------------------------------------

settings_key='HKCU\Software\Brantwick\Wisplet'
recent_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\RecentDocs'
wisplet_pid=""

# install_program WISPLET_EXE PROBE_EXE README: the program in C:\Wisplet with
# its read-me, as a user installs it.
install_program() {
  mkdir -p "$WINEPREFIX/drive_c/Wisplet"
  cp "$1" "$WINEPREFIX/drive_c/Wisplet/wisplet.exe"
  cp "$3" "$WINEPREFIX/drive_c/Wisplet/Readme.txt"
  probe_exe="$2"
  wine reg delete "$settings_key" /f >/dev/null 2>&1 || true
}

probe() {
  wine "$probe_exe" "$@" 2>/dev/null | tr -d '\r'
}

start_wisplet() {
  (cd "$WINEPREFIX/drive_c/Wisplet" && exec wine 'C:\Wisplet\wisplet.exe') &
  wisplet_pid=$!
  wait_for "the tray icon" docked_icon >/dev/null
}

# Watches the display for top-level windows being mapped, from now until
# stop_map_watch, and writes the class of each as it is mapped to
# $session_dir/maps. The X server reports every map, however brief.
start_map_watch() {
  : >"$session_dir/maps"
  mkfifo "$session_dir/xev.fifo"
  stdbuf -oL xev -root -event substructure >"$session_dir/xev.fifo" 2>/dev/null &
  xev_pid=$!
  (
    mapped=0
    while read -r line; do
      case "$line" in
        MapNotify*) mapped=1 ;;
        event*)
          if [ "$mapped" = 1 ]; then
            id="$(sed -nE 's/.* window (0x[0-9a-f]+),.*/\1/p' <<<"$line")"
            echo "$id $(xprop -id "$id" WM_CLASS 2>/dev/null || echo gone)" >>"$session_dir/maps"
          fi
          mapped=0
          ;;
      esac
    done
  ) <"$session_dir/xev.fifo" &
  map_watch_pid=$!
  # Time for xev to select its events before anything is started.
  sleep 0.5
}

stop_map_watch() {
  for pid in $xev_pid $map_watch_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  xev_pid=""
  map_watch_pid=""
}

# Windows of the program that were mapped while the watch ran.
mapped_program_windows() {
  grep -i '"wisplet.exe"' "$session_dir/maps" || true
}

wisplet_running() {
  kill -0 "$wisplet_pid" 2>/dev/null
}

wait_for_exit() {
  wait_for "Wisplet to end" eval '! wisplet_running'
  wait "$wisplet_pid" || fail "Wisplet ended with status $?"
}

# setting NAME: the stored text, or nothing when the value is missing.
setting() {
  wine reg query "$settings_key" /v "$1" 2>/dev/null | tr -d '\r' |
    sed -nE "s/^ +$1 +REG_SZ +(.*)$/\1/p"
}

expect_setting() {
  local actual
  actual="$(setting "$1")"
  [ "$actual" = "$2" ] || fail "setting $1 is '$actual', expected '$2'"
}

seed_recent_docs() {
  wine reg add "$recent_key" /v MRUListEx /t REG_BINARY /d 00 /f >/dev/null
  recent_docs_listed || fail "could not seed the recent documents"
}

recent_docs_listed() {
  wine reg query "$recent_key" >/dev/null 2>&1
}

window_is() {
  probe window "$1" | grep -q "$2"
}

click_control() {
  local point
  point="$(probe control "$1" "$2")" || fail "no control '$2' in '$1'"
  # shellcheck disable=SC2086
  click_at $point
}

# The tray menu: right click on the icon, then the menu window's rectangle.
open_tray_menu() {
  local x y
  read -r x y < <(icon_centre)
  click_at "$x" "$y" 3
  wait_for "the tray menu" popup_menu >/dev/null
}

# A mapped popup window of the program: the open menu, "w h x y".
popup_menu() {
  xwininfo -root -children | grep '(has no name): ("wisplet.exe"' |
    grep -vE ' 1x1\+' | sed -nE 's/.* ([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+) .*/\1 \2 \3 \4/p' |
    while read -r w h x y; do
      [ "$h" -gt 20 ] && echo "$w $h $x $y"
    done | head -n1 | grep .
}

# The text lines of the open menu, top to bottom: "top bottom width", where
# width is the inked width in pixels: a caption drawn bold is wider.
menu_lines() {
  local w h x y
  read -r w h x y < <(popup_menu)
  import -window root -crop "${w}x${h}+${x}+${y}" "$session_dir/menu.png"
  [ -z "${WISPLET_KEEP_SHOTS:-}" ] || cp "$session_dir/menu.png" "$WISPLET_KEEP_SHOTS/menu-$(date +%s%N).png"
  convert "$session_dir/menu.png" -colorspace gray -depth 8 txt:- |
    sed -nE 's/^([0-9]+),([0-9]+):.*gray\(([0-9]+)\).*/\1 \2 \3/p' |
    awk -v width="$w" -v height="$h" '
      $1 >= 3 && $1 < width - 3 && $3 < 200 { count[$2]++; column[$2, $1] = 1 }
      END {
        inline = 0; gap = 0
        for (row = 2; row < height - 2; ++row) {
          text = count[row] > 0 && count[row] < 0.6 * width
          if (text) {
            if (!inline) { inline = 1; top = row; left = width; right = 0 }
            bottom = row; gap = 0
            for (col = 0; col < width; ++col) {
              if (column[row, col] && col < left) left = col
              if (column[row, col] && col > right) right = col
            }
          } else if (inline && ++gap > 2) {
            inline = 0; printf "%d %d %d\n", top, bottom, right - left + 1
          }
        }
        if (inline) printf "%d %d %d\n", top, bottom, right - left + 1
      }' | awk -v y="$y" '{ printf "%d %d %s\n", $1 + y, $2 + y, $3 }'
}

# pick_menu_line N: clicks the N-th text line (1 first) of the open menu.
pick_menu_line() {
  local w h x y top bottom
  read -r w h x y < <(popup_menu)
  read -r top bottom _ < <(menu_lines | sed -n "${1}p")
  click_at $((x + w / 2)) $(((top + bottom) / 2))
  wait_for "the menu to close" eval '! popup_menu >/dev/null'
}

opened_targets() {
  cat "$session_dir/opened" 2>/dev/null || true
}

# --- Wine's own taskbar -----------------------------------------------------
# Wine draws balloons only in its own taskbar: a virtual desktop named
# "shell", with a Start button and a notification area. The program and the
# probe are put on that desktop through keys that end with the session.

taskbar_pid=""

start_wine_taskbar() {
  wine explorer /desktop=shell,1024x768 >"$session_dir/taskbar.log" 2>&1 &
  taskbar_pid=$!
  local exe
  for exe in wisplet.exe "$(basename "$probe_exe")"; do
    wine "$probe_exe" volatile-key "Software\\Wine\\AppDefaults\\$exe\\Explorer" Desktop shell >/dev/null ||
      fail "could not put $exe on the taskbar's desktop"
  done
  wait_for "Wine's taskbar" eval 'probe windows | grep -q "class=Shell_TrayWnd"'
}

# Starts the program without waiting for an XEmbed tray.
start_wisplet_on_taskbar() {
  (cd "$WINEPREFIX/drive_c/Wisplet" && exec wine 'C:\Wisplet\wisplet.exe') &
  wisplet_pid=$!
  wait_for "the icon in the taskbar" probe icon-held
}

# The text of the balloon on show, if any.
balloon_text() {
  probe balloons | grep .
}
