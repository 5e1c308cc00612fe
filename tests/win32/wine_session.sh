# A Wine session for one test: its own virtual display (Xvfb on a free
# display number), optionally an XEmbed tray host (trayer), the shared Wine
# prefix, and a trap that stops everything it started, by PID, and the prefix's
# wineserver, even when the test fails. Sourced by the test scripts.

session_dir="$(mktemp -d)"
xvfb_pid=""
trayer_pid=""

wine_environment() {
  export WINEPREFIX="$1"
  export WINEARCH=win32
  export WINEDEBUG="-all"
  # No desktop menu entries, no offer to install Mono or Gecko.
  export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
  export HOME="$WINEPREFIX.home"
  mkdir -p "$HOME"
  unset WAYLAND_DISPLAY
}

stop_session() {
  local status=$?
  if [ -n "${WINEPREFIX:-}" ]; then
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
  fi
  for pid in $trayer_pid $xvfb_pid; do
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
    trayer --edge top --align right --widthtype request --height 32 --SetDockType true \
      --transparent false >"$session_dir/trayer.log" 2>&1 &
    trayer_pid=$!
    wait_for "the tray host" tray_panel >/dev/null
  fi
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

# Centre of the docked icon, in screen coordinates: "x y".
icon_centre() {
  docked_icon | sed -E 's/.* ([0-9]+)x([0-9]+)\+-?[0-9]+\+-?[0-9]+ +\+(-?[0-9]+)\+(-?[0-9]+).*/\1 \2 \3 \4/' |
    awk '{ printf "%d %d\n", $3 + $1 / 2, $4 + $2 / 2 }'
}

click_at() {
  xdotool mousemove "$1" "$2" sleep 0.2 click "${3:-1}"
}
