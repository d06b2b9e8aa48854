# Shared helpers for the end-to-end tests. Source it from a test script:
#   . "$(dirname "$0")/../lib.sh"
# Every wait has a deadline; nothing sleeps for a fixed time to let things settle.

set -euo pipefail

e2e_pids=()

e2e_cleanup() {
  local pid
  for pid in "${e2e_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${e2e_pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# wait_for SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds; fails after SECONDS.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      fail "timed out after ${seconds}s waiting for: $*"
    fi
    sleep 0.05
  done
}

# start_background COMMAND...: starts COMMAND, remembers its pid in $last_pid, ends it at exit.
start_background() {
  "$@" &
  last_pid=$!
  e2e_pids+=("$last_pid")
}

# start_display [wm] [tray]: a private Xvfb (1024x768x24) with an optional window manager
# (openbox) and notification area (trayer). Exports DISPLAY.
start_display() {
  local want_wm=0 want_tray=0 arg
  for arg in "$@"; do
    case "$arg" in
      wm) want_wm=1 ;;
      tray) want_tray=1 ;;
    esac
  done
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  # Opened for reading first: opening a FIFO only to write blocks until it has a reader.
  local reader
  exec {reader}<>"$fifo"
  start_background Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -nolisten local 3>"$fifo"
  local number
  read -r -t 20 number <&"$reader" || fail "Xvfb did not start"
  exec {reader}<&-
  rm -f "$fifo"
  export DISPLAY=":$number"
  wait_for 20 xdpyinfo
  if [ "$want_wm" = 1 ]; then
    start_background openbox --sm-disable
    wait_for 20 xprop -root _NET_SUPPORTING_WM_CHECK
  fi
  if [ "$want_tray" = 1 ]; then
    start_background trayer --edge bottom --align right --widthtype pixel --width 120 --height 24
    wait_for 20 xdotool search --class trayer
  fi
}

# window_id NAME: prints the id of the first visible window whose name matches NAME.
window_id() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

# screenshot FILE: the whole screen as PNG.
screenshot() {
  import -window root "$1"
}

# pixel_at X Y: prints the screen pixel at (X, Y) as "r,g,b" (0..255).
pixel_at() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}
